/*
 * Drives a game with weighted random actions and looks for faults after each one. Every round acts
 * once, lets some frames pass, collects the faults that the game has gathered, and then checks the
 * balances and whether the player is stuck. Being stuck is measured in actions since two marks,
 * the last time play was within reach and the last change of scene; a restart resets both. Actions
 * are noted in a short rolling history, which is stored with a fault when it is first seen.
 */
#include "dev/monkey/monkey.hpp"

#include "dev/player/automatic_player.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "kitchen/level/level_manager.hpp"
#include "meta/map/level_button.hpp"

namespace dev {
namespace {

constexpr std::size_t actionsRemembered = 25;
/// After this many actions away from play, it begins to favour the buttons that lead out.
constexpr int patience = 80;
/// Random taps get out of any window, and through any scene, long before these.
constexpr int longestCaptivity = 700, longestStay = 5000;

bool IsCooking() {
    return LevelManager::Instance() && LevelManager::Instance()->IsPlaying();
}

/// Whether the player is cooking or can choose a level, rather than being held by a window or a tutorial.
bool IsFree(const std::vector<TapTarget>& taps) {
    return IsCooking() ||
           std::ranges::any_of(taps, [](auto& tap) { return tap.object->template GetInParents<LevelButton>(); });
}

bool LeadsOut(const TapTarget& tap) {
    return tap.path.ends_with("/Close") || tap.path.ends_with("/ContinueButton");
}

}  // namespace

void Monkey::Run(int actionCount) {
    // The count goes on from earlier calls, so a caller can work the monkey in small portions
    // without losing the history or the marks.
    for (const int end = actionsDone + actionCount; actionsDone < end; ++actionsDone) {
        if (!game.IsRunning()) Restart(true);  // it found the exit button
        ++visits[engine::Scenes::Current().Name()];
        Act();
        // Mostly quicker than any animation, which is where double payments hide.
        game.Step(chance.Range(0, 4) == 0 ? chance.Range(10, 60) : chance.Range(0, 10));
        // Taking the list away empties it, so that no fault is handed over twice.
        for (auto& fault : std::exchange(game.faults, {})) Report(fault);
        if (!game.IsRunning()) continue;
        CheckBalances();
        CheckForDeadEnd();
    }
}

void Monkey::Act() {
    int roll = chance.Range(0, 1000);
    // Each call takes its weight off the roll and comes up when that falls below zero. A roll of
    // 120 passes the first weight, 90, leaving 30, and then falls to -20 at the next, 50, so rolls
    // 90 to 139 tap a random pixel. The order of the branches does not change their odds, but a
    // new weight takes its share from the final branch, which has about 70 percent.
    const auto comesUp = [&](int perThousand) { return (roll -= perThousand) < 0; };
    if (comesUp(90)) {
        TapSomething(2);
    } else if (comesUp(50)) {
        const engine::Vec2 pixel = AnyPixel();
        Note(fmt::format("tap {} {}", pixel.x, pixel.y));
        game.TapAt(pixel);
    } else if (comesUp(40)) {
        const engine::Vec2 from = AnyPixel(), to = AnyPixel();
        Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        game.Drag(from, to);
    } else if (comesUp(60)) {
        Note("back");
        game.Back();
    } else if (comesUp(30)) {
        Note("wait 3");
        game.Wait(3);
    } else if (comesUp(12)) {
        Note("focus off, focus on");
        game.SetFocus(false);
        game.Step(chance.Range(0, 30));
        game.SetFocus(true);
    } else if (comesUp(8)) {
        JumpClock();
    } else if (comesUp(4)) {
        Note("type");
        game.Type("<b>{Level} نام 7");
    } else if (comesUp(3) && actionsDone - lastFreeAction < 30) {  // a restart must not rescue it from a dead end
        Restart(chance.Range(0, 2) == 0);
    } else if (IsCooking() && comesUp(12)) {  // left to chance, it would hardly ever win
        Note("play");
        AutomaticPlayer(game).PlayFor(300);
    } else {
        TapSomething(1);
    }
}

void Monkey::TapSomething(int times) {
    std::vector<TapTarget> taps = FindTaps();
    for (int waits = 0; taps.empty() && game.IsRunning(); ++waits) {
        // 120 waits of half a second each.
        if (waits == 120) return ReportDeadEnd("nothing can be tapped for a minute");
        game.Wait(0.5f);
        taps = FindTaps();
    }
    // Here the wait ended because the game stopped running, so there is nothing to tap; Run starts
    // it again.
    if (taps.empty()) return;
    if (IsFree(taps)) lastFreeAction = actionsDone;
    // Windows within windows can hold a purely random walk for thousands of taps.
    if (actionsDone - lastFreeAction > patience && chance.Range(0, 2) == 0 && std::ranges::any_of(taps, LeadsOut))
        std::erase_if(taps, std::not_fn(LeadsOut));
    // The list cannot be empty: it is only narrowed to the ways out when it holds at least one.
    // Range leaves out its upper end, so the index stays within the list.
    const TapTarget& target = taps[chance.Range(0, int(taps.size()))];
    Note(fmt::format("tap {}{}", target.path, times > 1 ? " twice" : ""));
    // The second tap does not look again, and lands on whatever the first has brought to that
    // pixel.
    for (int tap = 0; tap < times; ++tap) game.TapAt(target.pixel);
}

void Monkey::JumpClock() {
    constexpr double hour = 3600, day = 24 * hour;
    // An entry that stands twice, as the hour and the day do, is twice as likely. Negative jumps
    // turn the clock back.
    constexpr double jumps[] = {60,  900,     hour,  hour,     8 * hour,  day,
                                day, 4 * day, -hour, -2 * day, 800 * day, -800 * day};
    const double seconds = jumps[chance.Range(0, int(std::size(jumps)))];
    Note(fmt::format("clock {}", seconds));
    game.ShiftClock(engine::TimeSpan::FromSeconds(seconds));
}

void Monkey::Restart(bool saves) {
    Note(saves ? "quit and start again" : "kill and start again");
    // Without this call the game is booted again with no chance to quit in order, as after a kill.
    if (saves) game.Quit();
    // Drawn from the monkey's own chance, so that each start differs and the whole run still
    // follows from one seed.
    game.options.seed = chance.Next();
    game.Boot();
    lastFreeAction = lastSceneChange = actionsDone;
}

engine::Vec2 Monkey::AnyPixel() {
    const int x = chance.Range(0, game.options.size.x);
    return {x, chance.Range(0, game.options.size.y)};
}

void Monkey::CheckBalances() {
    const auto& currencies = CurrencyProvider::Instance();
    // `None` serves as the end of the range, so a currency type numbered after it would go
    // unchecked.
    for (int type = 0; type < int(CurrencyType::None); ++type)
        if (const Currency* currency = currencies.FindCurrency(CurrencyType(type)); currency && currency->Count() < 0)
            Report(fmt::format("the balance of {} is negative", currency->Name()));
    if (const int energy = currencies.Energy().Count(); energy < 0 || energy > Energy::storageCapacity)
        Report("energy is out of range");
}

void Monkey::CheckForDeadEnd() {
    // Scenes are compared as objects, not by name.
    if (scene != &engine::Scenes::Current()) {
        scene = engine::Scenes::Current();
        lastFreeAction = lastSceneChange = actionsDone;
    }
    // Reporting restarts the game and resets both marks, so one round cannot report both kinds of
    // dead end here.
    if (actionsDone - lastFreeAction > longestCaptivity) ReportDeadEnd("no action leads back to play");
    if (actionsDone - lastSceneChange > longestStay) ReportDeadEnd("no action leaves the scene");
}

void Monkey::ReportDeadEnd(std::string_view why) {
    std::vector<std::string> paths;
    // The paths become part of the fault's text: the same dead end with the same offers is one
    // fault, and with other offers a new one.
    for (auto& tap : FindTaps()) paths.push_back(tap.path);
    Report(fmt::format("dead end in {}: {}; it offers [{}]", engine::Scenes::Current().Name(), why,
                       fmt::join(paths, ", ")));
    if (!pictureFolder.empty()) game.SavePng(pictureFolder / fmt::format("dead_end_{}.png", actionsDone));
    // Last, because the paths and the picture must come from the screen that held the player.
    Restart(true);
}

void Monkey::Note(std::string action) {
    recentActions.push_back(fmt::format("{} in {}: {}", actionsDone, engine::Scenes::Current().Name(), action));
    if (recentActions.size() > actionsRemembered) recentActions.pop_front();
}

void Monkey::Report(const std::string& fault) {
    // The history is copied at once, since the actions that led here soon roll out of the list.
    // Later sightings change nothing.
    if (!faults.contains(fault)) faults[fault] = fmt::format("    {}", fmt::join(recentActions, "\n    "));
}

}  // namespace dev
