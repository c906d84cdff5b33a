/*
 * Settles which single offer runs now, how long it has left and when it gives way to the next. The
 * choice is made lazily and cached, so the methods that move a chain on reload it before they read
 * the new offer's duration or raise the end event. `Advance` drives the early and level chains by
 * their saved end times, while a custom offer's end comes from its catalogue start date. Purchases
 * arrive separately and may close the running offer before its time.
 */
#include "shop/offers/special_offer_info.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/map_records.hpp"

using engine::DateTime;

namespace {
const engine::Registration<SpecialOfferInfo> registration;
}

SpecialOfferInfo& SpecialOfferInfo::Instance() {
    return engine::Assets::Load<SpecialOfferInfo>("shop/offers");
}

void SpecialOfferInfo::Describe(engine::Schema& schema) {
    schema.Required("earlyPackageInfo", earlyPackageInfo);
    schema.Required("levelPackageInfo", levelPackageInfo);
    schema.Required("customerList_purchasable", customerList_purchasable);
    schema.Required("onSpecialOfferEnded", onSpecialOfferEnded);
    schema.Required("remote_mainInfo", remote_mainInfo);
    schema.Required("defaultTopTitleString", defaultTopTitleString);
}

// Custom is the fallback and is chosen even when no custom product is on sale, so the type alone
// does not prove that there is an offer.
SpecialOfferInfo::PackageType SpecialOfferInfo::Type() const {
    if (!type)
        type = earlyPackageInfo->IsAvailable()   ? PackageType::Early
               : levelPackageInfo->IsAvailable() ? PackageType::Level
                                                 : PackageType::Custom;
    return *type;
}

// The flag is set before the lookup, so a null answer is cached too and the catalogue is not
// searched again until a reload.
const Product* SpecialOfferInfo::SpecialOffer() const {
    if (std::exchange(isSpecialOfferLoaded, true)) return specialOffer;
    if (Type() == PackageType::Level)
        specialOffer = levelPackageInfo->CurrentLevelItem();
    else if (Type() == PackageType::Custom)
        specialOffer = FirstOnSale("custom");
    else if (const Product* early = earlyPackageInfo->CurrentProduct())
        specialOffer = early;  // in a gap of the numbers, the one before stays
    return specialOffer;
}

// The old pointer stays, because `SpecialOffer` falls back on it in a gap of the early numbers.
void SpecialOfferInfo::ReloadSpecialOffer() {
    type.reset();
    isSpecialOfferLoaded = false;
}

// Either threshold is enough. The level index is zero-based and the configured level one-based: a
// start level of 5 is met at index 4.
bool SpecialOfferInfo::IsOfferAvailable() const {
    return TovoSegment::AppOpenCount() >= remote_mainInfo->SpecialAppOpen() ||
           PlayerInfo::LevelIndex() + 1 >= remote_mainInfo->SpecialStartLevel();
}

// Below zero when there is nothing to count: an early offer for a player not yet admitted fails
// all three tests and gets -1 second, which `IsCountingDown` takes as over.
engine::TimeSpan SpecialOfferInfo::RemainingTime() const {
    const DateTime now = DateTime::Now();
    if (Type() == PackageType::Level) return levelPackageInfo->endTime.Get() - now;
    if (Type() == PackageType::Early && IsOfferAvailable()) return earlyPackageInfo->endTime.Get() - now;
    if (const Product* offer = SpecialOffer(); Type() == PackageType::Custom && offer)
        return offer->StartDate().AddHours(offer->Duration()) - now;
    return engine::TimeSpan::FromSeconds(-1);
}

bool SpecialOfferInfo::IsPurchased() const {
    return SpecialOffer() && SpecialOffer()->UniqueId() == purchasedUniqueId.Get();
}

bool SpecialOfferInfo::IsButtonAvailable() const {
    return SpecialOffer() && IsOfferAvailable() && (levelPackageInfo->IsAvailable() || !IsPurchased()) &&
           IsCountingDown();
}

bool SpecialOfferInfo::CanShowWindow() const {
    return !MapTutorialState::Current().isRunning && IsButtonAvailable();
}

engine::Term SpecialOfferInfo::TopTitleText() const {
    const engine::Term own = SpecialOffer() ? TextOf(*SpecialOffer(), "topTitle") : engine::Term();
    return own ? own : defaultTopTitleString;
}

void SpecialOfferInfo::Advance() {
    ReloadSpecialOffer();
    if (levelPackageInfo->IsNewPackageLevel()) StartLevelTime();
    if (!IsOfferAvailable()) return;

    // A clock that has been set back must not keep one offer up, and all the later ones waiting.
    if (Type() != PackageType::Custom && SpecialOffer()) {
        const auto& endTime = Type() == PackageType::Early ? earlyPackageInfo->endTime : levelPackageInfo->endTime;
        // The end may lie at most one full duration ahead: for a 24-hour offer, an end 30 hours
        // away is cut back to 24.
        if (endTime.Get() > EndIfStartedNow()) endTime = EndIfStartedNow();
    }

    // The first early offer starts here too, as if one before it had ended.
    if (Type() == PackageType::Early && !IsCountingDown()) OnEarlyTimeEnded();
    // A hand-over above has dropped the cached type, so a level offer that follows the last early
    // one is started in this same pass.
    if (Type() != PackageType::Level) return;
    if (!levelPackageInfo->isStarted.Get())
        StartLevelTime();
    else if (!IsCountingDown())
        OnLevelTimeEnded();
}

// With no offer this is the present moment, which counts as run out.
DateTime SpecialOfferInfo::EndIfStartedNow() const {
    return DateTime::Now().AddHours(SpecialOffer() ? SpecialOffer()->Duration() : 0);
}

void SpecialOfferInfo::OnEarlyTimeEnded() {
    // The number moves first, so that the reload finds the next offer and the end time is built
    // from its duration.
    ++earlyPackageInfo->CurrentEarlyPackage();
    ReloadSpecialOffer();
    earlyPackageInfo->endTime = EndIfStartedNow();
    shownOnce = false;
    onSpecialOfferEnded->Raise();
}

void SpecialOfferInfo::StartLevelTime() {
    ReloadSpecialOffer();
    levelPackageInfo->endTime = EndIfStartedNow();
    levelPackageInfo->isStarted = true;
    shownOnce = false;
}

void SpecialOfferInfo::OnLevelTimeEnded() {
    levelPackageInfo->isStarted = false;
    levelPackageInfo->finishedLevelIndex = levelPackageInfo->LevelIndex();
    ReloadSpecialOffer();
    onSpecialOfferEnded->Raise();
}

void SpecialOfferInfo::OnPurchased(const Product& product) {
    // Read before the purchase is recorded, because the records below can change which kind is
    // available.
    const PackageType running = Type();
    bool closesRunningOffer = false;
    if (product.Type() == "custom") {
        purchasedUniqueId = product.UniqueId();
        closesRunningOffer = running == PackageType::Custom && IsPurchased();
    } else if (product.Type() == "level") {
        const int level = ::LevelPackageInfo::LevelIndexOf(product).value_or(0);
        // The higher mark wins. With 4 finished and an offer at 9 running, buying a leftover offer
        // of 4 leaves 4 < 9 and the countdown goes on; buying the one at 9 ends it.
        levelPackageInfo->finishedLevelIndex = std::max(levelPackageInfo->finishedLevelIndex.Get(), level);
        if (!levelPackageInfo->IsAvailable()) levelPackageInfo->isStarted = false;
        closesRunningOffer = running == PackageType::Level && !levelPackageInfo->IsAvailable();
    } else {
        earlyPackageInfo->isPurchased = true;
        closesRunningOffer = running == PackageType::Early;
    }
    if (!closesRunningOffer) return;

    ReloadSpecialOffer();
    levelPackageInfo->isStarted = false;
    onSpecialOfferEnded->Raise();
}

const CustomerDatabase::CustomerPack* SpecialOfferInfo::CharacterOf(const Product& product) const {
    const Item* item = FindItem(product, CurrencyType::Character);
    // Only a product made up of that single character qualifies; a bundle with anything else gives
    // null.
    return item && product.Items().size() == 1 ? customerList_purchasable->FindCustomer(item->info) : nullptr;
}

bool SpecialOfferInfo::CharacterOffer_Purchasable(const std::string& customerName) const {
    const auto* pack = customerList_purchasable->FindCustomer(customerName);
    return pack && !pack->IsAvailable();
}

void SpecialOfferInfo::Character_Purchased(const Item& item) {
    if (const auto* pack = customerList_purchasable->FindCustomer(item.info)) pack->Purchased();
}
