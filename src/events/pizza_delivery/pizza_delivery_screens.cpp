/*
 * Shows the race to the player: a start screen that announces it, a lane for each competitor, and
 * the race screen that moves the lanes. Showing the race screen first brings the rivals up to
 * date, then starts a routine that moves the lanes from the last displayed scores to the current
 * ones, frame by frame. The displayed scores are stored as it goes, and they double as the record
 * of which goals are paid, so movement, payment and storing must keep their order.
 */
#include "events/pizza_delivery/pizza_delivery_screens.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "events/pizza_delivery/pizza_delivery_data.hpp"
#include "meta/level_window/level_window.hpp"
#include "meta/map/level_finder.hpp"

namespace {

const engine::Registration<PizzaDeliveryStartScreen, PizzaDeliveryCompetitorDisplayer, PizzaDeliveryScreen>
    registration;

struct RaceStart {
    bool hasRunOnce = false;
};

/// `x` is measured from where its parent starts, which is on the right where that reads from the right.
void AnchorAlong(engine::Object& object, float x) {
    // In a mirrored parent, a place at 0.25 becomes 0.75.
    if (object.Parent() && object.Parent()->IsMirrored()) x = 1 - x;
    object.SetAnchors({x, object.Anchor().min.y}, {x, object.Anchor().max.y});
}

}  // namespace

void PizzaDeliveryStartScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    countdown.AddFields(schema);
    schema.Required("levelFinder", levelFinder);
    schema.Action("StartPlaying", &PizzaDeliveryStartScreen::StartPlaying);
}

void PizzaDeliveryStartScreen::OnFrame() {
    // The time can run out while the screen is open, so each frame either refreshes the countdown
    // or closes the screen.
    if (!Screen().IsShown()) return;
    if (data->IsStarted() && !data->IsTimerFinished())
        countdown.ShowRemaining(data->Timer());
    else
        Screen().Hide();
}

bool PizzaDeliveryStartScreen::CanRun() const {
    return data->IsStarted() && !data->IsTimerFinished() && !engine::Slot<RaceStart>().hasRunOnce &&
           data->Player().Score() == 0;
}

engine::Routine PizzaDeliveryStartScreen::Run() {
    // Set before the first wait, so that `CanRun` already refuses a second run while this one is
    // showing.
    engine::Slot<RaceStart>().hasRunOnce = true;
    co_await ScreenStep::Run();
    // The step also lasts as long as the level window is open, so whatever follows it does not
    // start over that window.
    co_await engine::While(LevelWindow::IsShown);
}

void PizzaDeliveryStartScreen::StartPlaying() {
    Screen().Hide();
    levelFinder->FindPizzaDeliveryLevel();
}

void PizzaDeliveryCompetitorDisplayer::Describe(engine::Schema& schema) {
    schema.Required("badge", badge);
    schema.Required("scoreText", scoreText);
    schema.Required("scoreIndicator", scoreIndicator);
    schema.Required("playerIndicator", playerIndicator);
    schema.Required("inLeadIndicator", inLeadIndicator);
}

void PizzaDeliveryCompetitorDisplayer::SetCompetitor(PizzaDelivery::Competitor& value) {
    // Must come first: `IsPlayer` and `ShowProfile` both read it.
    competitor = value;
    playerIndicator->SetActive(IsPlayer());
    ShowProfile();
}

bool PizzaDeliveryCompetitorDisplayer::IsPlayer() const {
    return competitor.As<PizzaDelivery::Player>() != nullptr;
}

void PizzaDeliveryCompetitorDisplayer::ShowScore(int score, float relativePosition) {
    displayedScore = score;
    scoreText->SetNumber(score);
    AnchorAlong(*scoreIndicator, relativePosition);
}

void PizzaDeliveryCompetitorDisplayer::ShowProfile() {
    // The row can be activated before it has been given a competitor.
    if (competitor) badge->Show(competitor->Profile());
}

void PizzaDeliveryScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    countdown.AddFields(schema);
    schema.Required("scoreFill", scoreFill);
    schema.Required("goalDisplayerPrefab", goalDisplayerPrefab);
    schema.Required("goalDisplayerParent", goalDisplayerParent);
    schema.Required("competitorDisplayerPrefab", competitorDisplayerPrefab);
    schema.Required("competitorDisplayerParent", competitorDisplayerParent);
    schema.Field("idealPlayerDisplayerIndex", idealPlayerDisplayerIndex);
    schema.Required("playButton", playButton);
    schema.Field("scoreUpdateDuration", scoreUpdateDuration);
    schema.Required("rewardScreen", rewardScreen);
    schema.Required("levelFinder", levelFinder);
    schema.Action("StartPlaying", &PizzaDeliveryScreen::StartPlaying);
    schema.Action("Close", &PizzaDeliveryScreen::Close);
}

void PizzaDeliveryScreen::OnCreate() {
    Screen().onShow.Add(this, &PizzaDeliveryScreen::OnShow);
    for (const PizzaDelivery::Goal& goal : data->Goals()) {
        MilestoneDisplayer& marker = engine::Instantiate(*goalDisplayerPrefab, &*goalDisplayerParent);
        marker.SetMilestone(goal);
        // With a last goal of 200, the marker for 50 stands at 0.25 and the last one at the end.
        AnchorAlong(marker.Owner(), float(goal.requiredScore) / float(data->MaxRequiredScore()));
        goalDisplayers.emplace_back(marker);
    }

    auto competitors = data->GetCompetitors();
    const int playerIndex = std::clamp(idealPlayerDisplayerIndex, 0, int(competitors.size()) - 1);
    // The player comes first in the list and is moved to the wanted row, while the rivals keep
    // their order. With index 2, P A B C becomes A B P C; with index 0 nothing moves.
    std::rotate(competitors.begin(), competitors.begin() + 1, competitors.begin() + 1 + playerIndex);
    for (PizzaDelivery::Competitor* competitor : competitors) {
        auto& row = engine::Instantiate(*competitorDisplayerPrefab, &*competitorDisplayerParent);
        row.SetCompetitor(*competitor);
        lanes.push_back({row});
    }
    playerRow = lanes[playerIndex].row;
}

void PizzaDeliveryScreen::OnFrame() {
    if (Screen().IsShown()) ShowTime();
}

void PizzaDeliveryScreen::ShowTime() {
    playButton->SetActive(countdown.Show(*data));
}

bool PizzaDeliveryScreen::CanRun() const {
    const PizzaDelivery::Player& player = data->Player();
    // Both calls point into the same list of goals, so comparing pointers compares goals. With
    // goals at 10 and 20, a stored 9 and a score of 12 give null and the first goal, so the screen
    // is due.
    return data->IsStarted() && (data->IsFinished() || data->HighestGoalAt(player.LastDisplayedScore()) !=
                                                           data->HighestGoalAt(player.Score()));
}

engine::Routine PizzaDeliveryScreen::Run() {
    Screen().Show();
    // A drive can outlast the screen, for instance while a reward is on offer. A finished race is
    // cleared only after both are over, because the drive still reads and stores the scores.
    co_await engine::While([this] { return driving.IsRunning() || Screen().IsShown(); });
    if (data->IsFinished()) data->Clear();
}

void PizzaDeliveryScreen::StartPlaying() {
    if (driving.IsRunning()) return;
    Screen().Hide();
    levelFinder->FindPizzaDeliveryLevel();
}

void PizzaDeliveryScreen::Close() {
    if (!driving.IsRunning()) Screen().Hide();
}

void PizzaDeliveryScreen::OnShow() {
    // The back key can hide the screen in mid-drive, and a second drive would pay the same goals.
    if (driving.IsRunning()) return;
    // The rivals must have their new scores before the drive starts, since it checks at once
    // whether anyone has moved.
    data->UpdateRivalScores();
    ShowTime();
    driving = StartRoutine(Drive());
}

engine::Routine PizzaDeliveryScreen::Drive() {
    const auto& goals = data->Goals();
    const PizzaDelivery::Goal* paid = data->HighestGoalAt(data->Player().LastDisplayedScore());
    // The index after the last paid goal, or 0 if none is paid. With goals at 10, 20 and 30, a
    // stored 19 gives 1, so 20 is the next to pay.
    firstUnpaidGoal = paid ? paid - goals.data() + 1 : 0;
    bool hasAnyoneMoved = false;
    for (Lane& lane : lanes) {
        lane.startScore = lane.row->Competitor().LastDisplayedScore();
        hasAnyoneMoved |= lane.startScore != lane.row->Competitor().Score();
    }

    for (float elapsed = 0;; elapsed += engine::Time::Delta()) {
        // If nobody has moved, a single pass at 1 draws the final state and still pays what is
        // owed. Time spent waiting for a reward is not added to `elapsed`, so the lanes go on from
        // where they stopped.
        const float t = hasAnyoneMoved ? engine::Clamp01(elapsed / scoreUpdateDuration) : 1;
        ShowRace(t);
        StoreShownScores();
        // One frame can carry the player past several goals; they are paid one at a time, in
        // order.
        while (firstUnpaidGoal < goals.size() && playerRow->DisplayedScore() >= goals[firstUnpaidGoal].requiredScore) {
            rewardScreen->SetIcon(goals[firstUnpaidGoal].icon);
            co_await rewardScreen->Offer(goals[firstUnpaidGoal].reward, [this] {
                // The index goes up before the scores are stored, because it sets the cap on the
                // player's stored score. With goals at 10 and 20 and 12 on display, 9 is stored
                // before this call and 12 after it.
                ++firstUnpaidGoal;
                StoreShownScores();
            });
        }
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

void PizzaDeliveryScreen::ShowRace(float t) {
    // Whoever is ahead stands at the end of the lane.
    int maxShown = 1, maxScore = 1;
    // Positions are relative to the best score at each end of the drive, and starting from 1
    // avoids a division by zero. If one goes from 10 to 40 and another stays at 20, the first
    // moves from 0.5 to 1 and the second slides back from 1 to 0.5.
    for (const Lane& lane : lanes) {
        maxShown = std::max(maxShown, lane.startScore);
        maxScore = std::max(maxScore, lane.row->Competitor().Score());
    }
    for (const Lane& lane : lanes) {
        const auto from = float(lane.startScore), to = float(lane.row->Competitor().Score());
        // Truncated, so that 9.9 shows as 9 and does not yet reach a goal at 10.
        lane.row->ShowScore(engine::TruncateToInt(engine::Lerp(from, to, t)),
                            engine::Lerp(from / float(maxShown), to / float(maxScore), t));
    }

    engine::Ref leader = playerRow;
    // The search starts from the player and needs a strictly higher score, so the player leads on
    // a tie. At 0 nobody is marked as leading.
    for (const Lane& lane : lanes)
        if (lane.row->DisplayedScore() > leader->DisplayedScore()) leader = lane.row;
    for (const Lane& lane : lanes) lane.row->SetIsInLead(lane.row == leader && leader->DisplayedScore() > 0);

    const int score = playerRow->DisplayedScore();
    scoreFill->SetFillAmount(float(score) / float(data->MaxRequiredScore()));
    // The markers were made in the order of the goals, so one index serves both lists.
    for (std::size_t i = 0; i < goalDisplayers.size(); ++i)
        goalDisplayers[i]->SetIsUnlocked(score >= data->Goals()[i].requiredScore);
}

void PizzaDeliveryScreen::StoreShownScores() {
    for (const Lane& lane : lanes) {
        int score = lane.row->DisplayedScore();
        // What is stored says which goals are paid, so it waits below one that is not.
        if (lane.row == playerRow && firstUnpaidGoal < data->Goals().size())
            score = std::min(score, data->Goals()[firstUnpaidGoal].requiredScore - 1);
        // Rivals are stored as shown. If the drive is cut short before a goal is paid, the next
        // one starts the player just below that goal and passes it again.
        lane.row->Competitor().SetLastDisplayedScore(score);
    }
}
