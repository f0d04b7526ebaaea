// opaque(value): the value, hidden from the optimiser, so that what a test computes with it is
// computed when the test runs, by the code under test, and not by the compiler while it compiles
// the test.

#ifndef VORLIN_TESTS_UNIT_OPAQUE_H_
#define VORLIN_TESTS_UNIT_OPAQUE_H_

template <typename T>
T opaque(T value) {
  volatile T hidden = value;
  return hidden;
}

#endif  // VORLIN_TESTS_UNIT_OPAQUE_H_
