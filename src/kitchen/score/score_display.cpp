/*
 * Draws the score, the combo and the level's icons from what ScoreManager and LevelManager hold.
 * Score and combo signals restart a routine that moves displayedScore towards the real score, and
 * the text, bar and goal mark all follow that displayed value. The combo marks and timer are read
 * afresh in OnLateFrame instead. The icons get their sprites on the first frame but stay disabled
 * until their events arrive.
 */
#include "kitchen/score/score_display.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animation.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/audio/audio_event.hpp"
#include "kitchen/customers/customer_position.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/level/rule_looks.hpp"
#include "kitchen/score/effects.hpp"
#include "kitchen/score/score_manager.hpp"

namespace {

const engine::Registration<ScoreDisplay> registration;

constexpr float fullComboShowTime = 1;
// Starting and stopping must use the same name, or an old count would go on beside the new one.
constexpr std::string_view countingRoutine = "CountUp";

}  // namespace

void ScoreDisplay::Describe(engine::Schema& schema) {
    schema.Required("myScoreManager", myScoreManager);
    schema.Required("comboBarFills", comboBarFills);
    schema.Required("comboTimerImage", comboTimerImage);
    schema.Required("scoreText", scoreText);
    schema.Required("scoreBar", scoreBar);
    schema.Required("goalReachedMark", goalReachedMark);
    schema.Required("goalTypeImage", goalTypeImage);
    schema.Required("limitImage", limitImage);
    schema.Required("secondaryLimitImage", secondaryLimitImage);
    schema.Required("comboEffectTemplate", comboEffectTemplate);
    schema.Required("looks", looks);
    schema.Field("comboAudioClips", comboAudioClips);
    schema.Field("timeToUpdateScore", timeToUpdateScore);
    schema.Required("scoreIconAnimation", scoreIconAnimation);
    schema.Required("showLevelGoalEvent", ShowLevelGoalEvent);
    schema.Required("showSecondaryLimitEvent", ShowSecondaryLimitEvent);
}

void ScoreDisplay::OnCreate() {
    myScoreManager->ComboAchievedEvent.Add(this, &ScoreDisplay::OnComboAchieved);
    myScoreManager->ScoreUpdatedEvent.Add(this, &ScoreDisplay::UpdateScoreDisplay);
    ShowLevelGoalEvent->Register(this, &ScoreDisplay::OnShowLevelGoal);
    ShowSecondaryLimitEvent->Register(this, &ScoreDisplay::OnShowSecondaryLimitEvent);
    // The intro flies them in.
    for (auto& icon : {goalTypeImage, limitImage, secondaryLimitImage}) icon->SetEnabled(false);
}

void ScoreDisplay::OnFirstFrame() {
    ChooseIcons();
    ShowScore(LevelManager::Current().CurrentSubLevel().GoalAmount());
}

void ScoreDisplay::ChooseIcons() {
    const SubLevel& subLevel = LevelManager::Current().CurrentSubLevel();
    goalTypeImage->SetSprite(looks->GoalOf(subLevel).sprite);
    limitImage->SetSprite(looks->LimitOf(subLevel).sprite);
    const auto* secondaryLimit = looks->SecondaryLimitOf(subLevel);
    // A level without a secondary limit switches the whole object off, whereas the intro only
    // enables the image on it.
    secondaryLimitImage->Owner().SetActive(secondaryLimit != nullptr);
    if (secondaryLimit) secondaryLimitImage->SetSprite(secondaryLimit->sprite);
}

void ScoreDisplay::OnShowLevelGoal() {
    goalTypeImage->SetEnabled(true);
    limitImage->SetEnabled(true);
}

void ScoreDisplay::OnShowSecondaryLimitEvent() {
    secondaryLimitImage->SetEnabled(looks->SecondaryLimitOf(LevelManager::Current().CurrentSubLevel()) != nullptr);
}

void ScoreDisplay::OnLateFrame() {
    comboTimerImage->SetFillAmount(myScoreManager->ComboTimerRemainingRatio());
    const int count = myScoreManager->ComboCount();
    // ScoreManager puts the count back to 0 as soon as the last step is paid, so the marks would
    // vanish at once without this. The next serve raises the count to 1 and ends the full display
    // early.
    const bool isFull = count == 0 && engine::Time::Now() < fullComboTime;
    for (int step = 0; auto& mark : comboBarFills) mark->SetActive(step++ < count || isFull);
}

void ScoreDisplay::UpdateScoreDisplay() {
    // The new count starts from whatever is displayed. If 130 is showing on the way to 150 when
    // the score becomes 180, it goes on from 130 to 180.
    StopRoutine(countingRoutine);
    StartRoutine(CountUp(), countingRoutine);
}

engine::Routine ScoreDisplay::CountUp() {
    const LevelManager& level = LevelManager::Current();
    const int goal = level.CurrentSubLevel().GoalAmount();
    const float from = displayedScore, to = float(myScoreManager->Score());
    // Score updates also arrive when the count that the goal is in has not changed; the icon then
    // stays still.
    if (to != from) scoreIconAnimation->Play("ScoreIconAnimate");

    // The loop can compare floats exactly because its last pass assigns the target itself. If
    // nothing has changed, it does not run at all.
    for (float elapsed = 0; displayedScore != to; co_await engine::NextFrame()) {
        // During a pause the elapsed time stands still, so the count resumes where it stopped.
        if (level.MyLevelState() != LevelManager::LevelState::paused) elapsed += engine::Time::RealDelta();
        // From 100 to 200 over 0.5 seconds, 0.25 seconds give 150. A duration of zero goes
        // straight to the target without dividing by it.
        displayedScore = elapsed < timeToUpdateScore ? engine::Lerp(from, to, elapsed / timeToUpdateScore) : to;
        ShowScore(goal);
    }
}

void ScoreDisplay::ShowScore(int goal) {
    // Judged by the displayed score, so the mark waits for the count to arrive. A goal of 0 counts
    // as reached, which also keeps it out of the division below.
    const bool isReached = displayedScore >= float(goal);
    SetScoreBarFill(isReached ? 1 : displayedScore / float(goal));
    // Truncated rather than rounded: 99.9 of 100 still reads 99, so the goal is not shown as met
    // too early.
    scoreText->SetText(fmt::format("{}/{}", engine::TruncateToInt(displayedScore), goal));
    goalReachedMark->SetActive(isReached);
}

void ScoreDisplay::SetScoreBarFill(float fill) {
    scoreBar->SetAnchors(scoreBar->Anchor().min, {engine::Clamp01(fill), 1});
}

void ScoreDisplay::OnComboAchieved(int comboCount, int coinCount, CustomerPosition& position) {
    // Combo 3 plays clip 0. A count below the first paid combo would wrap to a huge unsigned value
    // and fail the size check, so no clip plays.
    const std::size_t step = comboCount - ScoreManager::firstPaidCombo;
    if (step < comboAudioClips.size() && comboAudioClips[step]) comboAudioClips[step]->Play();

    auto& effect = comboEffectTemplate->Get<ComboEffect>(&LevelManager::Current().OnTopCanvas(), false);
    effect.Owner().SetWorldPosition(position.LikeImagePosition());
    effect.Show(comboCount, coinCount);

    // Paying a combo raises no ScoreUpdatedEvent, so the count has to be started from here.
    UpdateScoreDisplay();
    if (comboCount == ScoreManager::fullCombo) fullComboTime = engine::Time::Now() + fullComboShowTime;
}
