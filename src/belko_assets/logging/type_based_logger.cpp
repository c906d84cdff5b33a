/*
 * Writes a message behind its type's name, and skips the formatting when the level is filtered
 * out.
 */
#include "belko_assets/logging/type_based_logger.hpp"

#include <fmt/format.h>

namespace BelkoAssets::Utilities {

void TypeBasedLogger::Write(engine::LogLevel level, const std::type_info& type, std::string_view message) {
    if (engine::Log::Allows(level)) engine::Log::Write(level, fmt::format("{}: {}", engine::TypeName(type), message));
}

}  // namespace BelkoAssets::Utilities
