/*
 * Writes dates as text and reads them back, as UTC or local moments. Both parsers go through
 * `ParseDateText`, which reports the value as written and whether it ended in "Z", and they
 * convert it when that differs from the zone they return. Unreadable text gives an empty result.
 */
#include "belko_assets/storage/date_text.hpp"

#include <cstdio>

#include <fmt/format.h>

using engine::DateTime;

namespace BelkoAssets::Utilities {

std::string FormatDate(DateTime moment) {
    return FormatLocalDate(moment) + 'Z';
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const auto read = ParseDateText(text);
    if (!read) return std::nullopt;
    return read->isUtc ? read->value : engine::WallClock::ToUtc(read->value);
}

std::string FormatLocalDate(DateTime local) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.Month(), local.Day(), local.Year(), local.Hour(),
                       local.Minute(), local.Second());
}

std::optional<DateTime> ParseLocalDate(std::string_view text) {
    const auto read = ParseDateText(text);
    if (!read) return std::nullopt;
    return read->isUtc ? engine::Calendar::LocalOf(read->value) : read->value;
}

std::optional<DateText> ParseDateText(std::string_view text) {
    const bool isUtc = text.ends_with('Z');
    if (isUtc) text.remove_suffix(1);
    int first = 0, second = 0, year = 0, hour = 0, minute = 0, seconds = 0;
    char rest = 0;
    // The final `%c` catches trailing text, which makes seven parts and so fails the test for six.
    // The separators are not counted.
    const int parts = std::sscanf(std::string(text).c_str(), "%2d%*1[/.]%2d%*1[/.]%4d %2d:%2d:%2d %c", &first, &second,
                                  &year, &hour, &minute, &seconds, &rest);
    std::optional<DateTime> value;
    // Month first wins where both fit: 03/04/2026 is 4 March, while 18/12/2026 fails as month 18
    // and becomes 18 December.
    if (parts != 6)
        value = isUtc ? std::nullopt : DateTime::ParseIso(text);
    else if (!(value = DateTime::TryMake(year, first, second, hour, minute, seconds)))
        value = DateTime::TryMake(year, second, first, hour, minute, seconds);
    if (!value) return std::nullopt;
    return DateText{*value, isUtc};
}

}  // namespace BelkoAssets::Utilities
