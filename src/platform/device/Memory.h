// How the process deals with the system's allocator. Each does nothing where the C library offers no such control.
#pragma once

namespace Memory {

// Pictures are decoded on one thread and freed on another. With one heap for all, and large blocks kept in it, the next
// screen reuses the pages of the last and need not fault in new ones. Call it before any thread starts.
void shareOneHeap();
// Hands the pages that hold nothing back to the system.
void returnUnused();

}  // namespace Memory
