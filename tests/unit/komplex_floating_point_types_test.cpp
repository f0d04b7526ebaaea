// komplex over each floating-point type, with the parts and magnitudes that the suite gives every
// floating-point T.

#include "komplex_component_types_suite.h"

namespace komplex_test {

INSTANTIATE_TYPED_TEST_SUITE_P(FloatingPoint, KomplexComponentTypeTest,
                               decltype(as_gtest_types(FloatingPointTypes{})), );

}  // namespace komplex_test
