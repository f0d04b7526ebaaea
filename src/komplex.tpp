// SPDX-License-Identifier: MIT
// Out-of-line members of komplex and its stream operator.
//
// Not a translation unit of its own: komplex.h includes this file at its end, so these definitions
// are compiled wherever the template is used.

#ifndef VORLIN_SRC_KOMPLEX_H_
#error "komplex.tpp is part of komplex.h; include komplex.h instead"
#endif

#include <ostream>

template <typename T>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): (re, im), as in std::complex
komplex<T>::komplex(T real, T imag) : _real(real), _imag(imag) {}

// Defaulted here rather than in the class, so that the destructor is user-provided.
template <typename T>
komplex<T>::~komplex() = default;

template <typename T>
komplex<T>& komplex<T>::operator+=(const komplex<T> rhs) {
  _real += rhs._real;
  _imag += rhs._imag;
  return *this;
}

template <typename T>
komplex<T> komplex<T>::operator+(const komplex<T> rhs) const {
  komplex<T> tmp = *this;
  return tmp += rhs;
}

/// Writes rhs as "(re,im)" with the stream's own formatting for T; no space, no line end.
template <typename T>
ostream& operator<<(ostream& s, const komplex<T>& rhs) {
  return s << "(" << rhs.Get_real() << "," << rhs.Get_imag() << ")";
}
