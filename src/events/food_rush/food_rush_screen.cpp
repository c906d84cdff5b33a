/*
 * Shows the ladder and counts the displayed score up towards the real one, pausing at each reached
 * step for its reward. OnShow restores how far the count had come and starts CountUp if there is
 * something to tell. CountUp moves the bars through SetDisplayedScore, which stores each value, so
 * a later showing goes on from there. When used as a step, Run waits for the screen and then for
 * the count.
 */
#include "events/food_rush/food_rush_screen.hpp"

#include <algorithm>
#include <cmath>

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/math/math_utilities.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "events/food_rush/food_rush_data.hpp"

namespace {

const engine::Registration<FoodRushScreen> registration;

struct FoodRushWelcome {
    bool hasRunOnce = false;
};

}  // namespace

void FoodRushScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Field("delay", delay);
    schema.Field("fillSpeed", fillSpeed);
    countdown.AddFields(schema);
    schema.Required("scoreText", scoreText);
    schema.Required("rewardScreen", rewardScreen);
    schema.Required("findAnyLevelEvent", findAnyLevelEvent);
    schema.Required("stepDisplayers", stepDisplayers);
    schema.Required("scoreFills", scoreFills);
    schema.Action("StartPlaying", &FoodRushScreen::StartPlaying);
    schema.Action("Close", &FoodRushScreen::Close);
}

void FoodRushScreen::Check(std::vector<std::string>& problems) {
    // SetDisplayedScore looks up both lists with at() for each step, which throws if either is too
    // short.
    if (stepDisplayers.size() < data->Steps().size() || scoreFills.size() < data->Steps().size())
        problems.push_back(fmt::format("each of the {} steps needs a marker and a fill", data->Steps().size()));
}

void FoodRushScreen::OnCreate() {
    Screen().onShow.Add(this, &FoodRushScreen::OnShow);
    const auto& steps = data->Steps();
    for (std::size_t i = 0; i < stepDisplayers.size(); ++i) {
        // Markers beyond the last step are switched off, so there may be more of them than steps.
        stepDisplayers[i]->Owner().SetActive(i < steps.size());
        if (i < steps.size()) stepDisplayers[i]->SetMilestone(steps[i]);
    }
}

void FoodRushScreen::OnFrame() {
    if (!Screen().IsShown()) return;
    if (data->IsRunning())
        countdown.ShowRemaining(data->Timer());
    else
        Screen().Hide();
}

bool FoodRushScreen::CanRun() const {
    // The welcome is due only until Run sets the flag. After that a step must have been reached.
    const bool isWelcomeDue = data->Score() == 0 && !engine::Slot<FoodRushWelcome>().hasRunOnce;
    return data->IsRunning() && (isWelcomeDue || data->HasReachedCurrentStep());
}

engine::Routine FoodRushScreen::Run() {
    engine::Slot<FoodRushWelcome>().hasRunOnce = true;
    co_await ScreenStep::Run();
    // The back key can close the ladder while rewards are still to come.
    co_await counting;
}

void FoodRushScreen::StartPlaying() {
    Screen().Hide();
    findAnyLevelEvent->Raise();
}

void FoodRushScreen::Close() {
    // While points are still being counted or a reward is on offer, the request is dropped, not
    // remembered.
    if (displayedScore >= float(data->Score()) && !rewardScreen->Screen().IsShown()) Screen().Hide();
}

void FoodRushScreen::OnShow() {
    // What was last counted up to lies between nothing and the score itself, whatever the stored value says.
    const float lastShown = data->lastDisplayedScore;
    // The test for a finite value is needed because clamp would let NaN through.
    SetDisplayedScore(std::isfinite(lastShown) ? std::clamp(lastShown, 0.0f, float(std::max(0, data->Score()))) : 0.0f);
    // The count may have caught up earlier while the reward of its step was still to be taken, so
    // a reached step counts as news by itself.
    const bool hasNews = displayedScore < float(data->Score()) || data->HasReachedCurrentStep();
    // A showing during a count must not start a second one, which could offer the same reward
    // again.
    if (hasNews && data->IsRunning() && !counting.IsRunning()) counting = StartRoutine(CountUp());
}

void FoodRushScreen::SetDisplayedScore(float score) {
    displayedScore = score;
    data->lastDisplayedScore = score;
    scoreText->SetNumber(long(score));

    float from = 0;
    for (std::size_t i = 0; i < data->Steps().size(); ++i) {
        const auto to = float(data->Steps()[i].requiredScore);
        // Each fill spans the way from the step before to its own: with steps at 10 and 30, a
        // score of 20 fills the second by half.
        scoreFills.at(i)->SetFillAmount(BelkoAssets::Utilities::MathUtilities::Map(from, to, 0, 1, score));
        stepDisplayers.at(i)->SetIsUnlocked(score >= to);
        from = to;
    }
}

engine::Routine FoodRushScreen::CountUp() {
    if (delay > 0) co_await engine::Seconds(delay);
    do {
        const FoodRushStep& step = data->CurrentStep();
        // The count stops at the step or the score, whichever is lower. With steps at 10 and 30
        // and 25 points, it halts at 10 for the reward, then ends at 25.
        const int target = std::min(step.requiredScore, data->Score());
        while (displayedScore < float(target)) {
            // At 50 points a second, a frame of 0.1 s adds 5. The minimum makes the last frame
            // land exactly on the target.
            SetDisplayedScore(std::min(displayedScore + fillSpeed * engine::Time::Delta(), float(target)));
            co_await engine::NextFrame();
        }
        if (target != step.requiredScore) co_return;

        rewardScreen->SetIcon(step.icon);
        // The next round reads CurrentStep anew, so it relies on this callback having moved the
        // index on.
        co_await rewardScreen->Offer(step.reward, [this] { data->GoToNextStep(); });
    } while (!data->IsFinished());
    // Reached when the last step has been paid or the timer has run out, not when the score merely
    // falls short of a step.
    data->Clear();
}
