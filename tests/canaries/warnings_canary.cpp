// Planted fault for warnings as errors: a conversion that may change the value, which -Wconversion
// reports. This file must not compile.

int truncated(double value) { return value; }
