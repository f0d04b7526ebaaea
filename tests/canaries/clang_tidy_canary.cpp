// Planted fault for clang-tidy: a null pointer written as 0, which modernize-use-nullptr reports
// and no compiler warning of the build does. clang-tidy must reject this file.

const int* no_value() { return 0; }
