#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"

namespace BelkoAssets::Utilities {

/// The one form of every stored date, as in "12/18/2026 02:34:09".
std::string FormatDate(engine::DateTime date);
/// Reads that form; failing that, the same with the day first; failing that, an ISO date.
std::optional<engine::DateTime> ParseDate(std::string_view text);

}  // namespace BelkoAssets::Utilities
