#pragma once

// The memory the process holds, as the system counts it.
namespace ProcessMemory {

// Resident bytes: the pages of the process in memory.
double residentBytes();

// Memory that the program has freed stays with the C library's allocator,
// scattered between live blocks, and counts as the process's own until it
// is handed back. After a large piece of transient work (building a field's
// landscape and its first full frame) handing it back keeps the process as
// small as what it still holds.
void releaseFreed();

} // namespace ProcessMemory
