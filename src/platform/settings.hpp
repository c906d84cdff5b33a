#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Its message is one line, fit to show to whoever wrote the file.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the game's services live. Anything may be left empty; with no hosts at all the game plays offline.
/// The settings file is one JSON object with these names.
struct Settings {
    // Hosts are base addresses such as "https://pay.example", without a closing slash.
    std::string paymentHost;
    std::array<std::string, 3> geolocationHosts;
    std::string remoteConfigUrl;
    std::string contentCatalogueUrl;

    std::string geolocationKey;  // for the third service
    std::string metricsKey;
    std::string attributionKey;
    std::string saveCodeword;
    std::map<std::string, std::string> adKeys;  // by network name

    std::string storePageUrl;
    std::string developerPageUrl;
    std::string socialPageUrl;

    bool isSandbox = false;  // no real money moves, and the shop says so
    bool isAdConsentRegion = false;

    /// Both throw SettingsError.
    static Settings Load(const std::filesystem::path& file);
    static Settings Parse(std::string_view json);
    std::string ToJson() const;

    bool operator==(const Settings&) const = default;
};

const Settings& Config();

}  // namespace platform
