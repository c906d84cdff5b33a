#pragma once

#include <string>

#include "foundation/scenes/run_long.hpp"

/// Starts the second analytics service.
class AppMetricaManager {
public:
    /// A load-time hook.
    static void Initialize();
    /// Empty unless the service has given one.
    static std::string DeviceIdHash();

private:
    static void RequestDeviceIdHash();
};

/// Keeps the install-attribution service connected. Its key is a setting.
class TenjinManager : public RunLong<TenjinManager> {
public:
    static bool IsConnected() { return Instance() && Instance()->isConnected; }
    /// Empty until it is connected.
    static std::string InstallationId() { return Instance() ? Instance()->installationId : ""; }

    void OnFirstFrame() override { Connect(); }
    void OnPause(bool paused) override;

private:
    void Connect();

    bool isConnected = false;
    std::string installationId;
};

/// Starts the account services that the store needs.
class GamingServicesInitializer : public engine::Component {
public:
    /// A load-time hook.
    static void AddToScene();

    void OnFirstFrame() override { StartRoutine(Initialize()); }

private:
    static engine::Routine Initialize();
};
