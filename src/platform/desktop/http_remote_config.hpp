#pragma once

#include <map>

#include "platform/network.hpp"
#include "platform/remote_config.hpp"

namespace platform {

/// One GET of a JSON object, key to text.
class HttpRemoteConfig : public RemoteConfig {
public:
    HttpRemoteConfig(Network& network, std::string url) : network(network), url(std::move(url)) {}

    Task<> Fetch() override;
    bool Activate() override;
    std::string GetString(std::string_view key) const override;

private:
    Network& network;
    std::string url;
    std::map<std::string, std::string, std::less<>> fetched, active;
};

}  // namespace platform
