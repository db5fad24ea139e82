#pragma once

// How the program's memory allocator treats large blocks.
namespace MemoryTuning {

// Every large block (a decoded picture, a frame, a drawing buffer) gets memory of its own
// from the system, which goes back the moment it is freed. By default the allocator raises
// that limit after the first large block is freed, and from then on pictures of a page are
// carved out of the heap, where what they leave when the page closes stays with the program.
// Call once, before the application object exists.
void returnLargeBlocksAtOnce();

} // namespace MemoryTuning
