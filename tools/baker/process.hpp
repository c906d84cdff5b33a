#pragma once

#include <string>
#include <vector>

namespace baker {

/// Runs a program from the search path, without a shell, and returns what it printed.
/// Throws, with the first line of that, if it fails.
std::string Run(std::vector<std::string> command);

}  // namespace baker
