/*
 * Filters lines and hands them to the listeners, or to standard error when there are none. The
 * settings, the listeners and the fault count share one slot. Before the slots exist everything
 * passes, so early lines are not lost.
 */
#include "engine/core/log.hpp"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/object.hpp"
#include "engine/core/slot.hpp"
#include "engine/data/enum_names.hpp"

namespace engine {
namespace {

struct LogState {
    bool isEnabled = true;
    LogLevel filter = LogLevel::info;
    Signal<LogLevel, std::string_view> written;
    int faults = 0;
};

}  // namespace

void Log::SetEnabled(bool enabled) {
    Slot<LogState>().isEnabled = enabled;
}

void Log::SetFilter(LogLevel filter) {
    Slot<LogState>().filter = filter;
}

bool Log::Allows(LogLevel level) {
    if (!Slots::Exist()) return true;
    const auto& state = Slot<LogState>();
    if (!state.isEnabled) return false;
    // Levels compare by their order in the enum: a warning filter passes error, assertion and
    // warning but not info. Exception stands last, so as a filter it needs its own test, or it
    // would let everything through.
    return level == LogLevel::exception || (state.filter != LogLevel::exception && level <= state.filter);
}

Signal<LogLevel, std::string_view>& Log::Written() {
    return Slot<LogState>().written;
}

void Log::Write(LogLevel level, std::string_view line) {
    if (!Allows(level)) return;
    if (Slots::Exist() && !Written().IsEmpty())
        Written().Raise(level, line);
    else
        std::fputs(fmt::format("[{}] {}\n", EnumName(level), line).c_str(), stderr);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Tested before formatting, so that a line filtered out costs no text.
    if (Allows(level)) Write(level, fmt::vformat(format, args));
}

void ReportFault(const std::exception& fault, const Trackable* where) {
    // Counted ahead of the filter, so a silenced log still counts faults.
    if (Slots::Exist()) ++Slot<LogState>().faults;
    std::string place;
    if (where) place = " in " + TypeName(typeid(*where));
    if (auto* component = dynamic_cast<const Component*>(where)) place += " on " + component->Owner().Path();
    Log::Write(LogLevel::exception, fault.what() + place);
}

int ReportedFaults() {
    return Slots::Exist() ? Slot<LogState>().faults : 0;
}

}  // namespace engine
