#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/remote/remote_config_data.hpp"
#include "platform/device.hpp"

struct AppInfo_Remote {
    std::string versionString_main = "0.1";  // a player below this one must update
    std::string versionString_mini = "0.1";  // and below this one, may
    std::string updateUrl;

    void Describe(engine::Schema& schema);
};

class AppInfo_RemoteConfigData : public RemoteConfigData<AppInfo_Remote> {
public:
    bool IsMainUpdate() const { return IsBigger(Data().versionString_main); }
    bool IsMiniUpdate() const { return IsBigger(Data().versionString_mini); }
    const std::string& UpdateUrl() const { return Data().updateUrl; }

    /// Compares as many numbers as both have: 1.2.1 is not bigger than 1.2.
    static bool IsBigger(std::string_view remote, std::string_view running = platform::appVersion);
    /// The first run of numbers joined by dots. Without a usable one, it reports that to analytics and gives none.
    static std::vector<int> StringToIntArray(std::string_view version);
};
