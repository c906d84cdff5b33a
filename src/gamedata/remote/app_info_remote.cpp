/*
 * Compares version strings number by number, so that 1.10 ranks above 1.9. `IsBigger` parses both
 * sides through `StringToIntArray`, which reports a string without usable numbers, and decides at
 * the first pair that differs.
 */
#include "gamedata/remote/app_info_remote.hpp"

#include <algorithm>
#include <charconv>

#include "foundation/analytics/tovo_analytic_events.hpp"

namespace {

const engine::Registration<AppInfo_RemoteConfigData> registration;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Empty when there is no number, or one is too large.
std::vector<int> ReadNumbers(std::string_view text) {
    std::vector<int> numbers;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // Leading text is skipped, and reading ends at the first thing that is not a dot followed by a
    // digit: "v1.12.3-beta" gives 1, 12, 3.
    for (const char* next = std::find_if(begin, end, IsDigit);;) {
        const auto [rest, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc()) return {};
        if (end - rest < 2 || rest[0] != '.' || !IsDigit(rest[1])) return numbers;
        next = rest + 1;
    }
}

}  // namespace

void AppInfo_Remote::Describe(engine::Schema& schema) {
    schema.Field("versionString_main", versionString_main);
    schema.Field("versionString_mini", versionString_mini);
    schema.Field("updateUrl", updateUrl);
}

bool AppInfo_RemoteConfigData::IsBigger(std::string_view remote, std::string_view running) {
    const std::vector<int> newest = StringToIntArray(remote), ours = StringToIntArray(running);
    const auto [a, b] = std::ranges::mismatch(newest, ours);
    // If one version runs out first, as with 1.2.1 against 1.2, the answer is false, and so it is
    // when either string could not be read.
    return a != newest.end() && b != ours.end() && *a > *b;
}

std::vector<int> AppInfo_RemoteConfigData::StringToIntArray(std::string_view version) {
    std::vector<int> numbers = ReadNumbers(version);
    if (numbers.empty()) TovoAnalyticEvents::Firebase_ExtraInfo("appInfo_VersionError");
    return numbers;
}
