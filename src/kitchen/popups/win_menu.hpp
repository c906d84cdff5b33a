#pragma once

#include "kitchen/level/level_endings.hpp"
#include "kitchen/popups/event_stakes.hpp"
#include "kitchen/popups/popup_menu.hpp"

class Ad_Remote;
class Currency;
class DoubleCoinEffect;
class VideoAd;

namespace engine {
class Text;
}

/// Shows what a won level has brought, and offers to double its coins for a rewarded ad.
class WinMenu_New : public PopupMenu, public IWinMenu {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    using PopupMenu::Open;
    void Open(int coinsEarned, int comboCoinsEarned) override;

    // Called by the ends of its animations.
    void OnOpenFinished();
    void OnContentFinished();

    void OnDoubleCoinButtonClicked();
    void OnVideoAdShowEvent(bool rewarded);

private:
    void ShowRewards() const;
    void DecideDoubleCoinOffer() const;
    int RemainingAds() const;
    void CountUp(int initialValue, int targetValue);
    engine::Routine AnimateCoinText(int initialValue, int targetValue);

    engine::Asset<Currency> coins;
    engine::Ref<engine::Text> coinCountText, comboText;
    engine::Ref<engine::Object> ticketGroup, gemGroup, foodRushGroup, pizzaDeliveryGroup;
    engine::Ref<engine::Text> ticketCountText, gemCountText, foodRushScoreText, pizzaDeliveryScoreText;
    int requiredLevelIndexForShowingGem = 1;
    engine::Asset<IFoodRushStake> foodRushData;
    engine::Asset<IPizzaDeliveryStake> pizzaDeliveryData;
    engine::Ref<engine::Object> doubleCoinButton;
    engine::Ref<VideoAd> videoAd;
    engine::Ref<DoubleCoinEffect> doubleCoinEffect;
    float timeToUpdateCoinText = 0.8f;  // seconds
    engine::Asset<GameEvent> winMenuOpenedEvent;
    engine::Asset<Ad_Remote> adRemote;

    int comboCoin = 0, foodCoin = 0;
    /// The player's, from before the win is booked.
    int levelIndex = 0;
};
