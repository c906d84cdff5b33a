/*
 * Fills the popup of a won level and runs it through its animation steps. Open stores the two coin
 * amounts, sets the reward groups, settles whether the ad button appears and only then opens the
 * popup. OnOpenFinished and OnContentFinished set the triggers for the next steps, and the second
 * also counts the combo coins into the total. A rewarded ad adds the same total once more and
 * counts the text up again. foodCoin and comboCoin carry the amounts between these calls, so
 * Open(int, int) has to come first.
 */
#include "kitchen/popups/win_menu.hpp"

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "kitchen/score/effects.hpp"
#include "kitchen/score/score_manager.hpp"
#include "monetization/ads/ad_event.hpp"
#include "monetization/ads/video_ad.hpp"

namespace {

const engine::Registration<WinMenu_New> registration;
constexpr auto adName = "doubleCoin";

struct WinMenuStatics {
    /// How many win popups this run has had.
    int showAdIndex = 0;
};

}  // namespace

void WinMenu_New::Describe(engine::Schema& schema) {
    PopupMenu::Describe(schema);
    schema.Required("coins", coins);
    schema.Required("coinCountText", coinCountText);
    schema.Required("comboText", comboText);
    schema.Required("ticketGroup", ticketGroup);
    schema.Required("ticketCountText", ticketCountText);
    schema.Field("requiredLevelIndexForShowingGem", requiredLevelIndexForShowingGem);
    schema.Required("gemGroup", gemGroup);
    schema.Required("gemCountText", gemCountText);
    schema.Field("foodRushData", foodRushData);
    schema.Required("foodRushGroup", foodRushGroup);
    schema.Required("foodRushScoreText", foodRushScoreText);
    schema.Field("pizzaDeliveryData", pizzaDeliveryData);
    schema.Required("pizzaDeliveryGroup", pizzaDeliveryGroup);
    schema.Required("pizzaDeliveryScoreText", pizzaDeliveryScoreText);
    schema.Required("doubleCoinButton", doubleCoinButton);
    schema.Required("videoAd", videoAd);
    schema.Required("doubleCoinEffect", doubleCoinEffect);
    schema.Field("timeToUpdateCoinText", timeToUpdateCoinText);
    schema.Required("winMenuOpenedEvent", winMenuOpenedEvent);
    schema.Required("adRemote", adRemote);
    schema.Action("OnOpenFinished", &WinMenu_New::OnOpenFinished);
    schema.Action("OnContentFinished", &WinMenu_New::OnContentFinished);
    schema.Action("OnDoubleCoinButtonClicked", &WinMenu_New::OnDoubleCoinButtonClicked);
    schema.Action("OnVideoAdShowEvent", &WinMenu_New::OnVideoAdShowEvent);
}

void WinMenu_New::OnFirstFrame() {
    // ShowRewards tests this stored index, while DecideDoubleCoinOffer asks PlayerInfo again at
    // the time of the offer.
    levelIndex = PlayerInfo::LevelIndex();
    const bool isDelivery = pizzaDeliveryData && pizzaDeliveryData->IsDeliveryAtStake();
    pizzaDeliveryGroup->SetActive(isDelivery);
    if (isDelivery) pizzaDeliveryScoreText->SetNumber(pizzaDeliveryData->ScoreOfWin());
}

void WinMenu_New::Open(int coinsEarned, int comboCoinsEarned) {
    foodCoin = coinsEarned;
    comboCoin = comboCoinsEarned;
    // The text starts with the food coins alone; OnContentFinished adds the combo coins where the
    // player can see it.
    coinCountText->SetNumber(foodCoin);
    ShowRewards();
    DecideDoubleCoinOffer();
    Open();
    if (comboCoin > 0) {
        comboText->SetText(fmt::format("+{0}", comboCoin));
        MyAnimator().SetTrigger("Combo");
    }
}

void WinMenu_New::ShowRewards() const {
    const auto& level = LevelManager::Current();
    // A gem reward stays hidden below the required level index, even when the level grants one.
    gemGroup->SetActive(levelIndex >= requiredLevelIndexForShowingGem && level.CurrentGemReward() > 0);
    gemCountText->SetNumber(level.CurrentGemReward());
    ticketGroup->SetActive(level.CurrentTicketReward() > 0);
    ticketCountText->SetNumber(level.CurrentTicketReward());
    foodRushGroup->SetActive(foodRushData && foodRushData->IsFoodRushRunning() &&
                             LoadingManager::CurrentScene() == GameScene::Kitchen);
    foodRushScoreText->SetNumber(level.MyScoreManager().DishesServed());
}

int WinMenu_New::RemainingAds() const {
    return AdWatchCounts::DoubleCoin().Left(adRemote->DoubleCoinAdLimit());
}

void WinMenu_New::DecideDoubleCoinOffer() const {
    AdWatchCounts::RenewIfDayIsOver();
    // The counter moves on with each popup, whether or not the other conditions allow an ad. With
    // a spacing of 3 the turns fall on indexes 0, 3 and 6, so the first popup has one. The lower
    // bound of 1 prevents a modulo by zero.
    const bool isItsTurn = engine::Slot<WinMenuStatics>().showAdIndex++ % std::max(adRemote->Spacing(), 1) == 0;
    // The index counts from zero and the start level from one: a start level of 5 is met from
    // index 4 on.
    doubleCoinButton->SetActive(videoAd->IsReady() && isItsTurn &&
                                PlayerInfo::LevelIndex() + 1 >= adRemote->StartLevel() && RemainingAds() > 0);
}

void WinMenu_New::OnOpenFinished() {
    winMenuOpenedEvent->Raise();
    MyAnimator().SetTrigger("Content");
}

void WinMenu_New::OnContentFinished() {
    // With 100 food and 20 combo coins the text runs from 100 to 120. Without combo coins it
    // already shows the total.
    if (comboCoin > 0) CountUp(foodCoin, foodCoin + comboCoin);
    MyAnimator().SetTrigger("Buttons");
}

void WinMenu_New::OnDoubleCoinButtonClicked() {
    AdEvent::SendAnalyticEvent(adName, false, RemainingAds());
    videoAd->Show();
}

void WinMenu_New::OnVideoAdShowEvent(bool rewarded) {
    if (!rewarded) return;
    // Sent before the viewing is counted, so the number reported still includes this ad.
    AdEvent::SendAnalyticEvent(adName, true, RemainingAds());
    AdWatchCounts::DoubleCoin().Add();
    doubleCoinButton->SetActive(false);

    // The level's own coins are booked with its result; this is their double.
    const int amount = comboCoin + foodCoin;
    coins->Add(amount);
    // Saved on the popup, as the win was: a game killed there keeps what the ad earned.
    FileBasedPrefs::ManualySave();
    // For 100 food and 20 combo coins, 120 are added and the text then runs from 120 to 240. The
    // callback holds a plain pointer to this popup, which must therefore outlive the effect.
    doubleCoinEffect->Show(amount, [this, amount] { CountUp(amount, 2 * amount); });
}

void WinMenu_New::CountUp(int initialValue, int targetValue) {
    // Two counts at once would write to the same text in turn, so the earlier one ends here.
    StopAllRoutines();
    StartRoutine(AnimateCoinText(initialValue, targetValue));
}

engine::Routine WinMenu_New::AnimateCoinText(int initialValue, int targetValue) {
    for (float elapsed = 0; elapsed < timeToUpdateCoinText; elapsed += engine::Time::RealDelta()) {
        // From 100 to 120 over 0.8 seconds, the text reads 110 after 0.4.
        coinCountText->SetNumber(initialValue +
                                 int(float(targetValue - initialValue) * elapsed / timeToUpdateCoinText));
        co_await engine::NextFrame();
    }
    // The loop ends without having drawn the target, so it is set here. A duration of zero skips
    // the loop and lands here directly.
    coinCountText->SetNumber(targetValue);
}
