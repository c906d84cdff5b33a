/*
 * Plays a kitchen in turns: look at the stations, plan moves, tap the first one that can be
 * reached, then step the game until a player of this skill could tap again. PlayFor holds that
 * loop, PlayUntilJudged demands that it ends in a verdict, and PlayLevel goes on through the bonus
 * game to the popup. What happens in the level is gathered in `outcome`, partly by listening to
 * the game's events, and starts afresh with each PlayFor.
 */
#include "dev/player/automatic_player.hpp"

#include "dev/player/planner.hpp"
#include "dev/player/splash_player.hpp"
#include "dev/player/tutorial_reader.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/input.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/popups/fail_menu.hpp"
#include "kitchen/score/score_manager.hpp"
#include "kitchen/stations/bake_place.hpp"

namespace dev {
namespace {

// Bounds the level, and then once more the wait for its win to be booked.
constexpr float longestLevelSeconds = 900;

}  // namespace

Skill SkillNamed(std::string_view name) {
    for (const Skill skill : {Skill::skilled, Skill::casual, Skill::idle})
        if (engine::EnumName(skill) == name) return skill;
    throw std::runtime_error(fmt::format("expected skilled, casual or idle, found '{}'", name));
}

LevelOutcome AutomaticPlayer::PlayLevel() {
    game.WaitForScene();
    bool isBooked = false;
    engine::Trackable listening;
    // Listens before play begins, so that a win booked early is not missed.
    LevelManager::Win().Add(&listening, [&] { isBooked = true; });
    PlayUntilJudged();
    // A lost level skips this loop, as there is no win to wait for.
    for (const double end = engine::Time::RealNow() + longestLevelSeconds; outcome.isWon && !isBooked;) {
        const double start = engine::Time::RealNow();
        if (start > end || !game.IsRunning()) throw std::runtime_error("the win popup never opened");
        TakeBonusTurn();
        RestUntil(start + TapInterval());
    }
    // Not every frame: whatever the popup covers takes many hit tests to rule out.
    for (int looks = 0; looks < 20 && game.IsRunning() && FindTaps().empty(); ++looks) game.Wait(0.5f);
    return outcome;
}

LevelOutcome AutomaticPlayer::PlayUntilJudged() {
    PlayFor(longestLevelSeconds);
    // Customers of infinite patience outlast a player who does nothing.
    if (!isJudged && skill != Skill::idle) throw std::runtime_error("the level never ended");
    return outcome;
}

LevelOutcome AutomaticPlayer::PlayFor(float seconds) {
    const engine::Ref<LevelManager> level = LevelManager::Current();
    // Built once for the call, while each turn takes a new view of what the stations hold.
    const StationGraph graph(engine::Scenes::Current(), level->KitchenDatabase());
    const engine::Ref<FailMenu> failMenu = engine::FindFirst<FailMenu>(true);
    tutorial = engine::FindFirst<TutorialProvider>(true);
    outcome = {};
    engine::Trackable listening;
    LevelManager::Winning().Add(&listening, [this] { outcome.isWon = true; });
    Customer::CustomerLeaving().Add(
        &listening, [this](bool, bool isServed) { ++(isServed ? outcome.servedCustomers : outcome.upsetCustomers); });

    const auto hasFailed = [&] { return failMenu && failMenu->IsShown(); };
    for (const double end = engine::Time::RealNow() + seconds; engine::Time::RealNow() < end && game.IsRunning();) {
        if (outcome.isWon || hasFailed()) break;
        const double start = engine::Time::RealNow();
        // With nothing to do, it takes a moment to notice that there is something.
        const int taps = TakeTurn(*level, graph);
        // Counted from the start of the turn. For a skilled player a double tap takes 0.7 s, a
        // single one 0.35 s, and a turn without taps 0.175 s.
        RestUntil(start + TapInterval() * (taps > 0 ? float(taps) : 0.5f));
    }
    // Stays false when the time ran out or the game stopped first, which is how PlayUntilJudged
    // can tell.
    isJudged = outcome.isWon || hasFailed();
    using Prompt = IFailMenu::PromptType;
    // Running out of time or customers is an ordinary loss; a fail menu with any other prompt
    // counts as a broken limit.
    outcome.hasBrokenLimit = hasFailed() && failMenu->CurrentPromptType() != Prompt::outOfTime &&
                             failMenu->CurrentPromptType() != Prompt::outOfCustomers;
    outcome.score = level->MyScoreManager().Score();
    outcome.coins = level->MyScoreManager().TotalCoinsEarned();
    return outcome;
}

int AutomaticPlayer::TakeTurn(const LevelManager& level, const StationGraph& graph) {
    if (level.IsPlaying() && skill != Skill::idle) {
        const KitchenView view(graph, level);
        // The narrowest escapes are noted before a move is made, so they include what this turn is
        // about to rescue.
        for (auto& spot : view.spots)
            if (spot.secondsUntilBurned)
                outcome.leastTimeToBurn = std::min(outcome.leastTimeToBurn, *spot.secondsUntilBurned);
        if (view.leastPatience) outcome.leastPatience = std::min(outcome.leastPatience, *view.leastPatience);

        using Limit = SubLevel::SecondaryLimitType;
        const Limit limit = level.CurrentSubLevel().MySecondaryLimitType();
        // Under `noBurn` the planner gets false and true, under `noTrash` true and false, and
        // otherwise true twice. Only the first move with a reachable pixel is made, because the
        // rest may no longer fit once it has been; the next turn plans anew.
        for (const Move& move :
             PlanMoves(graph, view, {TapInterval(), limit != Limit::noBurn, limit != Limit::noTrash}))
            if (const auto pixel = FindTapPixel(*move.target)) return Tap(*pixel, move.isDoubleTap ? 2 : 1);
    }
    // Reached when no move could be tapped, and by an idle player on every turn.
    return tutorial ? FollowTutorial() : 0;
}

void AutomaticPlayer::TakeBonusTurn() {
    if (tutorial && tutorial->IsOccupied())
        FollowTutorial();
    else if (const auto pixel = FindSplashAim())
        Tap(*pixel, 1);
}

int AutomaticPlayer::FollowTutorial() {
    const auto pixel = FindTutorialTap(*tutorial);
    if (!pixel) return 0;
    // Asks what would really receive a tap at that pixel, which may be nothing.
    const engine::Object* target = engine::TapReceiver(engine::HitTest(engine::Screen::ToWorld(*pixel)));
    const auto* heat = target ? target->Get<BakePlace>() : nullptr;
    // A burned place is tapped twice, anything else once.
    return Tap(*pixel, heat && heat->MyState() == BakePlace::State::burned ? 2 : 1);
}

int AutomaticPlayer::Tap(engine::Vec2 pixel, int times) {
    for (int tap = 0; tap < times; ++tap) game.TapAt(pixel);
    return times;
}

void AutomaticPlayer::RestUntil(double realTime) {
    // Frame times add up inexactly. Without this margin, a sum that falls just short of the moment
    // would cost one more frame.
    constexpr double roundingError = 1e-4;
    while (engine::Time::RealNow() < realTime - roundingError && game.IsRunning()) game.Step();
}

}  // namespace dev
