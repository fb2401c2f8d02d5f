#include "common/FreedMemory.h"

// Any C library header says which library it is.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace FreedMemory {

void release()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace FreedMemory
