#pragma once

#include "foundation/scenes/run_long.hpp"

/// One feature of the app platform. It sits on the same object as the `FirebaseManager`.
class FirebaseLibraryManager : public engine::Component {
public:
    /// Called once, if and when the platform is available.
    virtual void Initialize() = 0;
};

/// Brings up the app platform, then its features. Whether it is available is decided once a run.
class FirebaseManager : public RunLong<FirebaseManager> {
public:
    static bool IsInitialized() { return Instance() && Instance()->isInitialized; }

    void OnFirstFrame() override { StartRoutine(CheckDependencies()); }

private:
    engine::Routine CheckDependencies();

    bool isInitialized = false;
};

/// Registers for push messages.
class FirebaseMessagingManager : public FirebaseLibraryManager {
public:
    void Initialize() override;
};
