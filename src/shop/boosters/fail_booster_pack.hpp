#pragma once

#include "belko_assets/screens/ui_screen.hpp"
#include "kitchen/level/level_endings.hpp"
#include "shop/goods/product_widgets.hpp"

class ConsumableBooster;
class FailMenu;
class ScriptableTimer;

/// The packs of the boosters that rescue a level. Each is on offer from the first failure that finds its stock empty
/// until its timer ends; buying it lets the offer come again.
class FailBoosterPackData : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    /// Makes the rescue from this kind of failure the current one.
    void Choose(IFailMenu::PromptType failure);
    ConsumableBooster& CurrentBooster() const { return *current.booster; }
    ScriptableTimer& CurrentTimer() const { return *current.timer; }
    engine::Sprite CurrentIcon() const;
    /// Null when the catalogue has no pack of the current booster.
    const Product* GetCurrentProduct() const;
    bool IsTimerRunning() const;
    engine::TimeSpan RemainingTime() const;

private:
    struct Rescue {
        engine::Asset<ConsumableBooster> booster;
        engine::Asset<ScriptableTimer> timer;
        engine::Sprite overrideIcon;

        void Describe(engine::Schema& schema);
    };

    Rescue secondChance, addCustomers, addTime;
    Rescue current;
};

class FailBoosterPackScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    void OnShow();
    engine::Routine CountDown();
    void OnPurchaseSucceeded(const std::string& productId);

    engine::Asset<FailBoosterPackData> data;
    engine::Ref<engine::Image> boosterIcon;
    engine::Ref<engine::Text> titleText, countText, timerText;
    engine::Ref<PriceTag> priceTag;
    /// The timer of the pack on the price tag, which may be settled after another has become current.
    engine::Asset<ScriptableTimer> timer;
};

/// Offers the pack from within the fail popup, whose opening activates it.
class FailBoosterPackButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;

private:
    void ShowScreen() const { screen->Screen().Show(); }
    engine::Routine CountDown();
    engine::Routine ShowScreenSoon();

    engine::Asset<FailBoosterPackData> data;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Image> boosterIcon;
    engine::Ref<engine::Text> timerText;
    engine::Ref<FailMenu> failMenu;
    engine::Ref<FailBoosterPackScreen> screen;
};
