#include "foundation/time/scriptable_timer.hpp"

#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/storage/date_text.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/time/clock_reading.hpp"

using engine::DateTime;

namespace {
const engine::Registration<ScriptableTimer> registration;
}

void ScriptableTimer::Describe(engine::Schema& schema) {
    schema.Required("key", key);
    schema.Field("duration", duration);
}

const std::string& ScriptableTimer::PreferenceKey() const {
    if (preferenceKey.empty()) preferenceKey = key + "_timerStart";
    return preferenceKey;
}

bool ScriptableTimer::IsStarted() const {
    return BelkoAssets::PreferenceStore::Has(PreferenceKey());
}

const std::string& ScriptableTimer::ReachedKey() const {
    if (reachedKey.empty()) reachedKey = key + "_timerReached";
    return reachedKey;
}

DateTime ScriptableTimer::Clock() const {
    const DateTime now = DateTime::Now();
    if (!IsStarted()) return now;
    if (!cachedStartTime) {
        // A start that cannot be read starts the timer again, and the new start is kept: left unreadable, it would be
        // now at every launch, and the timer would never run out.
        const auto stored = BelkoAssets::Utilities::ParseDate(PrefString(PreferenceKey()).Get());
        cachedStartTime = stored.value_or(now);
        if (!stored) PrefDate(PreferenceKey()).Set(*cachedStartTime);
    }
    if (!reached) reached = PrefDate(ReachedKey()).Get();
    const ClockReading clock =
        ReadClock(*reached, cachedStartTime->AddSeconds(duration), engine::TimeSpan::FromSeconds(duration));
    if (clock.moveBack > engine::TimeSpan())
        PrefDate(PreferenceKey()).Set(cachedStartTime.emplace(*cachedStartTime - clock.moveBack));
    if (clock.reached != *reached) {
        reached = clock.reached;
        if (isReachedStored)
            FileBasedPrefs::Saving().Add(const_cast<ScriptableTimer*>(this), &ScriptableTimer::StoreReached);
        isReachedStored = false;
    }
    return clock.now;
}

void ScriptableTimer::StoreReached() {
    FileBasedPrefs::Saving().Remove(this, &ScriptableTimer::StoreReached);
    if (!isReachedStored && reached) PrefDate(ReachedKey()).Set(*reached);
    isReachedStored = true;
}

DateTime ScriptableTimer::StartTime() const {
    return StartTimeAt(Clock());
}

DateTime ScriptableTimer::StartTimeAt(DateTime now) const {
    if (!IsStarted()) return now;
    // A start that lies ahead of where it has run to is not one that it was given.
    if (*cachedStartTime > now) PrefDate(PreferenceKey()).Set(cachedStartTime.emplace(now));
    return *cachedStartTime;
}

DateTime ScriptableTimer::FinishTime() const {
    return IsStarted() ? StartTime().AddSeconds(duration) : DateTime::Now();
}

void ScriptableTimer::SetStartTime(DateTime value) {
    cachedStartTime = value;
    PrefDate(PreferenceKey()).Set(value);
    // A new start has run no way yet.
    PrefDate(ReachedKey()).Delete();
    reached.reset();
    isReachedStored = true;
}

float ScriptableTimer::Elapsed() const {
    if (!IsStarted()) return 0;
    const DateTime now = Clock();
    return float((now - StartTimeAt(now)).TotalSeconds());
}

void ScriptableTimer::StartTimer(DateTime customStartTime, bool force) {
    if (force || !IsStarted()) SetStartTime(customStartTime);
}

void ScriptableTimer::SubtractTime(float seconds) {
    if (IsStarted()) SetStartTime(StartTime().AddSeconds(-seconds));
}

void ScriptableTimer::Clear() {
    PrefDate(PreferenceKey()).Delete();
    PrefDate(ReachedKey()).Delete();
    cachedStartTime.reset();
    reached.reset();
    isReachedStored = true;
    cleared.Raise();
    BelkoAssets::Utilities::TypeBasedLogger::Log<ScriptableTimer>("Timer cleared");
}
