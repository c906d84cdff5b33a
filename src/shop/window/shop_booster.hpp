#pragma once

#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

class Booster;
class BoosterWindowsManager;
class ShopWindowBase;

/// A booster's row in the shop, which sells it for gems.
class ShopBooster : public engine::Component {
public:
    static constexpr int purchaseAmount = 3;

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    /// With too few gems, it turns to the page of gems.
    void BuyBooster();
    /// The tutorial's gift.
    void BuyFreeBooster();
    void OpenBoosterWindow();

private:
    void AddToStock();
    void SetOwnedText();

    engine::Asset<Booster> booster;
    engine::Asset<BoosterWindowsManager> boosterWindowsManager;
    engine::Ref<engine::Image> image, backgroundImage;
    engine::Sprite lockedBackground, unlockedBackground;
    engine::Ref<engine::Text> nameText, ownedText, priceText;
    engine::Ref<engine::Object> freePurchaseButton;
    engine::Ref<ShopWindowBase> shopWindowController;
    engine::ActionList<> onBought;
};
