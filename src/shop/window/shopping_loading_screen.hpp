#pragma once

#include "belko_assets/screens/ui_screen.hpp"

/// Covers the game from the start of a purchase to its result.
class ShoppingLoadingScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    void OnCreate() override;
};
