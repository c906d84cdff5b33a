/*
 * Displays the cupcake storage on the map's button and in its window, sums up a batch that fits
 * only in part, and unlocks the button. A shared base redraws on activation, on the game timer and
 * on three signals, and its derived classes replace single steps of that redraw. The views only
 * read the storage; the button's controller is what changes a state, the booster's lock.
 */
#include "gamedata/cupcakes/cupcake_views.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {
const engine::Registration<CupcakeButton, CupcakeWindow, CupcakeCollectingWindow, CupcakeButtonController> registration;
}

void CupcakeView::Describe(engine::Schema& schema) {
    schema.Required("mainMenuCupcake", mainMenuCupcake);
    schema.Required("countText", countText);
    schema.Required("timeText", timeText);
    schema.Required("collectLocalizedString", collectLocalizedString);
}

// One list for both subscribing and unsubscribing, so a signal added here is also removed on
// deactivation.
std::array<engine::Signal<>*, 3> CupcakeView::Changes() const {
    return {&mainMenuCupcake->Cupcake().OnCountChanged, &mainMenuCupcake->OnStorageUpgraded,
            &mainMenuCupcake->CoolDown().OnStarted};
}

void CupcakeView::OnActivate() {
    // The signals tell only of later changes, so the present state has to be drawn first.
    Refresh();
    // The signals tell when a cool-down starts but not when it ends. The timer's calls keep the
    // time running and bring in the collect text at the end.
    GameTimer::Register(this, &CupcakeView::Refresh);
    for (auto* change : Changes()) change->Add(this, &CupcakeView::Refresh);
}

void CupcakeView::OnDeactivate() {
    // Must undo all that OnActivate registered, or a hidden view would go on refreshing.
    GameTimer::UnRegister(this, &CupcakeView::Refresh);
    for (auto* change : Changes()) change->Remove(this, &CupcakeView::Refresh);
}

void CupcakeView::Refresh() {
    SetCountText();
    SetCollectableState();
    if (mainMenuCupcake->CoolDown().IsCoolingDown())
        timeText->SetText(mainMenuCupcake->CoolDown().GetText());
    else
        SetCollectText();
}

void CupcakeView::SetCountText() {
    countText->SetText(mainMenuCupcake->GetCountText());
}

void CupcakeView::SetCollectText() {
    timeText->SetTerm(collectLocalizedString);
}

void CupcakeButton::Describe(engine::Schema& schema) {
    // The base describes the fields that Refresh needs, so a derived Describe has to call it.
    CupcakeView::Describe(schema);
    schema.Required("collectableSign", collectableSign);
}

void CupcakeButton::SetCollectableState() {
    // Needs both a finished wait and free room; a full storage shows no sign even when a batch is
    // ready.
    collectableSign->SetActive(!mainMenuCupcake->CoolDown().IsCoolingDown() && !mainMenuCupcake->IsMax());
}

void CupcakeWindow::Describe(engine::Schema& schema) {
    CupcakeView::Describe(schema);
    schema.Required("collectButton", collectButton);
    schema.Required("roomText", roomText);
    schema.Required("upgradeButton", upgradeButton);
    schema.Required("priceText", priceText);
    schema.Required("upgradeDescription", upgradeDescription);
    schema.Required("upgradeDetails", upgradeDetails);
    schema.Required("fullyUpgradedSign", fullyUpgradedSign);
    schema.Required("storageText_Current", storageText_Current);
    schema.Required("storageText_AfterUpgrade", storageText_AfterUpgrade);
    schema.Required("upgradeStorageText", upgradeStorageText);
    schema.Required("fullyUpgradedStorageText", fullyUpgradedStorageText);
}

void CupcakeWindow::SetCountText() {
    // Here the text is a term with named parameters, so its values are filled in where the base
    // class would replace the whole text.
    countText->SetParameter("CurrentValue", mainMenuCupcake->Cupcake().Count());
    countText->SetParameter("MaxValue", mainMenuCupcake->StorageCapacity());
    roomText->SetParameter("Count", mainMenuCupcake->EmptySlots());
    // Hooked in here so that the upgrade part is redrawn with each Refresh, including the one that
    // follows an upgrade.
    SetStorageState();
}

void CupcakeWindow::SetCollectableState() {
    // Unlike the sign on the map, the button goes by the wait alone and stays usable when the
    // storage is full.
    collectButton->SetInteractable(!mainMenuCupcake->CoolDown().IsCoolingDown());
}

void CupcakeWindow::SetStorageState() {
    const bool canGrow = !mainMenuCupcake->IsMaxStorage();
    upgradeButton->Owner().SetActive(canGrow);
    upgradeDetails->SetActive(canGrow);
    fullyUpgradedSign->SetActive(!canGrow);
    upgradeDescription->SetTerm(canGrow ? upgradeStorageText : fullyUpgradedStorageText);
    priceText->SetNumber(mainMenuCupcake->StorageUpgradeCost());
    storageText_Current->SetNumber(mainMenuCupcake->StorageCapacity());
    // An upgrade is shown as room for one more batch: a capacity of 12 and a collectCount of 6
    // would read 12 and 18.
    storageText_AfterUpgrade->SetNumber(mainMenuCupcake->StorageCapacity() + MainMenuCupcake::collectCount);
}

void CupcakeCollectingWindow::Describe(engine::Schema& schema) {
    schema.Required("mainMenuCupcake", mainMenuCupcake);
    schema.Required("countText", countText);
    schema.Required("fillAmountImage", fillAmountImage);
    schema.Required("descriptionText", descriptionText);
    schema.Required("buttonText", buttonText);
}

// Read once per activation, with no signals, so the window shows the storage as it was when it
// opened.
void CupcakeCollectingWindow::OnActivate() {
    const int capacity = mainMenuCupcake->StorageCapacity(), emptySlots = mainMenuCupcake->EmptySlots();
    countText->SetText(mainMenuCupcake->GetCountText());
    // Both casts come before the division, because whole numbers would give 0 for any storage that
    // is not full. 3 of 12 gives 0.25. The capacity must not be zero.
    fillAmountImage->SetFillAmount(float(mainMenuCupcake->Cupcake().Count()) / float(capacity));
    descriptionText->SetParameter("CupcakeStorage", capacity);
    descriptionText->SetParameter("EmptySlots", emptySlots);
    buttonText->SetParameter("Value", emptySlots);
}

void CupcakeButtonController::Describe(engine::Schema& schema) {
    schema.Required("cupcake", cupcake);
    schema.Required("cupcakeButton", cupcakeButton);
}

void CupcakeButtonController::OnActivate() {
    // The lock is only ever lifted here, never set, so a booster that is already unlocked stays so
    // at a lower level. It comes before the next line, so the button appears in the same
    // activation.
    if (PlayerInfo::LevelIndex() >= cupcake->UnlockLevelIndex()) cupcake->SetIsLocked(false);
    cupcakeButton->SetActive(!cupcake->IsLocked());
}
