// SPDX-License-Identifier: MIT
// vorlin: komplex<float> at work with iostreams, std::vector and std::sort, beside two free
// function templates. Reads nothing and writes a fixed eleven-line text.

#include <algorithm>
#include <iostream>
#include <vector>

#include "komplex.h"

// The tests include this file, so it counts as a header to them.
// NOLINTNEXTLINE(google-build-using-namespace,google-global-names-in-headers): as in komplex.h
using namespace std;

/// Returns x * x, after writing the size of T on a line of its own.
template <typename T>
T square(T x) {
  T tmp = x * x;
  cout << "size of T " << sizeof(T) << endl;
  return tmp;
}

/// Orders by descending magnitude: true when a is strictly larger in magnitude than b.
template <typename T>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a comparator's two sides
bool larger_abs(const komplex<T>& a, const komplex<T>& b) {
  // Two statements, so that a's magnitude is taken first: the operands of one > are evaluated in
  // an unspecified order.
  const T abs_a = a.abs();
  const T abs_b = b.abs();
  return abs_a > abs_b;
}

int main() {
  cout << "Hello world!" << endl;

  const komplex<float> a(3, -7.2F);
  cout << a.Get_real() << "," << a.Get_imag() << endl;
  komplex<float> c = a;
  c += a;
  komplex<float> b(1, 0);
  b = a + c;
  cout << b << endl;

  vector<komplex<float>> vv(2, komplex<float>());
  vv[0] = komplex<float>(3, -2.1F);
  vv.at(1) = b;
  vv.push_back(c);
  vv.emplace_back(-2, 0);
  cout << "Size of vv: " << vv.size() << endl;
  // NOLINTNEXTLINE(modernize-loop-convert): an index loop that reads the size on every pass
  for (unsigned int i = 0; i < vv.size(); ++i) {
    cout << vv[i] << "  ";
  }
  cout << endl;
  sort(vv.begin(), vv.end());
  sort(vv.begin(), vv.end(), larger_abs<float>);
  cout << "Size of vv: " << vv.size() << endl;
  // NOLINTNEXTLINE(modernize-loop-convert): as above
  for (unsigned int i = 0; i < vv.size(); ++i) {
    cout << vv[i] << "  ";
  }
  cout << endl;

  cout << square(2) << endl;
  cout << square(2.5) << endl;

  // Every line was flushed by endl as it was written, so a write that failed has already left the
  // stream bad, and that must not end as success.
  if (!cout) {
    cerr << "vorlin: write error" << endl;
    return 1;
  }
  return 0;
}
