#pragma once

#include "belko_assets/logging/type_based_logger.hpp"
#include "engine/engine.hpp"
#include "monetization/start_up/monetization_settings.hpp"

namespace Monetization {

/// Brings up analytics, the app platform and shopping, whatever the first scene is, and hosts their routines.
class MonetizationManager : public engine::Component {
public:
    /// A load-time hook.
    static void OnAfterSceneLoadRuntimeMethod();
    /// Created on first use; null once the run is ending.
    static MonetizationManager* Instance();
    static bool IsInitialized();

    void Initialize();
    void OnDestroy() override;

private:
    bool isInitializing = false;
};

/// Base of a tool that sits on the manager's object.
template <class T>
class MTSingleton : public engine::Component {
public:
    static MonetizationSettings& Settings() { return MonetizationSettings::Instance(); }

    /// Null, with an error, before the manager has added it.
    static T* Instance() {
        const MonetizationManager* manager = MonetizationManager::Instance();
        T* tool = manager ? manager->Owner().Get<T>() : nullptr;
        if (!tool) Logger::LogError<T>("called before MonetizationToolsManager initialization!");
        return tool;
    }

    void Initialize() {
        Logger::Log<T>("initializing...");
        Initialize_Internal();
    }

protected:
    using Logger = BelkoAssets::Utilities::TypeBasedLogger;

    virtual void Initialize_Internal() = 0;

private:
    MTSingleton() = default;
    friend T;
};

}  // namespace Monetization
