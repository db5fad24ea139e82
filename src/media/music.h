#pragma once

#include <QString>

class MediaPlayer;

// The background music: which tune plays and when. It keeps no state of its own: the
// player's play state is the only state. Tunes lie in the Geluid folder under the current
// directory.
namespace Muziek {

// Plays the start tune, "\cooleys.mid".
void StartMuziek(MediaPlayer &player);
// Halts a playing player, starts a stopped one, leaves a busy one alone.
void MuziekAanUit(MediaPlayer &player);
// Plays chosen tune 1 to 8 from its beginning; any other number plays nothing.
void SpeelDeuntje(MediaPlayer &player, int tune);

// The file piece of chosen tune 1 to 8 ("\wilucome.mid"), empty for any other number.
QString tunePiece(int tune);

} // namespace Muziek
