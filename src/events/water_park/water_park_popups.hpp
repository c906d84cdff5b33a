#pragma once

#include "kitchen/popups/lose_confirmation_screen.hpp"

namespace WaterPark {
class Data;
}

/// Warns that giving up a level for the first time lowers the droplets that it is worth.
class LoseConfirmationScreen_WaterPark : public LoseConfirmationScreenBase {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool CanShow() const override;
    int Priority() const override { return -2; }

private:
    engine::Asset<WaterPark::Data> data;
    engine::Ref<engine::Text> defaultDropletCountText, reducedDropletCountText;
};

/// The part of the win popup with the balls and droplets won, and the splashing game's hits and gems.
class WinMenuWaterParkRewardManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    /// Must come before the win is booked, and before this is activated.
    void Initialize();

private:
    engine::Asset<WaterPark::Data> data;
    engine::Ref<engine::Object> ballGroup, dropletGroup, gemGroup;
    engine::Ref<engine::Text> ballCountText, dropletCountText, gemCountText, shotCustomerCountText;
};
