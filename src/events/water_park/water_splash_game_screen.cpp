/*
 * Plays a timed shooting game as a chain of routines. Showing the screen resets the hits and
 * starts RunMiniGame, which leads through the countdown, a lesson on the first such level, the
 * shooting, and a pause before the gems are paid and the screen hides. During the shooting, one
 * routine sends bathers and another reads the pointer, until time or droplets run out. Droplets
 * are kept in the event's data and change with each shot, while hits reach this screen through the
 * signal of each bather it sends.
 */
#include "events/water_park/water_splash_game_screen.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/math/bounds.hpp"
#include "belko_assets/screens/gameplay_back_button.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "events/water_park/water_park_data.hpp"
#include "events/water_park/water_splash_actors.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/economy/currency.hpp"

using engine::Input;
using engine::Vec2;

namespace {

const engine::Registration<WaterSplashGameScreen> registration;

/// For the last shots to land.
constexpr float windDownSeconds = 3;

}  // namespace

void WaterSplashGameScreen::TutorialStep::Describe(engine::Schema& schema) {
    schema.Required("message", message);
    schema.Field("messageTarget", messageTarget);
    schema.Field("visibleAreas", visibleAreas);
}

void WaterSplashGameScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("gem", gem);
    schema.Field("countdownDuration", countdownDuration);
    schema.Field("duration", duration);
    schema.Required("countdownContent", countdownContent);
    schema.Required("gameContent", gameContent);
    schema.Required("timerGroup", timerGroup);
    schema.Required("shotCustomerCountText", shotCustomerCountText);
    schema.Required("dropletCountText", dropletCountText);
    schema.Required("timerFill", timerFill);
    schema.Field("onShot", onShot);
    schema.Field("onHit", onHit);
    schema.Field("onShootingEnded", onShootingEnded);
    schema.Required("tutorialProvider", tutorialProvider);
    schema.Required("beforeSpawnStep", beforeSpawnStep);
    schema.Required("afterSpawnStep", afterSpawnStep);
    schema.Required("afterSplashStep", afterSplashStep);
    schema.Required("customerPrefabs", customerPrefabs);
    schema.Required("customerSpawnBounds", customerSpawnBounds);
    schema.Required("customerParent", customerParent);
    schema.Required("customerFinishX", customerFinishX);
    schema.Required("customerSpawnIntervalRange", customerSpawnIntervalRange);
    schema.Required("groundCollider", groundCollider);
    schema.Required("waterGun", waterGun);
    schema.Required("projectileSpawnPosition", projectileSpawnPosition);
    schema.Required("projectileParent", projectileParent);
    schema.Required("projectilePrefab", projectilePrefab);
    schema.Required("muzzleFlash", muzzleFlash);
    schema.Field("projectileRange", projectileRange);
    schema.Field("waterGunCooldown", waterGunCooldown);
}

void WaterSplashGameScreen::OnCreate() {
    // Settled once at creation, so a later change of the current level does not alter the answer.
    canRun = data->IsWaterSplashLevel(data->CurrentLevelIndex());
    Screen().onShow.Add(this, &WaterSplashGameScreen::OnShow);
    tutorialProvider->ClickedEvent().Register(this, [this] { wasBackgroundClicked = true; });
}

void WaterSplashGameScreen::Run() {
    Screen().Show();
    // Must follow Show, because the action is queued only while the screen is shown.
    SwallowBackKey();
}

bool WaterSplashGameScreen::SwallowBackKey() {
    // An action answers one press, so it queues itself again, over the screen's own.
    if (IsRunning()) GameplayBackButton::TryQueueAction(this, [this] { return SwallowBackKey(); });
    return IsRunning();
}

void WaterSplashGameScreen::OnShow() {
    // When no game is due, the screen goes straight to its hidden handling, and no routine starts.
    if (!canRun) return Screen().OnHidden();
    // Writes the stored count back unchanged, which brings the text up to date.
    SetDropletCount(data->DropletCount);
    SetShotCustomerCount(0);
    StartRoutine(RunMiniGame());
}

void WaterSplashGameScreen::SetShotCustomerCount(int count) {
    shotCustomerCount = count;
    shotCustomerCountText->SetText(fmt::format("x{0}", count));
}

void WaterSplashGameScreen::SetRemainingTime(float seconds) {
    remainingTime = seconds;
    // With a duration of 20 and 5 seconds left, the bar is a quarter full.
    timerFill->SetFillAmount(seconds / duration);
}

void WaterSplashGameScreen::SetDropletCount(int count) {
    data->DropletCount = count;
    dropletCountText->SetNumber(count);
}

engine::Routine WaterSplashGameScreen::RunMiniGame() {
    countdownContent->SetActive(true);
    gameContent->SetActive(false);
    co_await engine::Seconds(countdownDuration);
    countdownContent->SetActive(false);
    gameContent->SetActive(true);

    // Comes before Shooting sets the clock, so the lesson takes no playing time.
    if (CurrentLevelHolder::LevelIndex() == data->FirstWaterSplashLevelIndex()) co_await Teach();
    co_await Shooting();
    onShootingEnded.Invoke();
    co_await engine::Seconds(windDownSeconds);
    // Worked out after the pause, so that hits by shots still in the air are paid too. Hiding
    // comes last, since the game counts as running while the screen is shown.
    gem->Add(GetGemRewardAmount());
    Screen().Hide();
}

engine::Routine WaterSplashGameScreen::Shooting() {
    // Set before the spawner starts, because the spawner reads the remaining time to choose its
    // pace.
    SetRemainingTime(duration);
    const engine::RoutineHandle spawner = StartRoutine(SpawnCustomers());
    const engine::RoutineHandle input = StartRoutine(HandleInput());
    // Skips the starting frame, whose delta covers time before the game began.
    co_await engine::NextFrame();
    // The last droplet ends the game as surely as the clock does.
    for (; remainingTime > 0 && data->DropletCount > 0; co_await engine::NextFrame())
        SetRemainingTime(remainingTime - engine::Time::Delta());
    spawner.Stop();
    input.Stop();
}

engine::Routine WaterSplashGameScreen::SpawnCustomers() {
    for (;;) {
        // The first bather comes at once, as the pause follows the spawn. The listener is added
        // for each crossing, because a bather loses its listeners on going back to the pool.
        Spawn(customerSpawnBounds->GetRandomPos(1, 0).position).Shot.Add(this, [this] {
            SetShotCustomerCount(shotCustomerCount + 1);
            onHit.Invoke();
        });
        const float pause = engine::Random::Range(customerSpawnIntervalRange.x, customerSpawnIntervalRange.y);
        // With a duration of 20 and a pause of 1 second, bathers come every 0.5 seconds once less
        // than 10 seconds are left.
        co_await engine::Seconds(remainingTime < duration / 2 ? pause / 2 : pause);
    }
}

WaterSplashCustomer& WaterSplashGameScreen::Spawn(Vec2 position) {
    // The target keeps the starting height, so the bather walks level to the finish.
    return WaterSplashCustomer::Create(*engine::Random::Pick(customerPrefabs), position,
                                       {customerFinishX->WorldPosition().x, position.y}, *customerParent);
}

engine::Routine WaterSplashGameScreen::HandleInput() {
    // Starting from 0 lets the first press fire at once. Each continue below still passes through
    // the wait for the next frame, so the loop cannot hang.
    for (double nextShot = 0; data->DropletCount > 0; co_await engine::NextFrame()) {
        engine::Log::Info("Handling input");
        // A touchpad's tap can begin and end within one frame.
        const bool isPressed = Input::IsPointerHeld() || Input::WasPointerPressed();
        if (!isPressed || engine::Time::Now() < nextShot) continue;
        engine::Log::Info("Shooting time has passed, and mouse is down");
        if (!groundCollider->Contains(Input::PointerPosition())) {
            engine::Log::Info("Didn't hit ground");
            continue;
        }
        engine::Log::Info("hit ground");
        ShootAt(Input::PointerPosition());
        // At the default cooldown of 0.3, holding the pointer down fires about three shots a
        // second. A press off the ground costs neither a droplet nor a wait.
        nextShot = engine::Time::Now() + waterGunCooldown;
        SetDropletCount(data->DropletCount - 1);
    }
}

void WaterSplashGameScreen::ShootAt(Vec2 point) {
    // The gun turns first, and the shot goes where its barrel points: also when the point is nearer than the muzzle.
    PointUpAt(*waterGun, point);
    const Vec2 muzzle = projectileSpawnPosition->WorldPosition();
    // The axis is normalised so that the gun's scale does not change the range. The shot flies the
    // full range, 1800 by default, past the point that was pressed.
    const Vec2 end = muzzle + projectileRange * glm::normalize(waterGun->World().y);
    WaterSplashProjectile::Create(*projectilePrefab, muzzle, end, *projectileParent);
    muzzleFlash->Play();
    onShot.Invoke();
}

engine::Routine WaterSplashGameScreen::Teach() {
    timerGroup->SetActive(false);
    co_await Explain(beforeSpawnStep);

    const engine::Ref<WaterSplashCustomer> bather =
        Spawn((customerSpawnBounds->MinPos() + customerSpawnBounds->MaxPos()) / 2.0f);
    // Lets the bather walk in until it has passed x = 0, which relies on it moving towards greater
    // x.
    co_await engine::Until([&] { return bather->Owner().WorldPosition().x > 0; });
    // Halted so that it is still there when the player presses, however long that takes.
    bather->CanRun = false;
    ShowTutorialStep(afterSpawnStep);
    co_await engine::Seconds(1);

    // Wherever the press lands, this shot is free and cannot miss.
    co_await engine::Until(Input::WasPointerPressed);
    ShootAt(bather->Owner().WorldPosition());
    HideTutorial();
    // This bather has no listener from this screen, so the practice hit adds nothing to the count.
    co_await engine::Until([&] { return bather->IsShot(); });
    co_await engine::Seconds(1);

    co_await Explain(afterSplashStep);
    timerGroup->SetActive(true);
}

// The step is held by reference across the wait, so it must outlive the routine. The steps passed
// here are members of the screen.
engine::Routine WaterSplashGameScreen::Explain(const TutorialStep& step) {
    // Clicks made earlier, such as the press for the practice shot, may have set this already.
    wasBackgroundClicked = false;
    ShowTutorialStep(step);
    co_await engine::Until([this] { return wasBackgroundClicked; });
    HideTutorial();
}

void WaterSplashGameScreen::ShowTutorialStep(const TutorialStep& step) {
    tutorialProvider->SetBackground(true, 1);
    tutorialProvider->ShowMessage(step.message.Translate(), step.messageTarget.Get());
    if (!step.visibleAreas.empty()) tutorialProvider->ShowVisibleAreas(step.visibleAreas);
}

void WaterSplashGameScreen::HideTutorial() {
    tutorialProvider->SetBackground(false, 0);
    tutorialProvider->HideMessage();
    tutorialProvider->HideAllVisibleAreas();
}
