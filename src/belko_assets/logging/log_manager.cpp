/*
 * Sets how much is logged at startup and lets a deep link change it while the game runs. Both
 * paths go through `TryApplyDeepLink`, which compares the whole link exactly.
 */
#include "belko_assets/logging/log_manager.hpp"

#include "engine/core/log.hpp"
#include "platform/links.hpp"

namespace BelkoAssets::Utilities {
namespace {

constexpr std::string_view enableLink = "BelkoAssets.Utilities.LogManager://ENABLE";
constexpr std::string_view disableLink = "BelkoAssets.Utilities.LogManager://DISABLE";

}  // namespace

void LogManager::OnBeforeSceneLoad() {
    platform::Links().activated.Add(&TryApplyDeepLink);
    // The link that is current at startup is tried here; without a matching one, logging starts
    // out quiet.
    if (!TryApplyDeepLink()) DisableLogs();
}

bool LogManager::TryApplyDeepLink() {
    const std::string& link = platform::Links().Current();
    if (link == enableLink)
        EnableLogs();
    else if (link == disableLink)
        DisableLogs();
    else
        return false;
    return true;
}

void LogManager::EnableLogs() {
    engine::Log::SetEnabled(true);
    engine::Log::SetFilter(engine::LogLevel::info);
}

void LogManager::DisableLogs() {
    // Logging stays enabled even here, as exceptions must still get past the filter.
    engine::Log::SetEnabled(true);
    engine::Log::SetFilter(engine::LogLevel::exception);
}

}  // namespace BelkoAssets::Utilities
