/*
 * Turns a time span into localized text. Format picks one of three terms by the largest unit above
 * zero, and the term's own parameters are then filled by name through GetParameterValue.
 */
#include "foundation/time/time_span_formatter.hpp"

using engine::Localization;

namespace {
const engine::Registration<TimeSpanFormatter> registration;
}

TimeSpanFormatter& TimeSpanFormatter::Instance() {
    return engine::Assets::Load<TimeSpanFormatter>("timers/TimeSpanFormatter");
}

std::string TimeSpanFormatter::GetParameterValue(engine::TimeSpan timeSpan, const std::string& parameter) {
    // Days have no padded form, so "DAYS_F" matches nothing below and ends as empty text.
    if (parameter == "DAYS") return std::to_string(timeSpan.Days());
    const std::pair<std::string, int> parts[] = {
        {"HOURS", timeSpan.Hours()}, {"MINUTES", timeSpan.Minutes()}, {"SECONDS", timeSpan.Seconds()}};
    for (const auto& [name, value] : parts) {
        if (parameter == name) return std::to_string(value);
        // Seven minutes give "7" for "MINUTES" and "07" for "MINUTES_F".
        if (parameter == name + "_F") return fmt::format("{:02}", value);
    }
    return {};
}

void TimeSpanFormatter::Describe(engine::Schema& schema) {
    schema.Required("daysAndHours", daysAndHours);
    schema.Required("hoursAndMinutes", hoursAndMinutes);
    schema.Required("minutesAndSeconds", minutesAndSeconds);
}

std::string TimeSpanFormatter::Format(engine::TimeSpan timeSpan) const {
    timeSpan = std::max(timeSpan, engine::TimeSpan{});  // a countdown that has run out reads as zero
    // The order matters: one day and five minutes takes daysAndHours with zero hours, and 40
    // seconds takes minutesAndSeconds with zero minutes.
    const engine::Term& term = timeSpan.Days() > 0    ? daysAndHours
                               : timeSpan.Hours() > 0 ? hoursAndMinutes
                                                      : minutesAndSeconds;
    return Localization::FixRightToLeft(Localization::FillParameters(
        term.Translate(), [timeSpan](const std::string& name) { return GetParameterValue(timeSpan, name); }));
}
