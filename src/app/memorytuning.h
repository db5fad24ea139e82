#pragma once

class Stage;

// How the program keeps its memory short: what its allocator and Qt's caches hold.
namespace MemoryTuning {

// Every large block (a decoded picture, a frame, a drawing buffer) gets memory of its own
// from the system, which goes back the moment it is freed. By default the allocator raises
// that limit after the first large block is freed, and from then on pictures of a page are
// carved out of the heap, where what they leave when the page closes stays with the program.
// Qt's cache of drawn pixmaps (buttons and icons at the display's size) is kept small: at
// its default of 10 MB it filled up page by page over a long walk, holding pages long closed.
// Call once, right after the application object exists.
void apply();

// Once a new page is in front, hands the heap's free memory that the closed page left back
// to the system: the allocator otherwise keeps tens of megabytes of small freed blocks
// (texts, layouts, controls) for a long walk. Runs after the change, not inside it.
void releaseAfterPageChanges(Stage &stage);

// The most Qt keeps of drawn pixmaps, in kilobytes.
inline constexpr int PixmapCacheKilobytes = 1024;

} // namespace MemoryTuning
