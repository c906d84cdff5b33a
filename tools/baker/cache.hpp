#pragma once

#include <functional>
#include <vector>

#include "files.hpp"

namespace baker {

/// Writes baked files into the empty folder it is given.
using Bake = std::function<void(const fs::path& folder)>;

/// Replaces the folder `output` with what `bake` makes of `inputs`. Results are kept in the user's cache folder under
/// the hash of the inputs' bytes, so that another preset, branch or checkout copies them instead of baking again.
/// The inputs are listed for the build in `inputs.d`, as a make rule.
void BakeCached(const std::vector<fs::path>& inputs, const fs::path& output, const Bake& bake);

}  // namespace baker
