#include "belko_assets/storage/date_text.hpp"

#include <cstdio>

#include <fmt/format.h>

using engine::DateTime;

namespace BelkoAssets::Utilities {

std::string FormatDate(DateTime date) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(), date.Hour(),
                       date.Minute(), date.Second());
}

std::optional<DateTime> ParseDate(std::string_view text) {
    int first = 0, second = 0, year = 0, hour = 0, minute = 0, seconds = 0;
    char rest = 0;
    const int parts = std::sscanf(std::string(text).c_str(), "%2d%*1[/.]%2d%*1[/.]%4d %2d:%2d:%2d %c", &first, &second,
                                  &year, &hour, &minute, &seconds, &rest);
    if (parts != 6) return DateTime::ParseIso(text);
    if (auto monthFirst = DateTime::TryMake(year, first, second, hour, minute, seconds)) return monthFirst;
    return DateTime::TryMake(year, second, first, hour, minute, seconds);
}

}  // namespace BelkoAssets::Utilities
