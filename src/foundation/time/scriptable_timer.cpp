/*
 * Keeps a timer running across launches by storing only its start; elapsed, remaining and finish
 * times are worked out from that start, the duration and the present moment. The timer counts as
 * started exactly while its preference exists. The first read of the start checks the stored text
 * and caches the outcome. Setting or clearing the start changes cache and preference together,
 * since a cached value is not checked against the preference again.
 */
#include "foundation/time/scriptable_timer.hpp"

#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/storage/date_text.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "foundation/time/game_clock.hpp"

using engine::DateTime;

namespace {
const engine::Registration<ScriptableTimer> registration;
}

void ScriptableTimer::Describe(engine::Schema& schema) {
    schema.Required("key", key);
    schema.Field("duration", duration);
}

const std::string& ScriptableTimer::PreferenceKey() const {
    // Built once and then kept, so a key that changed later would not reach the stored name.
    if (preferenceKey.empty()) preferenceKey = key + "_timerStart";
    return preferenceKey;
}

bool ScriptableTimer::IsStarted() const {
    return BelkoAssets::PreferenceStore::Has(PreferenceKey());
}

DateTime ScriptableTimer::StartTime() const {
    const DateTime now = DateTime::Now();
    if (!IsStarted()) return now;
    if (!cachedStartTime) {
        // A start that cannot be read, or that play cannot have written, is replaced, and the new start is kept: left
        // as it is, it would be now at every launch, and the timer would never run out.
        const auto stored = BelkoAssets::Utilities::ParseDate(PrefString(PreferenceKey()).Get());
        const bool isPlayed = stored && IsPlayedMoment(*stored);
        if (isPlayed) {
            cachedStartTime = *stored;
        } else {
            const auto fallback = fallbackStart ? fallbackStart() : std::nullopt;
            cachedStartTime = fallback && IsPlayedMoment(*fallback) ? *fallback : now;
            PrefDate(PreferenceKey()).Set(*cachedStartTime);
        }
    }
    return *cachedStartTime;
}

DateTime ScriptableTimer::FinishTime() const {
    return IsStarted() ? StartTime().AddSeconds(duration) : DateTime::Now();
}

void ScriptableTimer::SetStartTime(DateTime value) {
    cachedStartTime = value;
    PrefDate(PreferenceKey()).Set(value);
}

float ScriptableTimer::Elapsed() const {
    if (!IsStarted()) return 0;
    return float((DateTime::Now() - StartTime()).TotalSeconds());
}

void ScriptableTimer::StartTimer(DateTime customStartTime, bool force) {
    if (force || !IsStarted()) SetStartTime(customStartTime);
}

void ScriptableTimer::SubtractTime(float seconds) {
    // Moving the start back makes more time count as elapsed: 30 seconds off a start at 12:00:00
    // give 11:59:30.
    if (IsStarted()) SetStartTime(StartTime().AddSeconds(-seconds));
}

void ScriptableTimer::Clear() {
    PrefDate(PreferenceKey()).Delete();
    cachedStartTime.reset();
    // Raised once preference and cache are gone, so a listener finds the timer not started and may
    // start it again.
    cleared.Raise();
    BelkoAssets::Utilities::TypeBasedLogger::Log<ScriptableTimer>("Timer cleared");
}
