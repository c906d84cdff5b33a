#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"

// What a player would find on the running application's screen.
namespace dev {

struct TapTarget {
    engine::Ref<engine::Object> object;
    std::string path;
    /// In window pixels from the top left.
    engine::Vec2 pixel;
};

/// A pixel at which a tap would reach the object's handlers now, if there is one.
std::optional<engine::Vec2> FindTapPixel(const engine::Object& object);
/// Everything that a tap would reach now.
std::vector<TapTarget> FindTaps();
/// The first of those whose path matches.
std::optional<TapTarget> FindTap(std::string_view pattern);

/// Whether the pattern's names occur in the path in their order, the last one last: "Settings/Close" matches
/// "Windows/Settings/Panel/Close".
bool PathMatches(std::string_view path, std::string_view pattern);
/// The first active object whose path matches, or null.
engine::Object* FindActive(std::string_view pattern);

/// The texts that are drawn on screen, covered or not.
std::vector<std::string> VisibleTexts();
/// A line for each of those that does not fit its box.
std::vector<std::string> OverflowingTexts();

}  // namespace dev
