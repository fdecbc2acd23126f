// How the process deals with the system's allocator. Each does nothing where the C library offers no such control.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/Job.h"

class Object;

namespace Memory {

// Pictures are decoded on one thread and freed on another. With one heap for all, and large blocks kept in it, the next
// screen reuses the pages of the last and need not fault in new ones. Call it before any thread starts.
void shareOneHeap();
// Hands the pages that hold nothing back to the system.
void returnUnused();
// For a large block about to be written whole, as a decoder writes its pixels: maps in one go the pages of it that the
// heap has not used before, which the first write to each would map one at a time, at a third more cost.
void mapAheadOfWriting(void* block, std::size_t bytes);
// For a library that will soon take a block of at most `bytes` from the heap and clear it, as a software driver does
// for each new texture on the frame's thread: maps the new pages of such a block here, on a worker, and frees it again,
// so that the library's block, which the heap carves from the same free room, finds most of its pages there.
void mapFreeBlock(std::size_t bytes);
// For a call every few seconds: hands the free pages back once the client has been at rest for a while, and again every
// half minute that it stays so. Pages handed back while screens come and go are faulted in afresh by the next screen,
// at a cost of milliseconds for every few megabytes. Before that, what is kept for the screens to come lets go.
void returnUnusedAtRest();
// Runs `letGo` each time `returnUnusedAtRest` finds the client at rest, until `owner` is disposed: for what a cache
// keeps so that the next screen finds it, which is worth its memory only while screens come and go.
void letGoAtRest(Object& owner, Action letGo);
// What keeps the client from rest: a screen shown or the player's pointer, and the bytes of each picture's new buffer,
// which any thread may note.
void noteBusy();
void notePictureMade(int64_t bytes);
// How often `noteBusy` has been called so far, for others that wait for rest.
int64_t timesBusy();

// The rule of `returnUnusedAtRest`: told at each call whether the client was busy since the last, whether to hand the
// free pages back now.
class RestWatch {
 public:
  bool returnsNow(bool busy);

 private:
  int callsAtRest_ = 0;
};

}  // namespace Memory
