#pragma once

#include <functional>

#include "belko_assets/screens/ui_screen.hpp"
#include "engine/engine.hpp"
#include "gamedata/upgrades/upgradable.hpp"
#include "kitchen/popups/popup_menu.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UpgradeStars;

/// What a step takes from the player.
struct UpgradePayment {
    /// All of the price in coins or, when they are short, all the coins there are and the rest in gems.
    static UpgradePayment For(int price, int coinsOwned);

    int coins = 0, gems = 0;
};

/// A row of the popup: one value, as it is and as it will be.
class UpgradeItemDisplay : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    bool Visible() const { return Owner().IsActiveSelf(); }
    void Show(int currentAmount, int upgradedAmount);
    void Hide() { Owner().SetActive(false); }

private:
    engine::Ref<engine::Text> currentText, upgradedText;
    engine::Ref<engine::Object> arrow;
};

/// Offers to make up missing coins with gems.
class UpgradeWithGemScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    void Describe(engine::Schema& schema) override;

    /// The screen takes the gems; the coins are left to `onUpgradeApplied`.
    void Show(int coinCost, int gemCost, std::function<void()> onUpgradeApplied);
    void Purchase();

private:
    engine::Ref<engine::Text> coinCostText, gemCostText;
    int gems = 0;
    std::function<void()> onPaid;
};

/// Shows what an item's next step changes, and sells it: once for each opening.
class UpgradeMenu : public PopupMenu {
public:
    /// Throws in a scene without one.
    static UpgradeMenu& Instance();

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    using PopupMenu::Open;
    /// `onUpgradeApplied` takes the step itself; the popup only collects the price.
    void Open(Upgradable& item, const Upgrades::UpgradeInfo& upgradeInfo, std::function<void()> onUpgradeApplied,
              int kitchen);
    void OnUpgradeButtonClicked();

private:
    void ShowChanges(const Upgrades::UpgradeInfo& upgradeInfo);
    UpgradeItemDisplay& RowOf(Upgrades::UpgradeItemType type) const;
    void ApplyUpgrade(UpgradePayment payment);
    void SendAnalyticEvent(int gemCost) const;

    engine::Ref<UpgradeItemDisplay> countUpgradeItemDisplay, timeUpgradeItemDisplay, priceUpgradeItemDisplay;
    engine::Ref<engine::Image> upgradableIcon;
    engine::Ref<UpgradeStars> stars;
    engine::Ref<engine::Object> maxedGroup, hasUpgradeGroup, upgradeButtonPriceGroup, upgradeButtonMaxedGroup;
    engine::Ref<engine::Text> priceText;
    engine::Ref<UpgradeWithGemScreen> upgradeWithGemScreen;
    engine::Asset<GameEvent> openedEvent, upgradeAppliedEvent;
    engine::Asset<AudioEvent> upgradeAudio;

    engine::Asset<Upgradable> upgradable;
    std::function<void()> takeStep;
    int coinCost = 0, kitchenIndex = 0;
};
