#pragma once

#include <string>
#include <string_view>

#include "engine/text/localization.hpp"

/// The description of an achievement or a task, whose term has "000" where the target goes.
inline std::string GoalText(std::string_view term, int target) {
    constexpr std::string_view mark = "000";
    const std::string number = std::to_string(target);
    std::string text = engine::Localization::Translate(term);
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
        text.replace(at, mark.size(), number);
    return text;
}
