/*
 * Works out the state of each level in one world, gives it to the arranger's buttons, and turns a
 * tap into a chosen level and an event. The whole set is computed once, guarded by
 * `areLevelButtonsStatesUpdated`, while `UpdateLevelButtonState` redraws a single level at any
 * time. Level indices run on through the worlds, so `FirstLevelIndex` is taken off to find a
 * level's place in the list or among the buttons.
 */
#include "meta/map/level_buttons_manager_normal.hpp"

#include "belko_assets/events/game_event.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/extra_job_manager.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<LevelButtonsManager_Normal> registration;

constexpr int firstLevelWithJobWindow = 15;

}  // namespace

bool ShowsNewestWorld() {
    const CurrentWorld& world = CurrentWorld::Instance();
    return world.CurrentWorldNumber() == world.LastUnlockedWorld();
}

void LevelButtonsManager_Normal::Describe(engine::Schema& schema) {
    schema.Required("arranger", arranger);
    schema.Required("levelList", levelList);
    schema.Field("wolrdIndex", wolrdIndex);
    schema.Required("onLevelButtonClicked", onLevelButtonClicked);
    schema.Required("findJobWindowEvent", findJobWindowEvent);
    schema.Field("pizzaDeliveryData", pizzaDeliveryData);
}

// An update walks `LevelList::count` levels and looks each up with `at()`, so a shorter list would
// throw and a longer one would have levels without a state.
void LevelButtonsManager_Normal::Check(std::vector<std::string>& problems) {
    if (std::ssize(levelList->Levels()) != LevelList::count)
        problems.push_back(
            fmt::format("a world needs {} levels, not {}", LevelList::count, levelList->Levels().size()));
}

void LevelButtonsManager_Normal::OnCreate() {
    // Comes before the states are read, because being an extra job is itself one of the states.
    ExtraJobManager::Instance().SetFirstExtraJobs();
    UpdateLevelButtonsStates();
}

// Registering on activation hands the shared click handler to the map now in use.
void LevelButtonsManager_Normal::OnActivate() {
    LevelButton::SetOnClicked(this, [this](int levelIndex, int state) { OnClick(levelIndex, state); });
}

// Brings the states up to date first, so even a caller that comes ahead of `OnCreate` gets buttons
// that are filled in.
const std::vector<engine::Ref<LevelButton>>& LevelButtonsManager_Normal::LevelButtons() {
    UpdateLevelButtonsStates();
    return arranger->Buttons();
}

// The remainder is the place within a world: if a world had 20 levels, index 43 would give place
// 3. The world itself is not checked, so an index from another world also yields one of these
// buttons.
LevelButton& LevelButtonsManager_Normal::ButtonOf(int levelIndex) {
    return *LevelButtons().at(levelIndex % LevelList::count);
}

int LevelButtonsManager_Normal::FirstLevelIndex() const {
    return wolrdIndex * LevelList::count;
}

// The end is not included: with 20 levels to a world, world index 2 would hold 40 to 59, and 60
// would belong to the next.
bool LevelButtonsManager_Normal::IsInWorld(int levelIndex) const {
    return levelIndex >= FirstLevelIndex() && levelIndex < FirstLevelIndex() + LevelList::count;
}

// Takes an index that runs through all worlds; one outside this world makes `at()` throw.
Level& LevelButtonsManager_Normal::LevelAt(int levelIndex) const {
    return *levelList->Levels().at(levelIndex - FirstLevelIndex());
}

void LevelButtonsManager_Normal::UpdateLevelButtonsStates() {
    if (areLevelButtonsStatesUpdated) return;
    if (ShowsNewestWorld()) RecountKeyCards();
    for (int i = 0; i < LevelList::count; ++i) UpdateLevelButtonState(FirstLevelIndex() + i);
    areLevelButtonsStatesUpdated = true;
}

// Entries follow the order of the list, so entry i belongs to level `FirstLevelIndex() + i`.
void LevelButtonsManager_Normal::RecountKeyCards() const {
    std::vector<int> keyLevels;
    for (const auto& level : levelList->Levels()) keyLevels.push_back(level->TicketSubLevelIndex());
    PlayerInfo::Instance().InitKeyCards(keyLevels, FirstLevelIndex());
}

void LevelButtonsManager_Normal::UpdateLevelButtonState(int levelIndex) {
    // Lets callers pass any level index, since one from another world is ignored and never reaches
    // `at()`.
    if (!IsInWorld(levelIndex)) return;
    arranger->Buttons().at(levelIndex - FirstLevelIndex())->UpdateUI(levelIndex, GetLevelButtonState(levelIndex));
}

LevelButton::State LevelButtonsManager_Normal::GetLevelButtonState(int levelIndex) const {
    const LevelStateManager& states = LevelStateManager::Instance();
    const LevelState state = LevelStateManager::GetState(levelIndex);
    const bool isPizzaLevel = pizzaDeliveryData && pizzaDeliveryData->IsPizzaDeliveryLevel(levelIndex);
    const bool isOpen = state >= LevelState::NewLevel;
    // Sets the number of the state against the index of the ticket sub-level: with the ticket at
    // 1, a state numbered 1 still holds the card and one numbered 2 does not. Closed states have
    // lower numbers and would pass that test too, so `isOpen` has to rule them out.
    const bool holdsKeyCard = isOpen && int(state) <= LevelAt(levelIndex).TicketSubLevelIndex();
    return {.levelState = state,
            .sprite = isPizzaLevel ? states.PizzaDeliveryLevelSprite() : states.GetLevelButtonSprite(state),
            .isEnabled = state >= LevelState::Locked,
            .interActable = isOpen,
            .isAnimating = state == LevelState::NewLevel || state == LevelState::Extra || holdsKeyCard,
            .keyCard = holdsKeyCard};
}

// The level is set before either event goes out, so listeners find it chosen. With three stars
// there is nothing left to open the level for, and the job window is called up from a player level
// index of 15; at 14 such a tap raises no event.
void LevelButtonsManager_Normal::OnClick(int levelIndex, int levelStateNumber) {
    SetLevel(levelIndex, levelStateNumber);
    if (LevelState(levelStateNumber) != LevelState::ThreeStars)
        onLevelButtonClicked->Raise();
    else if (PlayerInfo::LevelIndex() >= firstLevelWithJobWindow)
        findJobWindowEvent->Raise();
}

void LevelButtonsManager_Normal::SetLevel(int levelIndex, int levelStateNumber) {
    CurrentLevelDefiner::Instance().SetCurrentLevel(LevelAt(levelIndex), levelIndex, levelStateNumber, false);
}
