/*
 * Lets the player collect cupcakes in batches, with a pause after each batch, into a storage that
 * can be enlarged for gems. Collect chooses between a notice, a full batch and a window, while
 * CollectRemainder skips that choice; both take cupcakes through TakeBatch, which adds them and
 * starts the pause. The count lives in the cupcake currency and the capacity in a saved number of
 * its own, so room is worked out afresh at each call.
 */
#include "gamedata/cupcakes/main_menu_cupcake.hpp"

#include <climits>

#include "belko_assets/events/game_event.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/windows/notice.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/remote/economy_records.hpp"

namespace {

const engine::Registration<MainMenuCupcake> registration;

const SavedInt storageCapacity{"CupcakeStorageCapacity", MainMenuCupcake::defaultStorageCapacity};

}  // namespace

void MainMenuCupcake::Describe(engine::Schema& schema) {
    schema.Required("cupcake", cupcake);
    schema.Required("coolDown", coolDown);
    schema.Required("noticeTextManager", noticeTextManager);
    schema.Required("cupcake_Remote", cupcake_Remote);
    schema.Required("internalShoppingHelper", internalShoppingHelper);
    schema.Required("openCollectingWindowEvent", openCollectingWindowEvent);
    schema.Required("cupcakeStorageLimitNotice", cupcakeStorageLimitNotice);
    schema.Action("Collect", &MainMenuCupcake::Collect);
    schema.Action("CollectRemainder", &MainMenuCupcake::CollectRemainder);
    schema.Action("FillStorage", &MainMenuCupcake::FillStorage);
    schema.Action("AddCupcake", &MainMenuCupcake::AddCupcake);
    schema.Action("UpgradeStorage", &MainMenuCupcake::UpgradeStorage);
}

int MainMenuCupcake::StorageCapacity() const {
    return storageCapacity;
}

void MainMenuCupcake::SetStorageCapacity(int capacity) {
    storageCapacity = capacity;
}

int MainMenuCupcake::EmptySlots() const {
    // AddCupcake has no upper limit, so the count may exceed the capacity: 17 of 15 gives 0 here
    // and not -2, which IsMax needs because it tests for exactly zero.
    return std::max(StorageCapacity() - cupcake->Count(), 0);
}

bool MainMenuCupcake::IsMaxStorage() const {
    return StorageCapacity() >= cupcake_Remote->MaxStorageCapacity();
}

std::string MainMenuCupcake::GetCountText() const {
    return fmt::format("{}/{}", cupcake->Count(), StorageCapacity());
}

void MainMenuCupcake::Collect() {
    if (coolDown.IsCoolingDown()) return;
    // Full has to be tested first, or a full storage would open the window. At 12 of 15 only 3
    // slots are left for a batch of 5, so the window opens.
    if (IsMax())
        noticeTextManager->ShowNotice(cupcakeStorageLimitNotice.Translate());
    else if (EmptySlots() >= collectCount)
        TakeBatch();
    else
        openCollectingWindowEvent->Raise();
}

void MainMenuCupcake::CollectRemainder() {
    if (!coolDown.IsCoolingDown() && !IsMax()) TakeBatch();
}

void MainMenuCupcake::TakeBatch() {
    AddCupcake(std::min(collectCount, EmptySlots()));
    coolDown.Start(cupcake_Remote->CupcakeCoolDown());
}

void MainMenuCupcake::FillStorage() {
    // This sets the count rather than adding to it, so an overfilled storage drops to its
    // capacity: 18 of 15 becomes 15.
    cupcake->SetCount(StorageCapacity());
}

void MainMenuCupcake::AddCupcake(int count) {
    cupcake->Add(count);
}

int MainMenuCupcake::StorageUpgradeCost() const {
    // Upgrades so far, rounded up to whole steps: 15 gives 0, 25 gives 2, and 22 also gives 2. A
    // capacity below the default counts as none.
    const double bought = std::max(std::ceil((StorageCapacity() - defaultStorageCapacity) / double(collectCount)), 0.0);
    // With a base of 100 and an addition of 20, the first three upgrades cost 100, 220 and 360.
    const double cost = cupcake_Remote->BaseStorageUpgradeCost() * (bought + 1) +
                        cupcake_Remote->AdditionalStorageUpgradeCost() * bought * (bought + 1) / 2;
    // The clamp comes before the cast, as converting a double beyond the range of int is
    // undefined.
    return int(std::clamp<double>(cost, 0, INT_MAX));
}

void MainMenuCupcake::UpgradeStorage() {
    if (IsMaxStorage()) return;
    const auto enlarge = [this] {
        // The capacity grows before the signal, so that listeners read the new one.
        storageCapacity += collectCount;
        OnStorageUpgraded.Raise();
    };
    internalShoppingHelper->Purchase(StorageUpgradeCost(), enlarge, "Cupcake");
}
