// Planted fault for a build that claims 32-bit pointers: a file that needs 64-bit ones. Such a
// build must not compile it.

static_assert(sizeof(void*) == 8, "this file needs 64-bit pointers");
