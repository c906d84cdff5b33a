/*
 * Turns ABC notation into sound in two steps: abc2midi makes a MIDI file, and fluidsynth plays
 * that into raw samples. PlayTune puts a header before bare notes and returns a mono wave.
 * BakeMusic takes a complete score, reads its length from the MIDI file, folds whatever rings on
 * past that length back onto the start, and saves the loop with its index. Intermediate files live
 * in scratch folders.
 */
#include "score.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "process.hpp"

namespace baker {
namespace {

constexpr double musicLevel = -27;  // dB over the whole tune: a bed for the effects to stand out from

// Thrown by WriteMidi, which cannot tell whether the line means anything to the reader. BakeMusic
// reports it; PlayTune drops it, since it counts lines of a generated file. It has no base class,
// so it must be caught by this type.
struct Complaint {
    int line;
    std::string message;
};

/// Warnings count too: a bar of the wrong length puts its voice out of step for the rest of the tune.
void WriteMidi(const fs::path& score, const fs::path& midi) {
    std::istringstream output(Run({"abc2midi", score, "-o", midi}));
    for (std::string text; std::getline(output, text);) {
        int line = 0, messageStart = 0;
        std::sscanf(text.c_str(), "%*s in line-char %d-%*d : %n", &line, &messageStart);
        if (messageStart > 0) throw Complaint{line, text.substr(messageStart)};
    }
    if (!fs::exists(midi)) throw Complaint{1, "expected a tune that begins with X: and has a K: line"};
}

Wave Perform(const fs::path& midi) {
    const ScratchFolder scratch;
    const fs::path raw = scratch / "out.f32";
    // The empty configuration keeps the user's own settings out of the build.
    Run({"fluidsynth", "-niq",
         "-f",         "/dev/null",
         "-o",         "synth.default-soundfont=",
         "-o",         "synth.reverb.room-size=0.5",
         "-o",         "synth.reverb.level=0.6",
         "-r",         std::to_string(Wave::rate),
         "-T",         "raw",
         "-O",         "float",
         "-F",         raw,
         SOUND_FONT,   midi});
    // The synthesizer writes stereo, with left and right samples taking turns.
    return Wave::ReadRaw(raw, 2);
}

/// Reads from a MIDI file of one tempo how long it plays.
class MidiLength {
public:
    explicit MidiLength(const fs::path& file) : bytes(ReadFile(file)) {
        // Skips the chunk's name, its length and the format: 4 + 4 + 2 bytes.
        position = 10;
        const long tracks = Fixed(2);
        ticksPerQuarter = Fixed(2);
        for (long track = 0; track < tracks; ++track) ReadTrack();
    }

    /// Rounded to eighths, because tracks end a few ticks off the beat.
    double Seconds() const { return std::round(2.0 * lastTick / ticksPerQuarter) / 2 * microsecondsPerQuarter / 1e6; }

private:
    void ReadTrack() {
        position += 4;
        const size_t length = Fixed(4);
        long tick = 0, status = 0;
        for (const size_t end = position + length; position < end;) {
            tick += Variable();
            // A byte without its top bit is already data, and the event repeats the previous
            // status.
            if (bytes.at(position) & 0x80) status = Fixed(1);
            if (status < 0xf0) {
                // Program changes and channel pressure carry one data byte, other channel messages
                // two.
                position += status >= 0xc0 && status < 0xe0 ? 1 : 2;
                continue;
            }
            // The order of reads matters: a meta event has a type byte before its size, which a
            // system exclusive message lacks, and && skips that read for the latter.
            const bool isTempo = status == 0xff && Fixed(1) == 0x51;
            const long size = Variable();
            if (isTempo)
                microsecondsPerQuarter = Fixed(size);
            else
                position += size;
        }
        lastTick = std::max(lastTick, tick);
    }

    // Reads big-endian bytes and moves on: 07 A1 20 gives 500000. Past the end of the file, at()
    // throws.
    long Fixed(long size) {
        long value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(position++));
        return value;
    }

    // Seven bits a byte, with the top bit set while more follow: 83 60 gives 3 * 128 + 96 = 480.
    long Variable() {
        long value = 0, byte = 0;
        do {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    std::string bytes;
    size_t position = 0;
    // MIDI's own default tempo, 120 quarters a minute, stands until the file sets another.
    long ticksPerQuarter = 0, lastTick = 0, microsecondsPerQuarter = 500'000;
};

}  // namespace

Wave PlayTune(std::string_view notes, int program, double tempo) {
    const ScratchFolder scratch;
    // Without a metre the notes need not fill bars, so they draw no complaint about a bar's
    // length. The tempo is rounded to a whole number.
    WriteFile(scratch / "tune.abc",
              fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={:.0f}\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{}\n",
                          tempo, program, notes));
    try {
        WriteMidi(scratch / "tune.abc", scratch / "tune.mid");
    } catch (const Complaint& complaint) {
        throw std::runtime_error(complaint.message);
    }
    Wave wave = Perform(scratch / "tune.mid");
    wave.MixDownToMono();
    return wave;
}

void BakeMusic(const fs::path& score, const fs::path& folder) {
    const ScratchFolder scratch;
    const fs::path midi = scratch / "score.mid";
    try {
        WriteMidi(score, midi);
    } catch (const Complaint& complaint) {
        throw SourceError(score, complaint.line, complaint.message);
    }
    const double seconds = MidiLength(midi).Seconds();
    Wave wave = Perform(midi);
    // Also keeps a length of 0 from WrapAt, which takes a remainder by it.
    if (seconds == 0 || wave.IsSilent()) throw SourceError(score, 1, "the score is silent");
    wave.WrapAt(seconds);
    // Follows the wrap, which adds to the energy. The window is the whole loop, so the level is
    // that of the tune as a whole.
    wave.Normalize(musicLevel, seconds);

    const std::string name = score.stem();
    wave.Save(folder / (name + ".ogg"));
    WriteFile(folder / indexFile, fmt::format("{0} {0}.ogg {1:.4f}\n", name, wave.Seconds()));
}

}  // namespace baker
