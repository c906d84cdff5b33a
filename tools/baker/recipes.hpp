#pragma once

#include "files.hpp"

namespace baker {

/// Renders a YAML book of sound recipes (see docs/art-and-sound.md) as WAV files, and writes an index with a line
/// `NAME FILE SECONDS` for each.
void BakeSounds(const fs::path& book, const fs::path& folder);

}  // namespace baker
