#pragma once

namespace BelkoAssets::Utilities {

/// Keeps the released game quiet, apart from exceptions, until a deep link asks for the full log.
struct LogManager {
    static void OnBeforeSceneLoad();
    /// False, with nothing changed, when the current link is not one of the two switches.
    static bool TryApplyDeepLink();
    static void EnableLogs();
    static void DisableLogs();
};

}  // namespace BelkoAssets::Utilities
