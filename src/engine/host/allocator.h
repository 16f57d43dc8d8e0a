#pragma once

#include <malloc.h>

namespace engine {

/// Left to itself the allocator keeps the memory of dropped pictures, in a heap for each thread, and the process grows
/// with every stage.
inline void returnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace engine
