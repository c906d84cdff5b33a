#pragma once

#include <string>

#include "engine/engine.hpp"

/// The one way to write a remaining time: its two largest units, in the player's language.
class TimeSpanFormatter : public engine::DataAsset {
public:
    static TimeSpanFormatter& Instance();
    /// "DAYS", "HOURS", "MINUTES" or "SECONDS"; the last three with "_F" have two digits. Anything else is empty.
    static std::string GetParameterValue(engine::TimeSpan timeSpan, const std::string& parameter);

    void Describe(engine::Schema& schema) override;
    std::string Format(engine::TimeSpan timeSpan) const;

private:
    engine::Term daysAndHours, hoursAndMinutes, minutesAndSeconds;
};
