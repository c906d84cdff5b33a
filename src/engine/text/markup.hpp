#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// A text with its `<color=#RRGGBB>...</color>` tags (also `#RRGGBBAA`; they nest) taken out.
/// Whatever only looks like a tag stays in the text.
struct Markup {
    static Markup Parse(std::string_view text);
    /// Takes no notice of tags, as befits what a player has typed.
    static Markup Plain(std::string_view text);

    /// The length of the tag that `text` begins with, or 0.
    static size_t TagLength(std::u32string_view text);

    std::u32string characters;
    /// For each character; empty outside all tags.
    std::vector<std::optional<Color>> colors;
};

}  // namespace engine
