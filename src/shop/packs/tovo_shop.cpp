/*
 * Keeps two stored lists of pack keys, active and done, with an activation date for a pack while
 * it runs, and hands out the active pack of a kind. At start-up, once catalogue and level are
 * known, expired packs move to the done list, repeated keys are thinned out, and the character and
 * special kinds each get a new pack if they have none and one qualifies. A candidate must be
 * inside its catalogue window, have goods, not be done and satisfy the permissions; from then on
 * its own hours count.
 */
#include "shop/packs/tovo_shop.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "gamedata/progress/player_info.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "shop/packs/tovo_shop_permissions.hpp"

using engine::DateTime;
using engine::Log;
using Monetization::Shopping::ShoppingManager;

namespace {

const engine::Registration<TovoShop> registration;

constexpr std::string_view keySeparator = "_TK_";

PrefStringArray PackActives() {
    return PrefStringArray("tovoPackActive_string");
}

PrefStringArray PackDones() {
    return PrefStringArray("tovoPackDone_string");
}

// A pack without a stored date reads as activated 800 hours ago, so with a 48-hour run its end
// lies 752 hours in the past.
PrefDate ActivationDate(const std::string& packKey) {
    return PrefDate("tovoPackDate_string" + packKey, DateTime::Now().AddHours(-800));
}

bool Holds(const PrefStringArray& list, const std::string& packKey) {
    return std::ranges::count(list.Get(), packKey) > 0;
}

void Append(const PrefStringArray& list, const std::string& packKey) {
    std::vector<std::string> keys = list;
    keys.push_back(packKey);
    list.Set(keys);
}

void RemoveFirst(const PrefStringArray& list, const std::string& packKey) {
    std::vector<std::string> keys = list;
    if (const auto found = std::ranges::find(keys, packKey); found != keys.end()) keys.erase(found);
    list.Set(keys);
}

// Cuts at the first separator, so a product type must not contain it; a key without one comes back
// whole.
std::string TypeOf(const std::string& packKey) {
    return packKey.substr(0, packKey.find(keySeparator));
}

/// How long it runs once activated. Nothing when its "time" is no integer.
std::optional<int> HoursOf(const Product& product) {
    const std::string time = product.FindText("time");
    // A "time" text overrides the catalogue duration even when it is no integer;
    // `PackBrain_Activation` then passes the pack over.
    return time.empty() ? product.Duration() : ParseInteger(time);
}

}  // namespace

std::string TovoShop::PackKey_Create(const Product& product) {
    return fmt::format("{}{}{}", product.Type(), keySeparator, product.UniqueId());
}

const Product* TovoShop::PackInfoFind_Key(const std::string& packKey) {
    for (const Product& product : ShoppingManager::GetProductsOfType(TypeOf(packKey)))
        if (PackKey_Create(product) == packKey) return &product;
    return nullptr;
}

const Product* TovoShop::PackFind_Type(TovoShopEnum kind) {
    for (const std::string& packKey : PackActives().Get())
        if (TypeOf(packKey) == engine::EnumName(kind)) return PackInfoFind_Key(packKey);
    Log::Info(">>> PackFind_Type: NOT found {}", engine::EnumName(kind));
    return nullptr;
}

bool TovoShop::PackTime_Available(const Product& product) {
    const DateTime now = DateTime::Now(), start = product.StartDate(), end = start.AddHours(product.Duration());
    if (start > now)
        Log::Info(">>> packTime: startDate NOT reached");
    else if (end > now)
        Log::Info(">>> packTime: available");
    else
        Log::Info(">>> packTime: endDate PASSED {} {}", product.Type(), end.ToIso());
    // The start belongs to the window and the end does not: 2 hours from 10:00 are open at 10:00
    // and closed at 12:00.
    return start <= now && now < end;
}

DateTime TovoShop::PackActive_EndDate(const Product& product) {
    return ActivationDate(PackKey_Create(product)).Get().AddHours(HoursOf(product).value_or(0));
}

void TovoShop::PackActive_Add(const Product& product) {
    const std::string packKey = PackKey_Create(product);
    Log::Info(">>> PackActive_Add {}", packKey);
    Append(PackActives(), packKey);
    // A date already stored is kept, so adding the pack again does not restart its time.
    if (const PrefDate date = ActivationDate(packKey); !date.Exists()) date = DateTime::Now();
}

void TovoShop::PackActive_Remove(const std::string& packKey, bool isDone) {
    RemoveFirst(PackActives(), packKey);
    if (isDone && !Holds(PackDones(), packKey)) Append(PackDones(), packKey);
    ActivationDate(packKey).Delete();
}

void TovoShop::Describe(engine::Schema& schema) {
    schema.Required("tovoShopStat", tovoShopStat);
}

const Product* TovoShop::Offer_byType(TovoShopEnum kind) const {
    Log::Info(">>> OfferFind {} : start", engine::EnumName(kind));
    if (PackBrain_Activation(kind)) return PackFind_Type(kind);
    Log::Info(">>> {} Offer : NO package available", engine::EnumName(kind));
    return nullptr;
}

engine::Routine TovoShop::StartOnceLoaded() {
    // The record appears with its cache applied. Any earlier, a fetched pack would look gone, and be done for ever.
    // The level, too, is known only once the start scene has read the progress; until then it reads as the first.
    co_await engine::Until(
        [] { return ShoppingManager::ShoppingRemote() != nullptr && PlayerInfo::IsLevelIndexKnown(); });
    // Expired packs go first, since one still listed would keep its kind from getting a new pack.
    PackActives_RemoveExpired();
    ShoppingList_CheckDuplicate();
    PackBrain_Activation(TovoShopEnum::character);
    PackBrain_Activation(TovoShopEnum::special);
}

void TovoShop::PackActives_RemoveExpired() {
    // A future activation date is first pulled back to now, which gives the pack its full hours
    // again but no more.
    for (const std::string& packKey : PackActives().Get()) {
        // The clock may have been set back since.
        if (const PrefDate date = ActivationDate(packKey); date.Get() > DateTime::Now()) date = DateTime::Now();
        const Product* product = PackInfoFind_Key(packKey);
        if (product && PackActive_EndDate(*product) >= DateTime::Now()) continue;
        Log::Info(">>> Pack remove: {}  reason: {}", packKey, product ? "time finished" : "item NOT found");
        // A pack missing from the catalogue is marked done as well, and stays so if it returns.
        PackActive_Remove(packKey, true);
    }
}

void TovoShop::ShoppingList_CheckDuplicate() {
    for (const std::string& packKey : PackActives().Get()) {
        // Counted anew from the stored list on each pass, so the removals stop with one copy left.
        const auto count = std::ranges::count(PackActives().Get(), packKey);
        if (count < 2) continue;
        Log::Error(">>> ERROR : packKey is DUPLICATED --> {}  count:{}", packKey, count);
        RemoveFirst(PackActives(), packKey);
    }
}

bool TovoShop::PackBrain_Activation(TovoShopEnum kind) const {
    if (kind != TovoShopEnum::special && kind != TovoShopEnum::character) return false;
    const std::string type(engine::EnumName(kind));
    if (PackFind_Type(kind)) {
        Log::Info(">>> Pack brain type:{} ready ", type);
        return true;
    }

    const auto& products = ShoppingManager::GetProductsOfType(type);
    std::vector<const Product*> candidates;
    // The catalogue window limits activation, not running: a pack with a "time" of 24, activated
    // an hour before its window closes, still runs 24 hours.
    for (const Product& product : products)
        if (PackTime_Available(product) && HoursOf(product) && HasGoods(product)) candidates.push_back(&product);
    Log::Info(">>> PackActive was null. {} count: {}  availability count:{}  ", type, products.size(),
              candidates.size());

    for (const Product* candidate : candidates) {
        // Catalogue order decides: the first candidate that is neither done nor refused wins.
        if (Holds(PackDones(), PackKey_Create(*candidate)) || !tovoShopStat->Pack_CanActive(*candidate)) continue;
        PackActive_Add(*candidate);
        return true;
    }
    return false;
}
