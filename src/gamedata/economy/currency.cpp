/*
 * Holds a named amount in the save store and passes every change made by Add, Sub or SetCount
 * through Store, which reports it, saves it and then announces it if asked.
 */
#include "gamedata/economy/currency.hpp"

#include <climits>

#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<Currency> registration;

/// Amounts come from remote records too, and a huge one must not wrap round into a debt.
int Saturated(long value) {
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

}  // namespace

void Currency::Describe(engine::Schema& schema) {
    schema.Required("name", saveName);
    schema.Field("type", type);
    schema.Field("defaultCount", defaultCount);
    schema.Action("Raise", &Currency::Raise);
}

int Currency::Count() const {
    return FileBasedPrefs::GetInt(saveName + "Count", defaultCount);
}

void Currency::Add(int value, bool raise) {
    // Only coins gained through Add raise the lifetime total; spending and SetCount leave it
    // alone.
    if (value > 0 && type == CurrencyType::Coin)
        PlayerInfo::SetLifetimeCoin(Saturated(long(PlayerInfo::LifetimeCoin()) + value));
    Store(long(Count()) + value, raise);
}

void Currency::Sub(int value) {
    Store(long(Count()) - value, true);
}

void Currency::Store(long value, bool raise) {
    const std::string_view name = engine::EnumName(type);
    const bool isMoney = type == CurrencyType::Gem || type == CurrencyType::Coin;
    // The report must precede the save, since the change is measured against the stored count:
    // from 100 to 70 it is -30, but after saving it would be 0.
    TovoAnalyticEvents::ResourceEvent(name, Saturated(value - Count()), isMoney ? name : "Booster");
    FileBasedPrefs::SetInt(saveName + "Count", Saturated(value));
    if (raise) Raise();
}
