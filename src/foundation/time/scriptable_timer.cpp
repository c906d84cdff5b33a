#include "foundation/time/scriptable_timer.hpp"

#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/storage/date_text.hpp"
#include "belko_assets/storage/prefs.hpp"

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

DateTime ScriptableTimer::StartTime() const {
    if (!IsStarted()) return DateTime::Now();
    if (!cachedStartTime) {
        // A start that cannot be read starts the timer again, and the new start is kept: left unreadable, it would be
        // now at every launch, and the timer would never run out.
        const auto stored = BelkoAssets::Utilities::ParseDate(PrefString(PreferenceKey()).Get());
        cachedStartTime = stored.value_or(DateTime::Now());
        if (!stored) PrefDate(PreferenceKey()).Set(*cachedStartTime);
    }
    // After the clock has been set back, it starts over rather than wait for its own start.
    if (*cachedStartTime > DateTime::Now()) PrefDate(PreferenceKey()).Set(cachedStartTime.emplace(DateTime::Now()));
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
    return IsStarted() ? float((DateTime::Now() - StartTime()).TotalSeconds()) : 0;
}

void ScriptableTimer::StartTimer(DateTime customStartTime, bool force) {
    if (force || !IsStarted()) SetStartTime(customStartTime);
}

void ScriptableTimer::SubtractTime(float seconds) {
    if (IsStarted()) SetStartTime(StartTime().AddSeconds(-seconds));
}

void ScriptableTimer::Clear() {
    PrefDate(PreferenceKey()).Delete();
    cachedStartTime.reset();
    cleared.Raise();
    BelkoAssets::Utilities::TypeBasedLogger::Log<ScriptableTimer>("Timer cleared");
}
