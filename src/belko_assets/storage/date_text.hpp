#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"

namespace BelkoAssets::Utilities {

// The one form of every stored date, as in "12/18/2026 02:34:09". A moment of the game clock, which no zone moves,
// ends in "Z" for UTC; a day of the calendar, such as the next midnight, is local and has none. Saves from before
// moments were zone-free hold local moments without it, and read as the moment that the current zone shows so.

std::string FormatDate(engine::DateTime moment);
/// Reads either form, or the same with the day first, or an ISO date, which is local.
std::optional<engine::DateTime> ParseDate(std::string_view text);

std::string FormatLocalDate(engine::DateTime local);
/// A moment in UTC is read as the current zone shows it.
std::optional<engine::DateTime> ParseLocalDate(std::string_view text);

/// The text as written, and whether it says that it is in UTC.
struct DateText {
    engine::DateTime value;
    bool isUtc = false;
};
std::optional<DateText> ParseDateText(std::string_view text);

}  // namespace BelkoAssets::Utilities
