#include "HeapReserve.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace HeapReserve {

#if defined(__GLIBC__)

void Start(std::size_t bytes)
{
    static bool started = false;
    if (started || bytes == 0)
        return;
    started = true;

    // Grown by two huge pages more than asked for, so that the part aligned
    // to huge pages holds `bytes`; the pages are not touched here.
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    const std::size_t room = bytes + 2 * kHuge;

    // Blocks up to the largest the allocator allows come from the heap, and
    // its top keeps twice the room made instead of giving it back. An
    // allocator that takes neither setting (the sanitizers' own answers 0
    // to every one) keeps its ways, and the heap is left as it is.
    if (mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1)
        return;
    if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * room)) != 1)
        return;

    char* const before = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(room); // volatile: the pair must not be left out
    char* const after = static_cast<char*>(sbrk(0));
    std::free(block);
    if (before == reinterpret_cast<char*>(-1) || after == reinterpret_cast<char*>(-1) || after <= before)
        return;

    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(before) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(after) & ~(kHuge - 1);
    // A system without transparent huge pages on request refuses the
    // advice, and the pages fault one by one as before.
#if defined(MADV_HUGEPAGE)
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

#else

// Another C library has neither the allocator's settings nor a heap grown
// by sbrk to speak of: nothing is readied.
void Start(std::size_t) {}

#endif

} // namespace HeapReserve
