/*
 * Runs an event's map button, which refreshes its countdown each frame and rechecks whether to be
 * shown once the event no longer runs or its data reports Finished. It also holds the icon shower
 * and the test for a won level that event buttons can share.
 */
#include "events/framework/event_button.hpp"

#include "foundation/flying/flying_canvas_object.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"

namespace {
const engine::Registration<TimeAndLevelBasedIGEButton> registration;
}

engine::Routine ShowerIcons(engine::Ref<BelkoAssets::FlyingCanvasObject::FlyingCanvasObject> icon,
                            engine::Ref<engine::Object> target) {
    constexpr int count = 10;
    constexpr float interval = 0.03f;
    // The count is shared because the landing callbacks are called later by the icons and may
    // outlive this routine.
    const auto inFlight = std::make_shared<int>(count);
    for (int i = 0; i < count; ++i) {
        icon->CreateWorldToWorld({0, 0}, target->WorldPosition(), [inFlight] { --*inFlight; });
        // The icons leave 0.03 s apart, so launching all ten takes about 0.3 s.
        co_await engine::Seconds(interval);
    }
    co_await engine::Until([&] { return *inFlight == 0; });
}

bool IsBackFromWonLevel() {
    return LoadingManager::PreviousScene() == GameScene::Kitchen &&
           LevelResultManager::LastResult() == LevelResultManager::ResultState::Win;
}

void TimeAndLevelBasedIGEButton::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    countdown.AddFields(schema);
}

void TimeAndLevelBasedIGEButton::OnCreate() {
    data->Finished.Add(this, &TimeAndLevelBasedIGEButton::UpdateIsShown);
}

void TimeAndLevelBasedIGEButton::OnFrame() {
    if (!countdown.Show(*data)) UpdateIsShown();
}
