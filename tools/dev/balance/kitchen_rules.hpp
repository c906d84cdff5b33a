#pragma once

#include <string>
#include <vector>

namespace dev {

/// What would keep a kitchen from being played, each with its file and line: a dish that cannot be cooked, an item that
/// no dish needs, a tap target that is too small or is covered by another.
std::vector<std::string> FindKitchenProblems(const std::string& kitchenId);

}  // namespace dev
