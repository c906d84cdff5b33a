/*
 * Offers info, warning and error logging in two forms: one takes a `type_info` at run time, the
 * other a template argument. The template form looks up the `type_info` and calls the first, and
 * all of them end in `Write`.
 */
#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/log.hpp"

namespace BelkoAssets::Utilities {

/// Log lines that start with the full name of the class they concern: `TypeBasedLogger::Log<Pool>("Grown")`.
class TypeBasedLogger {
public:
    static void Log(const std::type_info& type, std::string_view message) {
        Write(engine::LogLevel::info, type, message);
    }
    static void LogWarning(const std::type_info& type, std::string_view message) {
        Write(engine::LogLevel::warning, type, message);
    }
    static void LogError(const std::type_info& type, std::string_view message) {
        Write(engine::LogLevel::error, type, message);
    }

    // `T` cannot be deduced from a message, so the call inside picks the `type_info` overload and
    // not this template again.
    template <class T>
    static void Log(std::string_view message) {
        Log(typeid(T), message);
    }
    template <class T>
    static void LogWarning(std::string_view message) {
        LogWarning(typeid(T), message);
    }
    template <class T>
    static void LogError(std::string_view message) {
        LogError(typeid(T), message);
    }

private:
    static void Write(engine::LogLevel level, const std::type_info& type, std::string_view message);
};

}  // namespace BelkoAssets::Utilities
