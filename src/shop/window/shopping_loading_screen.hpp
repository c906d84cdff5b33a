#pragma once

#include "belko_assets/screens/ui_screen.hpp"

/// Covers the game from the start of a purchase to its result.
class ShoppingLoadingScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    void OnPurchaseStarted();
    engine::Routine RevealClose();

    /// A browser may never bring the player back, so after a while the wait can be left. A payment that does come
    /// is still granted.
    engine::Ref<engine::Object> closeButton;
    float secondsBeforeClose = 5;  // real seconds
};
