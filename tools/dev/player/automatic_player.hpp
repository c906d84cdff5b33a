#pragma once

#include <limits>

#include "dev/driver/game_driver.hpp"

class LevelManager;
class TutorialProvider;

namespace dev {

class StationGraph;

/// A tap at most every 0.35 s, at most every 0.7 s, or none but those that a tutorial insists on.
enum class Skill { skilled, casual, idle };
/// Throws for any other name.
Skill SkillNamed(std::string_view name);

struct LevelOutcome {
    bool isWon = false;
    /// Lost by burning, trashing or upsetting a customer where the level forbids it.
    bool hasBrokenLimit = false;
    int score = 0, coins = 0;
    int servedCustomers = 0, upsetCustomers = 0;
    /// The narrowest escapes, in seconds.
    float leastTimeToBurn = std::numeric_limits<float>::max(), leastPatience = std::numeric_limits<float>::max();
};

/// Plays any kitchen from its station graph. It sees what is on screen, and acts only by taps through the hit test.
class AutomaticPlayer : public engine::Trackable {
public:
    explicit AutomaticPlayer(GameDriver& game, Skill skill = Skill::skilled) : game(game), skill(skill) {}

    /// Plays the running level, with its intro, tutorials and bonus game, until the win or the fail popup takes taps.
    /// Throws outside a kitchen, and when the level never ends.
    LevelOutcome PlayLevel();
    /// The same, but it stops as soon as the goal has been judged: before any bonus game, and before a win is booked.
    LevelOutcome PlayUntilJudged();
    /// Plays on for that many seconds, or until the level has been judged.
    LevelOutcome PlayFor(float seconds);

private:
    /// These three give the number of taps made. A double tap costs the time of two.
    int TakeTurn(const LevelManager& level, const StationGraph& graph);
    int FollowTutorial();
    int Tap(engine::Vec2 pixel, int times);
    /// In the game that may follow a win.
    void TakeBonusTurn();
    float TapInterval() const { return skill == Skill::skilled ? 0.35f : 0.7f; }
    void RestUntil(double realTime);

    GameDriver& game;
    Skill skill;
    engine::Ref<TutorialProvider> tutorial;
    LevelOutcome outcome;
    bool isJudged = false;
};

}  // namespace dev
