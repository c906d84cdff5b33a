#pragma once

#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/economy/booster_windows.hpp"

class GameEvent;

/// Opens the two booster windows, and remembers for which booster and why. The game's one is "shop/booster_windows".
class BoosterWindowsManager : public engine::DataAsset, public IBoosterWindows {
public:
    void Describe(engine::Schema& schema) override;

    void OpenDescriptionWindow(::Booster& value) override;
    void OpenPurchaseWindow(::Booster& value, const std::string& newReason) override;
    void ShowLockedToast(const ::Booster& locked) override;

    ::Booster& Booster() const { return *booster; }
    /// Where the purchase window was opened, and for what, as analytics spells it.
    std::string AnalyticsName() const;

private:
    engine::Asset<GameEvent> openDescriptionWindowEvent, openPurchaseWindowEvent;
    engine::Term lockedBoosterToast;
    engine::Asset<::Booster> booster;
    std::string reason;
};

class BoosterWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

protected:
    engine::Asset<BoosterWindowsManager> boosterWindowsManager;

private:
    engine::Ref<engine::Text> boosterName;
    engine::Ref<engine::Image> boosterImage;
};

class BoosterDescriptionWindow : public BoosterWindow {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<engine::Text> boosterDescription;
};

/// Sells a booster to a player who has run out of it.
class BoosterPurchaseWindow : public BoosterWindow {
public:
    static constexpr int purchaseCount = 3;

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    void Purchase();
    void OnGemBarClicked();

private:
    void OnPurchased();

    engine::Ref<engine::Text> priceText;
    engine::ActionList<> onPurchased;
};
