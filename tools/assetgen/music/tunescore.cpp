/*
 * Reads a tune from its text notation, then writes it as MIDI or measures its playing time. parse
 * goes line by line: settings fill the score's fields, and parseVoiceLine turns notes into events
 * timed in ticks from the start of their part. At the end, parse checks that the voices of a part
 * are equally long and that the play list names known parts and voices. midi and seconds walk that
 * list and look names up unchecked, so they need a parse that returned true. Parsing clears
 * nothing first, so a second tune needs a fresh object.
 */
#include "tunescore.h"

#include "midifile.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QRegularExpression &commentStart()
{
    // A # opens a comment only at the start of a line or after white space, so the sharps in "key
    // F# C#" survive.
    static const QRegularExpression re(QStringLiteral("(^|\\s)#"));
    return re;
}

// "3/4" -> 3, 4; false unless both are positive whole numbers.
bool fraction(const QString &text, int *top, int *bottom)
{
    const QStringList pieces = text.split(QLatin1Char('/'));
    bool ok1 = false, ok2 = false;
    if (pieces.size() != 2)
        return false;
    *top = pieces[0].toInt(&ok1);
    *bottom = pieces[1].toInt(&ok2);
    // toInt clears its flag for an empty or mixed piece, so "3/" and "3/4x" both fail. The outputs
    // have been written by then, and are fit for use only when the result is true.
    return ok1 && ok2 && *top > 0 && *bottom > 0;
}

// Unfolds "(abc)x3" into "abc abc abc", innermost groups first.
QString unfoldRepeats(QString tokens)
{
    // The text of a group may hold no bracket, so a match is always an innermost group. "((C D)x2
    // E)x2" first loses its inner brackets, and the next round unfolds the outer group. Each round
    // removes one pair of brackets, so the loop ends.
    static const QRegularExpression group(QStringLiteral("\\(([^()]*)\\)x(\\d+)"));
    for (auto match = group.match(tokens); match.hasMatch(); match = group.match(tokens)) {
        QStringList copies;
        for (int i = 0; i < match.captured(2).toInt(); ++i)
            copies << match.captured(1);
        // The spaces keep the copies apart from their neighbours: "C(D)x2E" gives C, D, D, E. With
        // x0 there are no copies and the group disappears.
        tokens.replace(match.capturedStart(), match.capturedLength(), QLatin1Char(' ') + copies.join(QLatin1Char(' ')) + QLatin1Char(' '));
    }
    // Brackets without a count are left in place, and parseVoiceLine then refuses them as no note.
    return tokens;
}

} // namespace

// Settings work in reading order: a voice line uses the unit and key in force when it is reached,
// and its voice must be declared above it. Reading stops at the first fault, and what was stored
// before it stays in the score.
bool TuneScore::parse(const QString &text, QString *error)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The part that voice lines add to, null until the first "part" line. It points into m_parts,
    // so it must be set again after each append, which can move the elements.
    Part *part = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const int hash = line.indexOf(commentStart());
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return false;
        };
        const int colon = line.indexOf(QLatin1Char(':'));
        const QString head = line.section(QLatin1Char(' '), 0, 0);
        // A first word that runs straight into a colon marks a line of notes, as in "melody: C D
        // E". With a space before the colon it is a settings line, so "title Rondo: the return"
        // remains a title.
        if (colon > 0 && !line.left(colon).contains(QLatin1Char(' '))) {
            const QString voiceName = line.left(colon);
            const auto voice = std::find_if(m_voices.cbegin(), m_voices.cend(),
                                            [&](const Voice &v) { return v.name == voiceName; });
            if (!part)
                return fail(QStringLiteral("notes before the first part"));
            if (voice == m_voices.cend())
                return fail(QStringLiteral("unknown voice \"%1\"").arg(voiceName));
            QString why;
            if (!parseVoiceLine(*part, *voice, line.mid(colon + 1), &why))
                return fail(why);
            continue;
        }
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString rest = line.mid(head.size()).trimmed();
        bool ok = true;
        if (head == QLatin1String("title")) {
            m_title = rest;
        } else if (head == QLatin1String("tempo")) {
            m_tempo = rest.toDouble(&ok);
            if (!ok || m_tempo < 20 || m_tempo > 400)
                return fail(QStringLiteral("tempo is quarter notes per minute, 20 to 400"));
        } else if (head == QLatin1String("meter")) {
            if (!fraction(rest, &m_meterTop, &m_meterBottom))
                return fail(QStringLiteral("meter is like 3/4"));
        } else if (head == QLatin1String("unit")) {
            if (!fraction(rest, &m_unitTop, &m_unitBottom))
                return fail(QStringLiteral("unit is like 1/8"));
        } else if (head == QLatin1String("key")) {
            // A key line replaces the whole key before it, so "key none" leaves no alterations.
            // "key F# C#" stores +1 for F and +1 for C.
            m_key.clear();
            for (const QString &w : words.mid(1)) {
                static const QRegularExpression alteration(QStringLiteral("^([A-G])([#b])$"));
                const auto m = alteration.match(w);
                if (w == QLatin1String("none"))
                    continue;
                if (!m.hasMatch())
                    return fail(QStringLiteral("key lists notes such as F# or Bb, not \"%1\"").arg(w));
                m_key.insert(m.captured(1).at(0), m.captured(2) == QLatin1String("#") ? 1 : -1);
            }
        } else if (head == QLatin1String("voice")) {
            if (words.size() < 2)
                return fail(QStringLiteral("a voice needs a name"));
            Voice voice;
            voice.name = words[1];
            for (const QString &w : words.mid(2)) {
                const QString key = w.section(QLatin1Char('='), 0, 0);
                const QString value = w.section(QLatin1Char('='), 1);
                const double number = value.toDouble(&ok);
                // Reads ok by reference, so text that is no number is in no range. Such a value,
                // like one out of range, falls through the chain below to the shared error
                // message.
                const auto inRange = [&](double low, double high) { return ok && number >= low && number <= high; };
                // Channels are written as 1 to 16 and kept as 0 to 15: channel=10 is stored as 9,
                // which midi treats as percussion.
                if (key == QLatin1String("channel") && inRange(1, 16))
                    voice.channel = int(number) - 1;
                else if (key == QLatin1String("program") && inRange(0, 127))
                    voice.program = int(number);
                else if (key == QLatin1String("volume") && inRange(0, 127))
                    voice.volume = int(number);
                else if (key == QLatin1String("pan") && inRange(0, 127))
                    voice.pan = int(number);
                else if (key == QLatin1String("reverb") && inRange(0, 127))
                    voice.reverb = int(number);
                else if (key == QLatin1String("chorus") && inRange(0, 127))
                    voice.chorus = int(number);
                else if (key == QLatin1String("velocity") && inRange(1, 127))
                    voice.velocity = int(number);
                else if (key == QLatin1String("octave") && inRange(-4, 4))
                    voice.octave = int(number);
                else if (key == QLatin1String("legato") && inRange(0.1, 4.0))
                    voice.legato = number;
                else
                    return fail(QStringLiteral("voice setting \"%1\" unknown or out of range").arg(w));
            }
            m_voices.append(voice);
        } else if (head == QLatin1String("part")) {
            if (words.size() < 2)
                return fail(QStringLiteral("a part needs a name"));
            Part p;
            p.name = words[1];
            for (const QString &w : words.mid(2)) {
                if (!w.startsWith(QLatin1String("tempo=")))
                    return fail(QStringLiteral("a part takes only tempo="));
                p.tempo = w.mid(6).toDouble(&ok);
                if (!ok || p.tempo < 20 || p.tempo > 400)
                    return fail(QStringLiteral("tempo is quarter notes per minute, 20 to 400"));
            }
            // Parts are looked up by name and the first match wins, so a second part of the same
            // name could never be played.
            for (const Part &other : std::as_const(m_parts))
                if (other.name == p.name)
                    return fail(QStringLiteral("part \"%1\" is written twice").arg(p.name));
            m_parts.append(p);
            part = &m_parts.last();
        } else if (head == QLatin1String("play")) {
            // Several "play" lines join into one list. Names are checked only after the last line,
            // so the list may stand above the parts it mentions.
            m_form += words.mid(1);
        } else {
            return fail(QStringLiteral("unknown line \"%1\"").arg(head));
        }
    }
    // A part is as long as its longest voice, which must be known before the voices are compared
    // with it. If the melody has 5760 ticks and the bass 5280, the bass is reported as 480 ticks
    // short. Only voices written in the part are compared; one left out is silent there.
    for (Part &p : m_parts) {
        for (auto it = p.voiceLength.cbegin(); it != p.voiceLength.cend(); ++it)
            p.length = std::max(p.length, it.value());
        for (auto it = p.voiceLength.cbegin(); it != p.voiceLength.cend(); ++it) {
            if (it.value() != p.length) {
                *error = QStringLiteral("part %1: voice %2 is %3 ticks shorter than the part")
                             .arg(p.name, it.key()).arg(p.length - it.value());
                return false;
            }
        }
    }
    if (m_form.isEmpty()) {
        *error = QStringLiteral("no \"play\" line");
        return false;
    }
    // This check is what lets midi and seconds use the result of find_if without comparing it with
    // the end of the list.
    for (const QString &name : std::as_const(m_form)) {
        if (name.contains(QLatin1Char('='))) {
            const QString voiceName = name.section(QLatin1Char('='), 0, 0);
            bool ok = false;
            const int program = name.section(QLatin1Char('='), 1).toInt(&ok);
            if (!ok || program < 0 || program > 127
                || std::none_of(m_voices.cbegin(), m_voices.cend(), [&](const Voice &v) { return v.name == voiceName; })) {
                *error = QStringLiteral("play: \"%1\" is not voice=program").arg(name);
                return false;
            }
            continue;
        }
        if (std::none_of(m_parts.cbegin(), m_parts.cend(), [&](const Part &p) { return p.name == name; })) {
            *error = QStringLiteral("play: unknown part \"%1\"").arg(name);
            return false;
        }
    }
    return true;
}

bool TuneScore::parseVoiceLine(Part &part, const Voice &voice, const QString &line, QString *error)
{
    const QString tokens = unfoldRepeats(line);
    QList<Note> &notes = part.notes[voice.name];
    // A reference into the part, so a second line for the same voice carries on where the first
    // one stopped. Looking the voice up also enters it with length 0, so even an empty line makes
    // it count in parse's length check.
    qint64 &position = part.voiceLength[voice.name];
    // One unit in ticks, still to be divided by m_unitBottom. length makes that division together
    // with the note's own, so nothing is rounded in between.
    const qint64 unit = qint64(TicksPerQuarter) * 4 * m_unitTop;
    // Velocity and tie start afresh with each line: "!v" lasts to the end of its line, and a tie
    // does not reach into the next one. Zero stands for the voice's own velocity.
    int velocity = 0;
    int tiedIndex = -1;
    int i = 0;
    // The excerpt begins up to six characters before the reading position and is taken from the
    // unfolded text, so it can differ from what was written in a repeat.
    const auto fail = [&](const QString &why) {
        *error = QStringLiteral("voice %1, at \"%2\": %3").arg(voice.name, tokens.mid(std::max(0, i - 6), 14).simplified(), why);
        return false;
    };
    // Gives a null character past the end, which matches none of the signs tested for, so the
    // scanning loops stop there without a length check of their own.
    const auto peek = [&] { return i < tokens.size() ? tokens.at(i) : QChar(); };
    const auto number = [&](int fallback) {
        int start = i;
        while (peek().isDigit())
            ++i;
        return i > start ? tokens.mid(start, i - start).toInt() : fallback;
    };
    // A length after a note, rest or chord: "2", "3/2", "/2", "/" (a half), or nothing (1).
    const auto length = [&](qint64 *ticks) {
        const int top = number(1);
        int bottom = 1;
        if (peek() == QLatin1Char('/')) {
            ++i;
            bottom = number(2);
        }
        // With unit 1/8, "3/2" is 1920 * 3 / (8 * 2) = 360 ticks and "/" is 1920 / 16 = 120. A
        // length that is no whole number of ticks is refused, such as "/7" with 1920 / 56, since
        // rounding would put later bar lines out.
        const qint64 whole = unit * top;
        const qint64 divisor = qint64(m_unitBottom) * bottom;
        // The test for zero comes first, because "/0" would otherwise divide by zero in the
        // remainder.
        if (bottom <= 0 || whole % divisor != 0)
            return false;
        *ticks = whole / divisor;
        return *ticks > 0;
    };
    // One pitch: accidentals, letter, octave marks; -1 on a fault.
    const auto pitch = [&]() {
        // "n36" names the MIDI key directly; the voice's octave and the tune's key do not alter
        // it.
        if (peek() == QLatin1Char('n')) {
            ++i;
            const int key = number(-1);
            return key >= 0 && key <= 127 ? key : -1;
        }
        int alter = 0;
        bool natural = false, marked = false;
        while (peek() == QLatin1Char('^') || peek() == QLatin1Char('_') || peek() == QLatin1Char('=')) {
            const QChar c = tokens.at(i++);
            marked = true;
            if (c == QLatin1Char('^'))
                ++alter;
            else if (c == QLatin1Char('_'))
                --alter;
            else
                natural = true;
        }
        static const QString letters = QStringLiteral("CDEFGAB");
        static const int steps[] = {0, 2, 4, 5, 7, 9, 11};
        const QChar letter = peek();
        const int index = letters.indexOf(letter.toUpper());
        if (index < 0 || letter.isNull())
            return -1;
        ++i;
        // "C" is 60 and "c" is 72, moved by 12 for each octave of the voice. The octave is fixed
        // into the stored key here, so midi does not apply it again.
        int key = 60 + steps[index] + (letter.isLower() ? 12 : 0) + 12 * voice.octave;
        // A written accidental replaces the key's alteration instead of adding to it: with F# in
        // the key, "F" and "^F" both give 66 and "=F" gives 65. It holds for its own note only,
        // not to the end of the bar.
        if (!marked || (!natural && alter == 0))
            key += m_key.value(letter.toUpper(), 0);
        key += alter;
        while (peek() == QLatin1Char('\'') || peek() == QLatin1Char(',')) {
            key += tokens.at(i) == QLatin1Char('\'') ? 12 : -12;
            ++i;
        }
        return key >= 0 && key <= 127 ? key : -1;
    };

    while (i < tokens.size()) {
        const QChar c = tokens.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('|')) {
            while (peek() == QLatin1Char('|'))
                ++i;
            // A bar line must fall on a whole number of bars from the start of the part. In 3/4 a
            // bar is 1440 ticks, so a line at 1680 is reported as 240 ticks into a bar. The count
            // covers the voice's earlier lines in the part too.
            if (position % barTicks() != 0)
                return fail(QStringLiteral("bar line %1 ticks into a bar").arg(position % barTicks()));
        } else if (c == QLatin1Char('!')) {
            ++i;
            const QChar what = peek();
            ++i;
            const int value = number(-1);
            if (value < 0 || value > 127 || (what != QLatin1Char('v') && what != QLatin1Char('p')))
                return fail(QStringLiteral("\"!v\" velocity or \"!p\" program, 0 to 127"));
            // "!v0" returns to the voice's own velocity. A program change is stored among the
            // notes with key -1, so it keeps its place in time, and it moves neither the position
            // nor a tie.
            if (what == QLatin1Char('v'))
                velocity = value;
            else
                notes.append({position, 0, -1, value});
        } else if (c == QLatin1Char('z')) {
            ++i;
            qint64 ticks = 0;
            if (!length(&ticks))
                return fail(QStringLiteral("bad rest length"));
            position += ticks;
            tiedIndex = -1;
        } else if (c == QLatin1Char('[')) {
            ++i;
            QList<int> keys;
            // If the closing bracket is missing, pitch fails on the null character at the end of
            // the text, so the loop cannot run on.
            while (peek() != QLatin1Char(']')) {
                if (peek().isSpace()) {
                    ++i;
                    continue;
                }
                const int key = pitch();
                if (key < 0)
                    return fail(QStringLiteral("bad note in a chord"));
                keys << key;
            }
            ++i;
            qint64 ticks = 0;
            if (keys.isEmpty() || !length(&ticks))
                return fail(QStringLiteral("bad chord"));
            // The notes of a chord share one start and length, and the position moves on once for
            // them all. Chords cannot be tied: a "-" after one is refused as no note.
            for (int key : std::as_const(keys))
                notes.append({position, ticks, key, velocity});
            position += ticks;
            tiedIndex = -1;
        } else {
            const int key = pitch();
            qint64 ticks = 0;
            if (key < 0)
                return fail(QStringLiteral("not a note"));
            if (!length(&ticks))
                return fail(QStringLiteral("bad note length"));
            // A tie lengthens the earlier note instead of striking a new one: "C2-C2" in eighths
            // is one note of 480 + 480 = 960 ticks. Spaces and bar lines leave the tie open, so it
            // may cross a bar. If the pitch differs, the note is stored as usual.
            if (tiedIndex >= 0 && notes[tiedIndex].key == key)
                notes[tiedIndex].length += ticks;
            else
                notes.append({position, ticks, key, velocity});
            // In a chain such as "C-C-C" the index stays on the first note, so each further piece
            // lengthens that one. An index is kept rather than a pointer because appending can
            // move the notes.
            const int index = tiedIndex >= 0 && notes[tiedIndex].key == key ? tiedIndex : int(notes.size()) - 1;
            tiedIndex = -1;
            if (peek() == QLatin1Char('-')) {
                ++i;
                tiedIndex = index;
            }
            position += ticks;
        }
    }
    return true;
}

// Returns what midi adds to a note's velocity: 10 on the first beat, and 5 at tick 960 of a 4/4
// bar or 720 of a 6/8 bar. A 3/4 bar has no second accent.
int TuneScore::accent(qint64 tickInBar) const
{
    if (tickInBar == 0)
        return 10;
    // The middle of a bar of two, four or six beats.
    if (m_meterTop % 2 == 0 && tickInBar == barTicks() / 2)
        return 5;
    return 0;
}

QByteArray TuneScore::midi() const
{
    MidiFile file(TicksPerQuarter);
    const int conductor = file.addTrack();
    file.addTrackName(conductor, m_title.toUtf8());
    file.addTimeSignature(conductor, 0, m_meterTop, m_meterBottom);
    file.addTempo(conductor, 0, m_tempo);
    QMap<QString, int> tracks;
    for (const Voice &voice : m_voices) {
        const int track = file.addTrack();
        tracks.insert(voice.name, track);
        file.addTrackName(track, voice.name.toUtf8());
        // The percussion channel gets no opening program, as the program there does not choose a
        // melodic instrument.
        if (voice.channel != 9)
            file.addProgram(track, 0, voice.channel, voice.program);
        file.addController(track, 0, voice.channel, 7, voice.volume);
        file.addController(track, 0, voice.channel, 10, voice.pan);
        file.addController(track, 0, voice.channel, 91, voice.reverb);
        file.addController(track, 0, voice.channel, 93, voice.chorus);
    }
    // The tick at which the current entry of the play list begins. Note times count from their
    // part's start, so adding this lets one stored part be played many times.
    qint64 start = 0;
    double tempo = m_tempo;
    for (const QString &name : m_form) {
        if (name.contains(QLatin1Char('='))) {
            // "melody=40": that voice plays on with another instrument.
            const QString voiceName = name.section(QLatin1Char('='), 0, 0);
            const Voice &voice = *std::find_if(m_voices.cbegin(), m_voices.cend(), [&](const Voice &v) { return v.name == voiceName; });
            // The change falls on the start of the next part and takes no time itself, so start
            // stays where it is.
            file.addProgram(tracks.value(voiceName), start, voice.channel, name.section(QLatin1Char('='), 1).toInt());
            continue;
        }
        const Part &part = *std::find_if(m_parts.cbegin(), m_parts.cend(), [&](const Part &p) { return p.name == name; });
        // A part without a tempo returns to the tune's own. After a part at 90 in a tune at 120, a
        // new event sets 120 again; parts that keep the tempo add none.
        const double partTempo = part.tempo > 0 ? part.tempo : m_tempo;
        if (partTempo != tempo)
            file.addTempo(conductor, start, partTempo);
        tempo = partTempo;
        for (const Voice &voice : m_voices) {
            const int track = tracks.value(voice.name);
            // A voice with no line in this part yields an empty list and stays silent, while start
            // still advances by the full part.
            for (const Note &note : part.notes.value(voice.name)) {
                if (note.key < 0) {
                    file.addProgram(track, start + note.start, voice.channel, note.velocity);
                    continue;
                }
                // Bars are counted from the start of the part, so the accents fall alike each time
                // it is played. A voice at velocity 80 gives 90 on the first beat.
                const int velocity = (note.velocity > 0 ? note.velocity : voice.velocity) + accent(note.start % barTicks());
                // Percussion notes last 120 ticks whatever was written. Others are scaled by
                // legato, so 240 ticks at 0.92 become 220, and the lower bound keeps a very short
                // note from shrinking to nothing.
                const qint64 length = voice.channel == 9 ? TicksPerQuarter / 4
                                                         : std::max<qint64>(1, qint64(note.length * voice.legato));
                file.addNote(track, start + note.start, length, voice.channel, note.key, velocity);
            }
        }
        start += part.length;
    }
    // Two beats more for the last notes to die away.
    for (int track = 0; track <= int(m_voices.size()); ++track)
        file.extendTo(track, start + 2 * TicksPerQuarter);
    return file.bytes();
}

double TuneScore::seconds() const
{
    double total = 0;
    for (const QString &name : m_form) {
        if (name.contains(QLatin1Char('=')))
            continue;
        const Part &part = *std::find_if(m_parts.cbegin(), m_parts.cend(), [&](const Part &p) { return p.name == name; });
        const double tempo = part.tempo > 0 ? part.tempo : m_tempo;
        // Quarter notes times seconds per quarter: 11520 ticks are 24 quarters, which at tempo 120
        // take 12 s. A part counts each time it is played, and the two beats midi adds at the end
        // are not included.
        total += double(part.length) / TicksPerQuarter * 60.0 / tempo;
    }
    return total;
}
