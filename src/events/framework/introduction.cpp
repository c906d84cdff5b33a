/*
 * Announces an event some levels before it can start, first with a screen and then with a button
 * that flies into its place. The two share a set of introduced events, keyed by analytics key, so
 * the screen runs once for an event.
 */
#include "events/framework/introduction.hpp"

#include <set>

#include "engine/text/text.hpp"
#include "foundation/flying/flying_canvas_object.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<IGEIntroductionScreen, IGEIntroductionButton> registration;

struct IntroducedEvents : std::set<std::string> {};

}  // namespace

void IGEIntroductionScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("text", text);
}

void IGEIntroductionScreen::OnFirstFrame() {
    // A start level of 21 is shown as 20.
    text->SetParameter("LevelIndex", engine::SubtractSaturated(data->StartLevel(), 1));
}

bool IGEIntroductionScreen::CanRun() const {
    return PlayerInfo::LevelIndex() + 1 == data->NoticeLevel() &&
           !engine::Slot<IntroducedEvents>().contains(data->AnalyticsKey());
}

engine::Routine IGEIntroductionScreen::Run() {
    // Entered before the screen opens, since `CanRun` turns false only through this set.
    engine::Slot<IntroducedEvents>().insert(data->AnalyticsKey());
    data->Report("Introduced");
    co_await ScreenStep::Run();
}

void IGEIntroductionButton::Describe(engine::Schema& schema) {
    schema.Required("introductionScreen", introductionScreen);
    schema.Required("content", content);
    schema.Required("flyingObjectPrefab", flyingObjectPrefab);
}

void IGEIntroductionButton::OnFirstFrame() {
    const InGameEvent::IData_Notifiable& data = introductionScreen->Data();
    const int level = PlayerInfo::LevelIndex() + 1;
    // Noted now, because running the introduction makes its `CanRun` false. While it is still to
    // come the button stays hidden; otherwise, with notice level 10 and start level 15, it shows
    // from 10 to 14.
    canRun = introductionScreen->CanRun();
    SetIsShown(!canRun && level >= data.NoticeLevel() && level < data.StartLevel());
}

void IGEIntroductionButton::SetIsShown(bool isShown) {
    content->SetActive(isShown);
    Owner().SetActive(isShown);
}

engine::Routine IGEIntroductionButton::Run() {
    // Its place in the row opens first, so that there is somewhere to fly to.
    Owner().SetActive(true);
    co_await engine::NextFrame();
    // The flight may outlast the button, so the callback holds a reference and checks it first.
    flyingObjectPrefab->CreateViewportToWorld({0.5f, 0.5f}, content->WorldPosition(), [button = engine::Ref(*this)] {
        if (button) button->SetIsShown(true);
    });
    co_await engine::Until([this] { return IsShown(); });
}
