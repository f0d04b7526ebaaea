// Planted fault for a build that claims libc++: a file that needs libstdc++, whose extension
// headers libc++ lacks. Such a build must not compile it.

#include <ext/pool_allocator.h>

int* one_pooled_int() { return __gnu_cxx::__pool_alloc<int>().allocate(1); }
