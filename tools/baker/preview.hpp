#pragma once

#include "sheet.hpp"

namespace baker {

/// Writes a PNG of all a sheet's sprites as they bake, each with its name, size and pivot.
void WritePreview(const Sheet& sheet, const fs::path& file);

}  // namespace baker
