#include "music.h"

#include "base/assetpath.h"
#include "framework/mediaplayer.h"

#include <array>

namespace {

QString underSoundFolder(const QString &piece)
{
    return AssetPaths::underCurrent({QStringLiteral("\\Geluid"), piece});
}

} // namespace

namespace Muziek {

QString tunePiece(int tune)
{
    static const std::array<const char *, 8> pieces = {
        "\\wilucome.mid", "\\ballet.mid",    "\\highreel.mid", "\\furelise2.mid",
        "\\duits.mid",    "\\singingrain.mid", "\\pipeswed.mid", "\\mission.mid",
    };
    if (tune < 1 || tune > int(pieces.size()))
        return {};
    return QString::fromLatin1(pieces[tune - 1]);
}

void StartMuziek(MediaPlayer &player)
{
    player.setFileName(underSoundFolder(QStringLiteral("\\cooleys.mid")));
    player.start();
}

void MuziekAanUit(MediaPlayer &player)
{
    const int state = player.playState();
    if (state == MediaPlayer::Playing)
        player.halt();
    else if (state == MediaPlayer::Stopped)
        player.start();
}

void SpeelDeuntje(MediaPlayer &player, int tune)
{
    const QString piece = tunePiece(tune);
    if (piece.isEmpty())
        return;
    player.halt();
    player.setFileName(underSoundFolder(piece));
    player.start();
}

} // namespace Muziek
