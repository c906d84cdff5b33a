/*
 * Moves the player between worlds and shows how near the next one is. Gate, window and button
 * share one measure: the player's total of keys against the shown world's number times
 * LevelList::count. The button checks it and then calls EnterWorld, which records the new world
 * and loads the map scene. The gate and the window only read that state and display it.
 */
#include "meta/worlds/world_button.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<WorldButton, WorldGate, NewWorldWindow> registration;

int ShownWorld() {
    return CurrentWorld::Instance().CurrentWorldNumber();
}

// Both numbers are totals over the worlds so far. If a world had 10 levels, 23 keys in world 3
// would read "23/30".
std::string KeyCardsText() {
    return fmt::format("{}/{}", PlayerInfo::Instance().AllKeys(), ShownWorld() * LevelList::count);
}

void SendAnalyticEvent(int openedWorld) {
    const CurrencyProvider& currencies = CurrencyProvider::Instance();
    TovoAnalyticEvents::Firebase_ExtraInfo(
        "worldOpen", fmt::format("_WN.{}_RAG.{}_RAC.{}", openedWorld, currencies.GetCurrency(CurrencyType::Gem).Count(),
                                 currencies.GetCurrency(CurrencyType::Coin).Count()));
}

}  // namespace

bool IsWorldPlayedThrough(int worldNumber) {
    return PlayerInfo::Instance().AllKeys() >= worldNumber * LevelList::count;
}

// Does not check the keys itself: a caller that passes the world after the last unlocked one must
// have done so, as GoNextWorld does.
void EnterWorld(int worldNumber) {
    CurrentWorld& world = CurrentWorld::Instance();
    // Holds just once for each world, since the last unlocked number then moves up. Later visits
    // skip the unlocking and the analytics event.
    if (worldNumber == world.LastUnlockedWorld() + 1) {
        world.SetLastUnlockedWorld(worldNumber);
        LevelUnlocker::Instance().UnlockLevels();
        SendAnalyticEvent(worldNumber);
    }
    // Set before the scene loads, because the gate and the key card texts take the shown world
    // from here.
    world.SetCurrentWorldNumber(worldNumber);
    LoadingManager::LoadScene(GameScene::World);
}

void WorldButton::Describe(engine::Schema& schema) {
    schema.Required("openNewWindowEvent", openNewWindowEvent);
    schema.Required("goNextTutorialEvent", goNextTutorialEvent);
    schema.Action("GoNextWorld", &WorldButton::GoNextWorld);
    schema.Action("GoPreviousWorld", &WorldButton::GoPreviousWorld);
}

void WorldButton::GoNextWorld() {
    const int shown = ShownWorld();
    // Comes before the key check, so the last world neither opens the window nor leads on to a
    // world that does not exist.
    if (shown >= CurrentWorld::WORLD_COUNT) return;
    if (!IsWorldPlayedThrough(shown)) return openNewWindowEvent->Raise();
    goNextTutorialEvent->Raise();
    EnterWorld(shown + 1);
}

void WorldButton::GoPreviousWorld() {
    if (ShownWorld() > 1) EnterWorld(ShownWorld() - 1);
}

void WorldGate::Describe(engine::Schema& schema) {
    schema.Required("doors", doors);
    schema.Required("openEffect", openEffect);
    schema.Required("keyCardsText", keyCardsText);
}

// The gate is set once, on the first frame; keys gained after that do not change it until this
// runs again.
void WorldGate::OnFirstFrame() {
    const bool isOpen = IsWorldPlayedThrough(ShownWorld());
    doors->SetActive(!isOpen);
    openEffect->SetActive(isOpen);
    keyCardsText->Owner().Parent()->SetActive(!isOpen);
    keyCardsText->SetText(KeyCardsText());
}

void NewWorldWindow::Describe(engine::Schema& schema) {
    schema.Required("keyCardCountText", keyCardCountText);
    schema.Required("buttonText", buttonText);
    schema.Required("progressFill", progressFill);
    schema.Required("findString", findString);
    schema.Required("unlockString", unlockString);
    schema.Required("findKeyCardEvent", findKeyCardEvent);
    schema.Action("OnClick", &NewWorldWindow::OnClick);
}

void NewWorldWindow::OnActivate() {
    const int held = PlayerInfo::Instance().AllKeys(), required = ShownWorld() * LevelList::count;
    keyCardCountText->SetText(KeyCardsText());
    // The cast matters: integer division would give 0 until the last key. If a world had 10
    // levels, 15 keys in world 2 would fill 15/20, or 0.75.
    progressFill->SetFillAmount(float(held) / float(required));
    buttonText->SetTerm(held < required ? findString : unlockString);
}

void NewWorldWindow::OnClick() {
    // Asks the same question as the caption in OnActivate, but with the key count at the time of
    // the click. With all the keys held, no event is raised.
    if (!IsWorldPlayedThrough(ShownWorld())) findKeyCardEvent->Raise();
}
