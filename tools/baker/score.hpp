#pragma once

#include "wave.hpp"

namespace baker {

/// A few ABC notes on one General MIDI instrument, in mono. A plain note is a sixteenth; `tempo` counts quarters.
Wave PlayTune(std::string_view notes, int program, double tempo);

/// Renders an ABC score as a seamless loop, and writes an index as `BakeSounds` does.
void BakeMusic(const fs::path& score, const fs::path& folder);

}  // namespace baker
