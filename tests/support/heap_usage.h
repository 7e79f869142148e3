#pragma once

#include <cstddef>

#include <malloc.h>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizers' own name.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace Tessaril::Testing {

/// The bytes that are allocated on the heap and not yet freed, with a sanitizer's allocator or without.
inline std::size_t HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace Tessaril::Testing
