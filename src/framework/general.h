#pragma once

class Navigator;

// Operations that belong to no one screen.
namespace Algemeen {

// Closes every open screen, the calling one included; closing the last one ends the program.
void SluitAlles(Navigator &navigator);

} // namespace Algemeen
