// SPDX-License-Identifier: MIT
// komplex: a complex number over one arithmetic component type.
//
// `komplex<T>` keeps a real and an imaginary part of type `T`, both private, and offers what the
// demonstration needs: construction, reading and replacing the parts, the magnitude, addition in
// place and into a new value, an ordering by real part, and a text form "(re,im)" written to an
// output stream. It is a plain value type: copies are member-wise, and nothing in it is specific to
// float.
//
// The short members are defined here; the out-of-line members and the stream operator live in
// komplex.tpp, which this file includes at its end so that every user of the template sees them.

#ifndef VORLIN_SRC_KOMPLEX_H_
#define VORLIN_SRC_KOMPLEX_H_

#include <cmath>

// The program is written against the standard names unqualified, in the classic textbook form.
// NOLINTNEXTLINE(google-build-using-namespace,google-global-names-in-headers): kept on purpose
using namespace std;

// Copy construction and copy assignment are the implicit member-wise ones. The destructor is
// user-provided (and does nothing), so komplex is not trivially destructible, containers of it run
// the destructor for every element they destroy, and it has no implicit moves: a move copies.
// C++ deprecates implicit copies beside a user-declared destructor (the rule of three declares all
// three); komplex keeps the form the program was given, and the build's warnings leave out on
// purpose the ones that flag it (g++'s -Wdeprecated-copy-dtor, clang++'s -Wdeprecated).
template <typename T>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): copies stay implicit on purpose
class komplex {
 public:
  /// Constructs the value (0,0).
  komplex() = default;
  /// Constructs the value (real,imag).
  komplex(T real, T imag);
  /// Does nothing.
  ~komplex();

  /// Returns the real part.
  T Get_real() const { return _real; }
  /// Replaces the real part.
  void Set_real(T real) { _real = real; }
  /// Returns the imaginary part.
  T Get_imag() const { return _imag; }
  /// Replaces the imaginary part.
  void Set_imag(T imag) { _imag = imag; }

  /// Returns the magnitude sqrt(re*re + im*im), the sum computed as C++ computes it for T (in int
  /// for a type narrower than int) and not scaled: for an integral T, the sum must fit that type.
  // For an integral T the root is the double one, truncated toward zero on its way back to T.
  T abs() const { return static_cast<T>(sqrt(_real * _real + _imag * _imag)); }

  // The right operands are taken by value as const copies: each operator works on its own copy.

  /// Adds rhs part-wise to this value and returns it.
  // NOLINTNEXTLINE(readability-avoid-const-params-in-decls): mirrors the definition, where the const keeps the copy unchanged; a top-level const is not part of the function's type
  komplex<T>& operator+=(const komplex<T> rhs);
  /// Returns the part-wise sum of this value and rhs; neither changes.
  // NOLINTNEXTLINE(readability-avoid-const-params-in-decls): as above
  komplex<T> operator+(const komplex<T> rhs) const;
  /// Orders by real part alone: true when this real part is less than that of rhs.
  bool operator<(const komplex<T> rhs) const { return _real < rhs._real; }

 private:
  T _real{};
  T _imag{};
};

#include "komplex.tpp"  // IWYU pragma: export

#endif  // VORLIN_SRC_KOMPLEX_H_
