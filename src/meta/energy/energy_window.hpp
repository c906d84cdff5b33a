#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Text;
}
class AdReward;
class WindowController;

/// Counts down to the next point of energy, and offers the ways to get more at once.
class EnergyWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void ShowAd();

private:
    void UpdateRecoveringEnergyUI();
    void ShowPrices();

    engine::Ref<WindowController> windowController;
    /// One is lit for each point.
    std::vector<engine::Ref<engine::Object>> bolts;
    engine::Ref<engine::Text> timeText, refillPriceText, unlimitedEnergyPriceText, unlimitedEnergyTimeText;
    /// Stands in for the time while nothing is missing.
    engine::Ref<engine::Object> fullText;
    engine::Ref<engine::Object> energyAdButton;
    engine::Asset<AdReward> adReward;
};
