/*
 * Turns game events into reports for the analytics services and builds the text terms that go with
 * them. While the app platform is up, LogEvent counts an event and sends it with the daily code
 * and the player's id; the design event goes out either way. TovoTermString builds a term and
 * ValueOf supplies its value from the saved counters, TovoSegment or the run's level results. The
 * daily count and its day are saved together, since the code is made from both.
 */
#include "foundation/analytics/tovo_analytic_events.hpp"

#include <cmath>

#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/firebase_manager.hpp"
#include "foundation/analytics/service_managers.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "platform/analytics.hpp"

using platform::Analytics;
using platform::OnlineService;

namespace {

constexpr std::string_view alphaNumeric = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Skips the ten digits, which leaves 52 letters: the lower case ones first, so index 0 is 'a'.
constexpr std::string_view alphabets = alphaNumeric.substr(10);
constexpr int playerIdLength = 5;
// Doubles as the saved default and as the mark that no id has been made yet.
constexpr const char* noPlayerId = "empty";

const PrefString tovoPlayerId{"tovoPlayerId", noPlayerId};
const PrefInt tovoFirebaseCount{"tovoFirebaseCount"};
/// The day that the count belongs to.
const PrefInt tovoFirebaseRD{"tovoFirebaseRD"};

struct GameplayResults {
    std::string letters;
};

// Dropped without a trace while the attribution service is not connected.
void AttributionEvent(std::string_view name) {
    if (TenjinManager::IsConnected()) Analytics().Report(OnlineService::Attribution, "event", name);
}

// The extra text matters only to CPC and II; the other terms ignore it, so callers may pass it
// with any of them.
std::string ValueOf(TovoTermEnum term, std::string_view moreInfo) {
    using enum TovoTermEnum;
    switch (term) {
        case GR: {
            const std::string& letters = engine::Slot<GameplayResults>().letters;
            // Before the first result of the run the term reads "_GR.N", so its value is not left
            // blank.
            return letters.empty() ? "N" : letters;
        }
        case PH: return fmt::to_string(engine::Calendar::Now().Hour());
        case RD: return fmt::to_string(TovoAnalyticEvents::RetuntionDay());
        case AO: return fmt::to_string(TovoSegment::AppOpenCount());
        case CPC:
        case II: return std::string(moreInfo);
        case TPC: return fmt::to_string(TovoSegment::GetSavedMoney());
        case SC: return fmt::to_string(TovoAnalyticEvents::ShopCount());
        case HV: return "2";
        case PC: return fmt::to_string(TovoSegment::PlayCount());
        case ID: return TovoAnalyticEvents::PlayerID();
        case FC: return TovoAnalyticEvents::FirebaseCount_String();
        case AW: return fmt::to_string(TovoSegment::GetSavedPref(SegmentEnum::adWatch));
    }
    return "Null";
}

}  // namespace

void TovoAnalyticEvents::LogEvent(std::string_view designName, std::string_view platformName,
                                  std::string_view extraInfo) {
    if (FirebaseManager::IsInitialized()) {
        // Must come before the event is sent, because the FC term reads the counter: the first
        // event of a day carries 1, not 0.
        FirebaseCount_Counter();
        Firebase_ExtraInfo(platformName, extraInfo);
    }
    Analytics().Report(OnlineService::GameAnalytics, "design", designName);
    // For the second time, when the platform is up. The dashboards are built on that.
    AttributionEvent(platformName);
}

void TovoAnalyticEvents::Firebase_ExtraInfo(std::string_view platformName, std::string_view extraInfo) {
    if (!FirebaseManager::IsInitialized()) return;
    // Both terms follow the caller's text. On day 0, after one counted event, "_XX.Empty" becomes
    // "_XX.Empty_FC.aa1_ID." and then the player's id.
    const std::string terms =
        std::string(extraInfo) + TovoTermString(TovoTermEnum::FC) + TovoTermString(TovoTermEnum::ID);
    Analytics().Report(OnlineService::App, "event", platformName, {{"term", terms}});
    AttributionEvent(platformName);
}

void TovoAnalyticEvents::Firebase_UserProperty(std::string_view key, std::string_view value) {
    if (FirebaseManager::IsInitialized())
        Analytics().Report(OnlineService::App, "property", key, {{"value", std::string(value)}});
}

void TovoAnalyticEvents::ProgressionEvent(ProgressionStatus status, std::string_view level) {
    Analytics().Report(OnlineService::GameAnalytics, "progression", level,
                       {{"status", std::string(engine::EnumName(status))}});
}

void TovoAnalyticEvents::ResourceEvent(std::string_view currency, int changeAmount, std::string_view changePlace) {
    // The sign goes into the flow and the size into the amount: -30 is a sink of 30, while 0
    // counts as a source. Widening to 64 bits before taking the absolute value matters for the
    // lowest int, whose positive counterpart does not fit in an int.
    Analytics().Report(OnlineService::GameAnalytics, "resource", currency,
                       {{"flow", changeAmount < 0 ? "sink" : "source"},
                        {"amount", std::abs(std::int64_t{changeAmount})},
                        {"itemType", std::string(changePlace)},
                        {"itemId", "events"}});
}

void TovoAnalyticEvents::AppMetrica_Event(std::string_view name) {
    Analytics().Report(OnlineService::Metrics, "event", name);
}

std::string TovoAnalyticEvents::TovoTermString(TovoTermEnum term, std::string_view moreInfo) {
    // At two in the afternoon PH gives "_PH.14".
    return fmt::format("_{}.{}", engine::EnumName(term), ValueOf(term, moreInfo));
}

std::string TovoAnalyticEvents::CombinePurchaseString(std::string_view purchaseString, double itemPrice,
                                                      std::string_view storeId) {
    using enum TovoTermEnum;
    const std::string price = fmt::to_string(itemPrice);
    std::string chain(purchaseString);
    // The list fixes the order of the terms in the chain. Only CPC is handed the price; the rest
    // get the store id, which II alone makes use of.
    for (const TovoTermEnum term : {GR, PH, RD, AO, CPC, TPC, SC, II, AW, FC, ID})
        chain += TovoTermString(term, term == CPC ? price : storeId);
    return chain;
}

void TovoAnalyticEvents::GameplayResult(bool isWin, bool isReviveOpen) {
    // A revive offer outranks the outcome, so it adds 'R' whether or not the level was won.
    engine::Slot<GameplayResults>().letters += isReviveOpen ? 'R' : isWin ? 'W' : 'L';
}

void TovoAnalyticEvents::GameplayResult(const char* result) {
    std::string& letters = engine::Slot<GameplayResults>().letters;
    // The dot goes in front of the word and only if something is there already: "WL" and "Skip"
    // give "WL.Skip". A letter added later follows with no dot.
    letters += fmt::format("{}{}", letters.empty() ? "" : ".", result);
}

void TovoAnalyticEvents::PlayCount(int amount) {
    // A sum beyond the range of int stops at the limit, so the saved count cannot wrap round to a
    // negative one.
    TovoSegment::SetPlayCount(engine::AddSaturated(TovoSegment::PlayCount(), amount));
}

std::string TovoAnalyticEvents::PlayerID() {
    // A loop rather than a single check, because "empty" itself has five characters from the same
    // alphabet. If it is ever drawn, the id would read as missing, so another is drawn.
    while (tovoPlayerId.Get() == noPlayerId) {
        std::string id;
        for (int i = 0; i < playerIdLength; ++i) id += engine::Random::Pick(alphaNumeric);
        tovoPlayerId = id;
    }
    return tovoPlayerId;
}

int TovoAnalyticEvents::RetuntionDay() {
    // Counting from midnight makes the day change with the date, not 24 hours after the first
    // start: a first start at 23:00 is on day 1 by 01:00 that night.
    const engine::DateTime firstMidnight = engine::Calendar::LocalOf(TovoSegment::FirstOpenDate()).Date();
    return (engine::Calendar::Now() - firstMidnight).Days();
}

int TovoAnalyticEvents::ShopCount() {
    return TovoSegment::GetSavedPref(SegmentEnum::shopping);
}

std::string TovoAnalyticEvents::IntToAlphaNumeric(int amount, int retuntionDay) {
    constexpr int base = alphabets.size();
    // Two letters in base 52 cover the days 0 to 2703; anything outside, or a negative amount,
    // gives "null" instead of an index past the alphabet. Day 60 with 7 events is 1 * 52 + 8, so
    // "bi7".
    if (amount < 0 || retuntionDay < 0 || retuntionDay >= base * base) return "null";
    return fmt::format("{}{}{}", alphabets[retuntionDay / base], alphabets[retuntionDay % base], amount);
}

std::string TovoAnalyticEvents::FirebaseCount_String() {
    return IntToAlphaNumeric(tovoFirebaseCount, tovoFirebaseRD);
}

float TovoAnalyticEvents::Round(float value) {
    // Always downwards: 4.999 becomes 4.99, and a negative value moves away from zero.
    return std::floor(value * 100) / 100;
}

void TovoAnalyticEvents::FirebaseCount_Counter() {
    // Any change of day starts the count again, also a step back after the clock was changed. The
    // day is saved with it, so a restart on the same day carries on counting.
    if (const int today = RetuntionDay(); today != tovoFirebaseRD) {
        tovoFirebaseRD = today;
        tovoFirebaseCount = 0;
    }
    ++tovoFirebaseCount;
}
