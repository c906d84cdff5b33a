/*
 * Shows why a level failed, offers a continue for a booster or a watched ad, and reports the loss
 * if the player declines. `Open` stores the cause, and the picture, offer, price and ad count all
 * follow from it. Both ways of continuing dismiss the popup before they tell the level. Closing it
 * leads through the confirmation screens that apply, one at a time, and the level is lost only
 * when the last has been confirmed. The cause outlives the popup's closing, so a declined first
 * confirmation can open it again.
 */
#include "kitchen/popups/fail_menu.hpp"

#include <algorithm>

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "kitchen/popups/lose_confirmation_screen.hpp"
#include "monetization/ads/ad_event.hpp"
#include "monetization/ads/video_ad.hpp"

namespace {

const engine::Registration<FailMenu> registration;

void ReportRevive() {
    TovoAnalyticEvents::GameplayResult(false, true);
}

}  // namespace

void FailMenu::Cause::Describe(engine::Schema& schema) {
    schema.Required("header", header);
    schema.Required("picture", picture);
}

void FailMenu::Offer::Describe(engine::Schema& schema) {
    schema.Required("booster", booster);
    schema.Required("prompt", prompt);
    schema.Required("adPrompt", adPrompt);
    // This one may be left out, since `ShowOffers` falls back on the booster's own icon.
    schema.Field("adIcon", adIcon);
}

void FailMenu::Describe(engine::Schema& schema) {
    PopupMenu::Describe(schema);
    schema.Required("burned", burned);
    schema.Required("trashed", trashed);
    schema.Required("outOfTime", outOfTime);
    schema.Required("outOfCustomers", outOfCustomers);
    schema.Required("upsetCustomer", upsetCustomer);
    schema.Required("addTime", addTime);
    schema.Required("addCustomers", addCustomers);
    schema.Required("secondChance", secondChance);
    schema.Required("headerText", headerText);
    schema.Required("causeImage", causeImage);
    schema.Required("boosterGroup", boosterGroup);
    schema.Required("adGroup", adGroup);
    schema.Required("noOfferGroup", noOfferGroup);
    schema.Required("promptText", promptText);
    schema.Required("adPromptText", adPromptText);
    schema.Required("boosterIcon", boosterIcon);
    schema.Required("adIcon", adIcon);
    schema.Required("boosterCountGroup", boosterCountGroup);
    schema.Required("boosterCountText", boosterCountText);
    schema.Required("boosterPriceGroup", boosterPriceGroup);
    schema.Required("boosterPriceText", boosterPriceText);
    schema.Required("useBoosterButtonText", useBoosterButtonText);
    schema.Required("videoAd", videoAd);
    schema.Required("internalShoppingHelper", internalShoppingHelper);
    schema.Required("priceRemote", priceRemote);
    schema.Required("adRemote", adRemote);
    schema.Action("UseBoosterButtonClickedEventHandler", &FailMenu::UseBoosterButtonClickedEventHandler);
    schema.Action("ViewAdButtonClickedEventHandler", &FailMenu::ViewAdButtonClickedEventHandler);
    schema.Action("OnVideoAdShowEvent", &FailMenu::OnVideoAdShowEvent);
}

void FailMenu::OnCreate() {
    PopupMenu::OnCreate();
    for (auto* screen : engine::FindAll<LoseConfirmationScreenBase>()) loseConfirmationScreens.emplace_back(*screen);
    // The lowest priority value is asked first. `ChooseLoseConfirmations` keeps this order when it
    // filters the list.
    std::ranges::sort(loseConfirmationScreens, {}, [](const auto& screen) { return screen->Priority(); });
}

void FailMenu::ChooseLoseConfirmations() {
    // What is at stake is known only now: the event points of this level, for one, are earned in it.
    applicableLoseConfirmationScreens.clear();
    for (auto& screen : loseConfirmationScreens)
        if (screen->CanShow()) applicableLoseConfirmationScreens.push_back(screen);
    currentLoseConfirmationScreenIndex = 0;
}

// Whatever is not one of the two main limits counts as secondary, so a new prompt type would get
// the second chance offer unless it is added here.
bool FailMenu::IsAboutSecondaryLimit() const {
    return currentPromptType != PromptType::outOfTime && currentPromptType != PromptType::outOfCustomers;
}

const FailMenu::Cause& FailMenu::CurrentCause() const {
    switch (currentPromptType) {
        case PromptType::burned: return burned;
        case PromptType::trashed: return trashed;
        case PromptType::outOfTime: return outOfTime;
        case PromptType::outOfCustomers: return outOfCustomers;
        case PromptType::upsetCustomer: return upsetCustomer;
    }
    // Reached only by a value outside the enumeration, as each prompt type returns above.
    throw std::out_of_range("No such prompt type");
}

const FailMenu::Offer& FailMenu::CurrentOffer() const {
    if (IsAboutSecondaryLimit()) return secondChance;
    return currentPromptType == PromptType::outOfTime ? addTime : addCustomers;
}

// Price, ad kind and daily limit are chosen together. The kind must be one that
// `AdWatchCounts::RenewIfDayIsOver` clears, or its count would not start again with a new day.
FailMenu::Terms FailMenu::CurrentTerms() const {
    if (IsAboutSecondaryLimit()) return {priceRemote->SecondChance(), "SC", adRemote->ReviveAdLimit_SC()};
    if (currentPromptType == PromptType::outOfTime) return {priceRemote->AddTime(), "AT", adRemote->ReviveAdLimit_AT()};
    return {priceRemote->AddCustomers(), "AC", adRemote->ReviveAdLimit_AC()};
}

void FailMenu::Open(PromptType type) {
    // A popup that is already up keeps its cause, and with it the booster that it listens to.
    if (IsShown()) return;
    currentPromptType = type;
    // The price is read once and kept, so the amount shown is also the amount charged. The type
    // has to be set before this, because the terms, cause and offer are looked up by it.
    currentPrice = CurrentTerms().price;
    ChooseLoseConfirmations();
    // Must come before `ShowOffers`, which decides by these counts whether the ad is still on
    // offer.
    AdWatchCounts::RenewIfDayIsOver();

    headerText->SetTerm(CurrentCause().header);
    causeImage->SetSprite(CurrentCause().picture);
    ShowOffers();
    // A pack bought while the popup is open turns the price into a stock.
    CurrentBooster().OnCountChanged.Add(this, &FailMenu::BoosterCountChangedEventHandler);
    Open();
}

void FailMenu::ShowOffers() {
    const Offer& offer = CurrentOffer();
    promptText->SetTerm(offer.prompt);
    adPromptText->SetTerm(offer.adPrompt);
    boosterIcon->SetSprite(offer.booster->Icon());
    adIcon->SetSprite(offer.adIcon ? offer.adIcon : offer.booster->Icon());
    // Called directly to fill in the first figures, since no change of the count has been reported
    // yet.
    BoosterCountChangedEventHandler();

    // A locked booster would take the gems and do nothing.
    const bool hasBooster = !offer.booster->IsLocked(), hasAd = IsAdAvailable();
    boosterGroup->SetActive(hasBooster);
    adGroup->SetActive(hasAd);
    noOfferGroup->SetActive(!hasBooster && !hasAd);
}

void FailMenu::BoosterCountChangedEventHandler() {
    // With two in stock the count and the use label show, and with none the price does. Both
    // numbers are written each time, so either group is up to date when it appears.
    const int count = CurrentBooster().Count();
    boosterCountGroup->SetActive(count > 0);
    useBoosterButtonText->SetActive(count > 0);
    boosterPriceGroup->SetActive(count <= 0);
    boosterCountText->SetNumber(count);
    boosterPriceText->SetNumber(currentPrice);
}

void FailMenu::UseBoosterButtonClickedEventHandler() {
    // A click that arrives once the popup is dismissed does nothing, so one failure cannot spend a
    // second booster.
    if (!IsShown()) return;
    if (CurrentBooster().Count() > 0)
        ApplyBooster();
    else
        internalShoppingHelper->Purchase(currentPrice, [this] { OnPurchased(); }, "Fail");
}

void FailMenu::OnPurchased() {
    // The purchase becomes stock first, so that a bought booster and an owned one take the same
    // path through `ApplyBooster`, which refuses an empty stock.
    CurrentBooster().Add(1);
    ApplyBooster();
}

void FailMenu::ApplyBooster() {
    if (CurrentBooster().Count() <= 0) {
        engine::Log::Error("This function should not be called when there isn't any booster!");
        return;
    }
    // Comes first, so that the level continues with the popup gone and later changes of the count
    // no longer redraw it.
    Dismiss();
    CurrentBooster().Enable();  // the level hears this, and continues
    ReportRevive();
}

int FailMenu::RemainingAds() const {
    const Terms terms = CurrentTerms();
    return AdWatchCounts::Revive(terms.adKind).Left(terms.dailyAdLimit);
}

bool FailMenu::IsAdAvailable() const {
    // The level index counts from zero and the start level from one: a start level of 5 is met at
    // index 4.
    return videoAd->IsReady() && PlayerInfo::LevelIndex() + 1 >= adRemote->StartLevel() && RemainingAds() > 0;
}

void FailMenu::SendAdEvent(bool isFinished) const {
    AdEvent::SendAnalyticEvent("revive_" + CurrentTerms().adKind, isFinished, RemainingAds());
}

void FailMenu::ViewAdButtonClickedEventHandler() {
    if (!IsShown()) return;
    SendAdEvent(false);
    // This only starts the ad. The continue waits for `OnVideoAdShowEvent` to report a reward.
    videoAd->Show();
}

void FailMenu::OnVideoAdShowEvent(bool rewarded) {
    // Without a reward the popup stays open, and the player can still choose.
    if (!rewarded || !IsShown()) return;
    // Sent before the watch is counted, so the number of ads left that it reports does not yet
    // include this one.
    SendAdEvent(true);
    AdWatchCounts::Revive(CurrentTerms().adKind).Add();
    Dismiss();

    auto& level = LevelManager::Current();
    if (IsAboutSecondaryLimit())
        level.ContinueLevel();
    else if (currentPromptType == PromptType::outOfTime)
        level.AddTime_Ad();
    else
        level.AddCustomers_Ad();
    ReportRevive();
}

void FailMenu::Dismiss() {
    // The booster is found through the current prompt type, so the listener has to go before
    // another type is set. `Open` keeps to this by refusing to run while the popup is shown.
    CurrentBooster().OnCountChanged.RemoveAll(this);
    Close(true);
}

void FailMenu::Close() {
    // Its back action is still queued after a continue, and must not give up the level then.
    if (!IsShown()) return;
    Dismiss();
    ConfirmOrLose();
}

void FailMenu::ConfirmOrLose() {
    // An index past the end means that every screen has been confirmed, or that none applied, in
    // which case the level is lost at once.
    if (currentLoseConfirmationScreenIndex >= applicableLoseConfirmationScreens.size()) {
        LevelManager::Current().LevelLost(IsAboutSecondaryLimit());
        return;
    }
    auto& confirmation = *applicableLoseConfirmationScreens[currentLoseConfirmationScreenIndex];
    // One that is still on its way out would refuse to show.
    if (confirmation.Screen().IsShown()) confirmation.Screen().OnHidden();
    // Added for each showing and removed with the answer, so a screen that is shown twice still
    // answers once.
    confirmation.Closed.Add(this, &FailMenu::OnLoseConfirmationClosed);
    confirmation.Screen().Show();
}

void FailMenu::OnLoseConfirmationClosed(bool loseConfirmed) {
    applicableLoseConfirmationScreens.at(currentLoseConfirmationScreenIndex)->Closed.RemoveAll(this);
    // Declining the first screen goes back to the popup, where `Open` chooses the screens anew.
    // Declining a later one goes back a single screen. With two screens, confirm, decline,
    // confirm, confirm moves the index through 1, 0, 1 and 2, and the last of these loses the
    // level.
    if (!loseConfirmed && currentLoseConfirmationScreenIndex == 0) {
        Open(currentPromptType);
        return;
    }
    currentLoseConfirmationScreenIndex += loseConfirmed ? 1 : -1;
    ConfirmOrLose();
}
