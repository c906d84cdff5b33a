/*
 * Moves the player between the main map and the event world. Both directions end in LoadMap, which
 * records the world type and loads the scene. EventButton decides in SetState whether it is shown
 * and usable, and OnClick relies on that stored answer, so SetState has to run again when the
 * level or the event's settings change.
 */
#include "meta/event_world/event_world_buttons.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "foundation/windows/notice.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/event_records.hpp"

namespace {

const engine::Registration<EventButton, EventWorld_BackButton> registration;

// Both maps load the same World scene, so the type has to be set first to tell them apart.
void LoadMap(CurrentWorld::WorldTypeEnum type) {
    CurrentWorld::Instance().SetWorldType(type);
    LoadingManager::LoadScene(GameScene::World);
}

std::string WithLevel(std::string text, int levelNumber) {
    constexpr std::string_view mark = "000";
    const std::string number = std::to_string(levelNumber);
    // Every mark is replaced: "Level 000" with 12 becomes "Level 12". The search resumes after the
    // inserted number, because 1000 itself contains the mark and would otherwise be replaced
    // without end.
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += number.size())
        text.replace(at, mark.size(), number);
    return text;
}

}  // namespace

void EventButton::Describe(engine::Schema& schema) {
    schema.Required("event_Remote", event_Remote);
    schema.Required("animator", animator);
    schema.Required("shineImage", shineImage);
    schema.Required("noticeText", noticeText);
    schema.Required("noticeTextManager", noticeTextManager);
    schema.Required("eventTutorialEvent", eventTutorialEvent);
    schema.Action("SetState", &EventButton::SetState);
    schema.Action("OnClick", &EventButton::OnClick);
}

void EventButton::SetState() {
    // The index counts from zero, while the configured levels are compared as numbers from one.
    const int level = PlayerInfo::LevelIndex() + 1;
    const bool isShown =
        event_Remote->IsEnabled() && level >= event_Remote->NoticeLevel() && level <= event_Remote->EndLevel();
    // With notice level 8, start 10 and end 30, level 9 shows a button that only gives a notice,
    // 10 to 30 open the event, and 31 hides it.
    isAvailable = isShown && level >= event_Remote->StartLevel();
    Owner().SetActive(isShown);
    animator->SetEnabled(isAvailable);
    shineImage->SetActive(isAvailable);
}

void EventButton::OnClick() {
    if (!isAvailable)
        return noticeTextManager->ShowNotice(WithLevel(noticeText.Translate(), event_Remote->StartLevel()));
    eventTutorialEvent->Raise();
    LoadMap(CurrentWorld::WorldTypeEnum::Event);
}

void EventWorld_BackButton::Describe(engine::Schema& schema) {
    schema.Field("eventWorldType", eventWorldType);
    schema.Required("onBackButtonClicked", onBackButtonClicked);
}

void EventWorld_BackButton::OnActivate() {
    // Listens only while active; OnDeactivate takes the same handler off.
    onBackButtonClicked->Register(this, &EventWorld_BackButton::GoWorldScene);
}

void EventWorld_BackButton::OnDeactivate() {
    onBackButtonClicked->UnRegister(this, &EventWorld_BackButton::GoWorldScene);
}

void EventWorld_BackButton::GoWorldScene() {
    LoadMap(CurrentWorld::WorldTypeEnum::Default);
}
