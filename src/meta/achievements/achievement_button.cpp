#include "meta/achievements/achievement_button.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/achievement_list_provider.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/achievements/achievement_window.hpp"

namespace {

const engine::Registration<AchievementButton, AchievementButtonController, AchievementUnlockedPopup> registration;

constexpr int firstLevelIndex = 5;
constexpr float waitBeforePopups = 0.3f, timePerPopup = 2.4f;  // seconds

struct Announced {
    std::string name;
};

AchievementList& List() {
    return AchievementListProvider::Instance()->GetAchievementList();
}

}  // namespace

const std::string& AchievementButton::CurrentPopupAchievementName() {
    return engine::Slot<Announced>().name;
}

void AchievementButton::Describe(engine::Schema& schema) {
    schema.Required("openAchievementWindowEvent", openAchievementWindowEvent);
    schema.Required("achievementUnlockedPopupEvent", achievementUnlockedPopupEvent);
    schema.Required("availableSign", availableSign);
    schema.Required("dayAchievement", dayAchievement);
    schema.Action("OnClick", &AchievementButton::OnClick);
}

void AchievementButton::OnCreate() {
    AchievementItem::onRewardCollected().Add(this, &AchievementButton::ShowSign);
    GameTimer::NewDayEvent().Add(this, &AchievementButton::NewDay);
    StartRoutine(Announce(List().GetRecentlyUnlockedAchievements()));
    ShowSign();
}

void AchievementButton::OnClick() {
    const MapTutorialState& tutorial = MapTutorialState::Current();
    if (!tutorial.isRunning || tutorial.isAboutAchievements) openAchievementWindowEvent->Raise();
}

void AchievementButton::ShowSign() {
    availableSign->SetActive(!List().GetUnlockedAchievements().empty());
}

void AchievementButton::NewDay() {
    dayAchievement->Add();
    ShowSign();
}

engine::Routine AchievementButton::Announce(std::vector<engine::Asset<Achievement>> achievements) {
    co_await engine::Seconds(waitBeforePopups);
    for (const auto& achievement : achievements) {
        engine::Slot<Announced>().name = achievement->Name();
        achievementUnlockedPopupEvent->Raise();
        co_await engine::Seconds(timePerPopup);
    }
}

void AchievementButtonController::Describe(engine::Schema& schema) {
    schema.Required("achievementButton", achievementButton);
}

void AchievementButtonController::OnCreate() {
    achievementButton->SetActive(PlayerInfo::LevelIndex() >= firstLevelIndex);
}

void AchievementUnlockedPopup::Describe(engine::Schema& schema) {
    schema.Required("name", name);
}

void AchievementUnlockedPopup::OnActivate() {
    name->SetText(AchievementButton::CurrentPopupAchievementName());
}
