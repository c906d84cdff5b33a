/*
 * Judges a name by its text alone, without touching the disk: "a/b.txt" passes, while "/a",
 * "a/../b" and "a/" do not.
 */
#include "platform/storage.hpp"

#include <algorithm>

namespace platform {

bool IsConfinedName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(name);
    return path.is_relative() &&
           std::ranges::none_of(path, [](const auto& step) { return step.empty() || step == "." || step == ".."; });
}

}  // namespace platform
