#pragma once

#include <string>
#include <string_view>

#include "platform/task.hpp"

namespace platform {

/// Texts by key, which the team can change without a release.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Always asks the server. What arrives is not visible until Activate.
    virtual Task<> Fetch() = 0;
    /// Whether the values changed.
    virtual bool Activate() = 0;
    /// Empty for an unknown key.
    virtual std::string GetString(std::string_view key) const = 0;
};

RemoteConfig& Remote();

}  // namespace platform
