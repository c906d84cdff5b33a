#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/core/signal.hpp"

namespace engine {

enum class LogLevel { error, assertion, warning, info, exception };

/// The run's log. Lines go to standard error unless something listens to `Written`.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::error, format, fmt::make_format_args(args...));
    }
    static void Write(LogLevel level, std::string_view line);

    static void SetEnabled(bool enabled);
    /// Lets through this level and the graver ones. Exceptions always pass, and with `exception` only they do.
    static void SetFilter(LogLevel filter);
    static bool Allows(LogLevel level);

    /// Raised for each line that passes the filter.
    static Signal<LogLevel, std::string_view>& Written();

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Logs an exception that escaped from something belonging to `where`, which may be null.
void ReportFault(const std::exception& fault, const Trackable* where);
/// How many faults have been reported in this run, whether the log shows them or not.
int ReportedFaults();

/// Runs `work`; a fault in it is logged and goes no further. False after a fault.
template <class Work>
bool Guarded(const Trackable* where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& fault) {
        ReportFault(fault, where);
        return false;
    }
}

}  // namespace engine
