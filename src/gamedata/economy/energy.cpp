/*
 * Keeps a stock of energy points as one countdown and a spell of unlimited play as a second one.
 * Spending a point adds a recovery period to the first, so the count and the time to the next
 * point are both worked out from the seconds left, and no number has to be kept in step with them.
 * Spending, refilling and buying all ask about unlimited play before anything else. Refills are
 * paid through the gem helper, unlimited energy through the store.
 */
#include "gamedata/economy/energy.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/windows/notice.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "gamedata/remote/notification_record.hpp"

namespace {
const engine::Registration<Energy> registration;
}

Energy& Energy::Instance() {
    return engine::Assets::Load<Energy>("economy/energy");
}

void Energy::Describe(engine::Schema& schema) {
    schema.Required("recoveringTime", recoveringTime);
    schema.Required("unlimitedTime", unlimitedTime);
    schema.Required("energy_Remote", energy_Remote);
    schema.Required("notif_remote", notif_remote);
    schema.Required("noticeTextManager", noticeTextManager);
    schema.Required("internalShoppingHelper", internalShoppingHelper);
    // Optional, unlike its neighbours: `Product` checks it for null, and `BuyUnlimitedEnergy` uses
    // it only once a product was found.
    schema.Field("shoppingHelper", shoppingHelper);
    schema.Required("openEnergyWindowEvent", openEnergyWindowEvent);
    schema.Required("closeEnergyWindowEvent", closeEnergyWindowEvent);
    schema.Required("fullEnergyNotice", fullEnergyNotice);
    schema.Required("unlimitedEnergyNotice", unlimitedEnergyNotice);
    schema.Required("refillEnergyNotice", refillEnergyNotice);
    schema.Action("Refill", &Energy::Refill);
    schema.Action("BuyUnlimitedEnergy", &Energy::BuyUnlimitedEnergy);
}

int Energy::RecoveryMinutes() const {
    return std::max(energy_Remote->RecoveringTime(), 1);
}

int Energy::Count() const {
    // Rounds up, because a point that is partly recovered is still missing. With a period of 20
    // minutes (1200 s) and 1500 s left, (1500 + 1199) / 1200 gives 2 missing points and a count of
    // 3.
    const long seconds = long(recoveringTime.RemainingTime().TotalSeconds()), period = RecoveryMinutes() * 60L;
    return storageCapacity - int((seconds + period - 1) / period);
}

long Energy::SecondsToNextPoint() const {
    if (IsMax()) return 0;
    // The periods of the points after the next one are taken off the time left. In the same
    // example one later point remains, so 1500 - 1200 leaves 300 s.
    const long laterPoints = storageCapacity - Count() - 1;
    return long(recoveringTime.RemainingTime().TotalSeconds()) - laterPoints * RecoveryMinutes() * 60;
}

bool Energy::Use() {
    if (IsUnlimited()) return true;
    if (Count() == 0) {
        openEnergyWindowEvent->Raise();
        return false;
    }
    recoveringTime.Start(RecoveryMinutes());
    return true;
}

void Energy::Refill() {
    if (IsUnlimited()) return noticeTextManager->ShowNotice(unlimitedEnergyNotice.Translate());
    if (IsMax()) return noticeTextManager->ShowNotice(fullEnergyNotice.Translate());
    // Runs inside `Purchase`, before the gems are taken, and not at all when there are too few.
    const auto refill = [this] {
        recoveringTime.Finish();
        noticeTextManager->ShowNotice(refillEnergyNotice.Translate());
        closeEnergyWindowEvent->Raise();
    };
    internalShoppingHelper->Purchase(energy_Remote->RefillCost(), refill, "Energy");
}

const Monetization::Shopping::Product* Energy::Product() const {
    return shoppingHelper ? shoppingHelper->FindProductOfType("energy") : nullptr;
}

void Energy::BuyUnlimitedEnergy() {
    if (IsUnlimited()) return noticeTextManager->ShowNotice(unlimitedEnergyNotice.Translate());
    if (const auto* product = Product()) shoppingHelper->Purchase(*product);
}

void Energy::StartUnlimitedEnergy(int minutes) {
    // Spending is free during unlimited play and starts no recovery, so ending the countdown here
    // leaves the stock full for when that play runs out.
    if (recoveringTime.IsCoolingDown()) recoveringTime.Finish();
    unlimitedTime.Start(minutes);
}

void Energy::OfferNotification() {
    // The limit is in points: with 3 points of 20 minutes, at least 60 minutes must be left.
    // Multiplying as double keeps a large remote limit from overflowing an int.
    if (recoveringTime.RemainingTime().TotalMinutes() >= double(energy_Remote->NotifLimit()) * RecoveryMinutes())
        notif_remote->OptionalNotif_Add(this, &Energy::CalculateEnergyTime);
}

NotifInfoClass Energy::CalculateEnergyTime() {
    return {.tag = "energy", .date = (NotificationClockNow() + recoveringTime.RemainingTime()).AddSeconds(-5)};
}
