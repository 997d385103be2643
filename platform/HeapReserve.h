#pragma once

#include <cstddef>

// The start-up fills about ten megabytes of fresh heap: the widgets, their
// texts and the windows' buffers. Every first touch of a page is a fault of
// its own, and in a virtual machine a fault can cost ten microseconds: the
// start's two thousand of them were a good part of its time. In huge pages
// the same memory takes a handful of faults.
namespace HeapReserve {
// What the heap holds when the help page shows, the windows' buffers
// included, less what it held before.
constexpr std::size_t kStartBytes = std::size_t(8) << 20;

// Called before the application is made: grows the heap by `bytes` and asks
// for huge pages there. Large blocks (the windows' buffers) are then taken
// from the heap too, and what is free at its top stays there up to twice the
// room made instead of being given back, so that a buffer let go (the splash's) is used again
// without new faults. Does nothing on a second call, where the C library is
// not glibc, or where the allocator refuses its settings (the sanitizers'
// builds, whose heap is not the C library's).
void Start(std::size_t bytes = kStartBytes);
} // namespace HeapReserve
