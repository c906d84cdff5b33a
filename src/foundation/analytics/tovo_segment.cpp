/*
 * Keeps the lifetime counters in saved preferences and reports the bands that players fall into. A
 * start of the game is counted and reported by a routine on the instance, either from the first
 * frame or from an outside call to StartEvents. SegmentControll raises a segment's counter, sends
 * its band as a user property and passes the price on to the money total. The getters read the
 * same preferences, which is where the event terms take their values from.
 */
#include "foundation/analytics/tovo_segment.hpp"

#include <cmath>

#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"

namespace {

const engine::Registration<TovoSegment> registration;

const PrefInt appOpenCount{"appOpenCount"};
const PrefInt playCount{"playCount"};
const PrefFloat moneySpent{"money_segment"};

PrefDate FirstOpen() {
    // The default is worked out at each call, so without a saved date the first start stays 500
    // days behind the present.
    return PrefDate("firstOpen_date", engine::DateTime::Now().AddDays(-500));
}

PrefInt CounterOf(SegmentEnum segment) {
    // The enum's name is part of the saved key, as in "shopping_segment", so renaming a value
    // would lose its players' counts.
    return PrefInt(fmt::format("{}_segment", engine::EnumName(segment)));
}

/// 1, and 1 more for each threshold that the value has reached.
int Band(float value, std::initializer_list<float> thresholds) {
    int band = 1;
    // Each comparison adds 0 or 1: a value of 12 against 5, 10 and 100 gives 1 + 1 + 1 + 0 = 3. A
    // value equal to a threshold has reached it.
    for (const float threshold : thresholds) band += value >= threshold;
    return band;
}

}  // namespace

void TovoSegment::Describe(engine::Schema& schema) {
    schema.Field("outsideStart", outsideStart);
}

void TovoSegment::OnFirstFrame() {
    if (!outsideStart) StartEvents();
}

void TovoSegment::StartEvents(std::string extraInfo) {
    // The routine runs on the instance, so without one the start is neither counted nor reported.
    if (TovoSegment* segment = Instance()) segment->StartRoutine(SendStartEvent(std::move(extraInfo)));
}

engine::Routine TovoSegment::SendStartEvent(std::string extraInfo) {
    using enum TovoTermEnum;
    co_await engine::Seconds(1);

    // Raised before the check below, so that the very first start reads 1, and before the AO term,
    // which then includes this start.
    ++appOpenCount;
    const bool isFirst = appOpenCount == 1;
    // Kept once written, even by a setup or a restored save before this first start: the moments that play wrote
    // after it must not read as older than the game. One that lies ahead is read as missing.
    if (!FirstOpen().Exists()) FirstOpen() = engine::DateTime::Now();

    // The first start leaves these three out; the hour is added to both kinds of event.
    if (!isFirst)
        for (const TovoTermEnum term : {AO, PC, RD}) extraInfo += TovoAnalyticEvents::TovoTermString(term);
    const std::string_view name = isFirst ? "appOpen_first" : "appOpen_again";
    TovoAnalyticEvents::LogEvent(name, name, extraInfo + TovoAnalyticEvents::TovoTermString(PH));
}

void TovoSegment::SegmentControll(SegmentEnum segment, float price) {
    ++CounterOf(segment);
    const int count = GetSavedPref(segment);
    // A count of 12 is in band 3 and is sent as ".AAA.".
    const std::string value = SegmentValueCreator(Band(float(count), {5, 10, 100}));
    TovoAnalyticEvents::Firebase_UserProperty(engine::EnumName(segment), value);
    PriceProperty(price);
    engine::Log::Info("{}  count: {}  propertyValue: {}", engine::EnumName(segment), count, value);
}

void TovoSegment::PriceProperty(float price) {
    // Free actions leave the total alone and send no money property.
    if (price == 0) return;
    moneySpent = TovoAnalyticEvents::Round(moneySpent + price);
    // The band follows the new total, not this price: 45 spent before and 10 now make 55, which is
    // band 3.
    Segment_Optional("money", Band(moneySpent, {10, 50, 100}));
}

void TovoSegment::Segment_language(std::string_view languageName) {
    TovoAnalyticEvents::Firebase_UserProperty("language", languageName);
}

void TovoSegment::Segment_Optional(std::string_view segmentName, int countA) {
    TovoAnalyticEvents::Firebase_UserProperty(segmentName, SegmentValueCreator(countA));
}

std::string TovoSegment::SegmentValueCreator(int countA) {
    // A negative count is raised to 0 and gives "..", since as a string length it would turn into
    // a huge unsigned number.
    return '.' + std::string(std::max(countA, 0), 'A') + '.';
}

int TovoSegment::GetSavedPref(SegmentEnum segment) {
    return CounterOf(segment);
}

float TovoSegment::GetSavedMoney() {
    return moneySpent;
}

int TovoSegment::AppOpenCount() {
    return appOpenCount;
}

int TovoSegment::PlayCount() {
    return playCount;
}

void TovoSegment::SetPlayCount(int count) {
    playCount = count;
}

engine::DateTime TovoSegment::FirstOpenDate() {
    // One ahead of the game's time is damaged, and read as a missing one is.
    const engine::DateTime stored = FirstOpen();
    return stored <= engine::DateTime::Now() ? stored : engine::DateTime::Now().AddDays(-500);
}
