/*
 * Plays in turns: PlayUntil checks its goal, lets TakeTurn do one thing for the scene and windows
 * on show, waits half a second and looks again. No plan is carried over, so a step that could not
 * be done is simply met again at a later look. Cook is the exception in length, playing a whole
 * level within one turn. The counters kept between turns decide when to start a new sitting,
 * whether this kitchen has been cooked in, and when to give up. Taps outside a level go through
 * Tap, which announces them by `acted`.
 */
#include "dev/campaign/campaign.hpp"

#include <numeric>

#include "dev/player/tutorial_reader.hpp"
#include "engine/core/screen.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"
#include "meta/map/map_booster.hpp"
#include "meta/sequence/sequence_manager.hpp"
#include "meta/upgrades/upgrade_display.hpp"

namespace dev {
namespace {

constexpr float secondsPerTurn = 0.5f;
constexpr int mostTurnsInScene = 400, mostScenesWithoutWin = 60, mostDrags = 40;
/// A prime, so that the breaks fall at ever different places in a chunk.
constexpr int stagesPerSitting = 23;
constexpr double hoursBetweenSittings = 9;

/// The buttons that cost nothing and get a window out of the way, the most welcome first.
constexpr std::string_view waysOn[] = {"Claim", "Continue", "OK", "Finish", "GiveUp", "Close"};

const KitchenDatabase& ChosenKitchen() {
    return UpgradingKitchenHolder::Instance().KitchenInfo()->KitchenDatabaseReference().Load();
}

// Null both when nothing is left to buy and when the next purchase costs more than the coins in
// hand. It does not look for a cheaper item instead.
Upgradable* AffordableUpgrade() {
    Upgradable* item = NextPurchase(ChosenKitchen());
    const int coins = CurrencyProvider::Instance().GetCurrency(CurrencyType::Coin).Count();
    return item && item->NextUpgradeInfo(nullptr).price <= coins ? item : nullptr;
}

// Both indexes count from zero: level index 4 with sublevel index 0 reads "5-1".
std::string ChosenStage() {
    return fmt::format("{}-{}", CurrentLevelHolder::LevelIndex() + 1,
                       CurrentLevelHolder::Instance().SubLevelIndex() + 1);
}

bool IsAtRest() {
    const auto* sequence = engine::FindFirst<SequenceManager>();
    return sequence && sequence->HasRun() && !LoadingManager::IsLoading();
}

}  // namespace

// Level indexes count from zero, so PlayTo(5) ends when the level window offers index 5, which is
// level 6. The last level has no successor to offer, so there the number of keys tells that it has
// been won.
void Campaign::PlayTo(int levelNumber) {
    if (!game.IsRunning()) StartSitting();
    if (levelNumber < lastLevel)
        return PlayUntil(
            [&] { return game.CanTap("LevelWindow/LaunchButton") && CurrentLevelHolder::LevelIndex() >= levelNumber; });

    PlayUntil([] { return PlayerInfo::Instance().AllKeys() >= lastLevel && IsAtRest(); });
    StartSitting();
    // Counted after the restart, so that only a further win meets the goal.
    const int won = record.played - record.lost;
    PlayUntil([&] { return record.played - record.lost > won && IsAtRest(); });
}

void Campaign::PlayUntil(const std::function<bool()>& isDone) {
    for (;;) {
        game.WaitForScene();
        if (!game.faults.empty()) GiveUp("the game has faulted");
        record.levelReached = PlayerInfo::LevelIndex();
        if (scene != &engine::Scenes::Current()) {
            scene = engine::Scenes::Current();
            turnsInScene = 0;
            hasCookedHere = false;
            // Counts scenes entered, and Cook sets it back to zero on a win. It catches a player
            // who loses for ever or wanders between scenes, whom the limit on turns in one scene
            // would miss.
            if (++scenesSinceWin > mostScenesWithoutWin) GiveUp("nothing is being won");
        }
        // Asked before the turn is taken, so that a goal already met costs no further tap.
        if (isDone()) return;
        if (++turnsInScene > mostTurnsInScene) GiveUp("there is no way on");
        TakeTurn();
        game.Wait(secondsPerTurn);
        if (!game.IsRunning()) throw std::runtime_error("the game has quit");
    }
}

// The order of the branches is their precedence. A fresh kitchen is cooked in before tutorials are
// looked at; once that is done, the windows that follow fall through to the later branches.
// FollowTutorial and TryTap act as they are asked, so reordering them changes what gets tapped. A
// sitting ends only on the world map, by when more than `stagesPerSitting` stages may have been
// played.
void Campaign::TakeTurn() {
    const GameScene shown = LoadingManager::CurrentScene();
    const bool isKitchen = shown == GameScene::Kitchen || shown == GameScene::Kitchen_Event_1;
    if (isKitchen && !hasCookedHere)
        Cook();
    else if (FollowTutorial())
        return;
    else if (shown == GameScene::Upgrade)
        UseUpgradeShop();
    else if (shown == GameScene::World && stagesInSitting >= stagesPerSitting)
        StartSitting();  // at once, as people do, with the coins still to be paid and a chest perhaps unopened
    else if (game.CanTap("LevelWindow/LaunchButton"))
        UseLevelWindow();
    else if (game.CanTap("Hud/PlayButton"))
        UseMap();
    else if (!TryTap("Hud/HomeButton"))  // a tutorial may have led to an event's map
        DismissWindow();
}

// The first start has nothing to quit, and so leaves the clock and the seed as they were set. Each
// later one moves the clock 9 hours on and takes the next seed, both between Quit and Boot.
void Campaign::StartSitting() {
    if (game.IsRunning()) {
        game.Quit();
        game.ShiftClock(engine::TimeSpan::FromHours(hoursBetweenSittings));
        ++game.options.seed;
    }
    acted.Raise("start the game");
    game.Boot();
    ++record.sittings;
    stagesInSitting = 0;
}

void Campaign::Cook() {
    NoteMissingUpgrades();
    // Named before the level is played, so that the line below tells of the stage that was begun.
    const std::string stage = ChosenStage();
    const LevelOutcome outcome = AutomaticPlayer(game, skill).PlayLevel();
    acted.Raise(fmt::format("{} {} for {} coins", outcome.isWon ? "win" : "lose", stage, outcome.coins));
    hasCookedHere = true;
    ++record.played;
    ++stagesInSitting;
    if (outcome.isWon)
        scenesSinceWin = 0;
    else
        ++record.lost;
}

void Campaign::NoteMissingUpgrades() {
    // The plans of all kitchens are loaded at the first level cooked, and kept for the rest of the
    // campaign.
    if (plans.empty())
        for (auto& id : blueprint::Kitchen::Ids()) {
            KitchenPlan plan = KitchenPlan::Load(id);
            plans.emplace(plan.index, std::move(plan));
        }
    const KitchenPlan& plan = plans.at(UpgradingKitchenHolder::Instance().KitchenInfo()->Index());
    if (plan.IsEvent()) return;

    // The plan wants the level counted from its kitchen's first: with `firstLevel` 11, level index
    // 12 is level 13, and so 2.
    const std::vector<int> planned = plan.UpgradesAt(
        {CurrentLevelHolder::LevelIndex() + 1 - plan.firstLevel, CurrentLevelHolder::Instance().SubLevelIndex()});
    // Only totals are compared, so one item ahead of the plan makes up for another behind it. A
    // state of -1 counts as no upgrade: with 2 + 1 + 3 = 6 planned and items at states 1, 0 and
    // -1, which count 2 + 1 + 0 = 3, 3 are missing.
    int missing = std::reduce(planned.begin(), planned.end());
    for (auto& item : ChosenKitchen().GetUpgradables()) missing -= item->UpgradeState() + 1;
    if (missing > 0) record.shortOfCoins.push_back(fmt::format("{} by {}", ChosenStage(), missing));
}

// Does at most one of these in a turn: a free booster, the way home from an event's map, the next
// world once the keys reach `world * LevelList::count`, a chest that the keys suffice for, and
// last Play. After Play it waits for the button to be covered, so that the next turn does not tap
// it again.
void Campaign::UseMap() {
    if (!IsAtRest() || FreeBooster()) return;
    const int world = CurrentWorld::Instance().CurrentWorldNumber();
    const PlayerInfo& player = PlayerInfo::Instance();
    if (CurrentWorld::Instance().WorldType() != CurrentWorld::WorldTypeEnum::Default)
        TryTap("Hud/HomeButton");
    else if (world < CurrentWorld::WORLD_COUNT && player.AllKeys() >= world * LevelList::count)
        ScrollToAndTap(*FindActive("NextWorld"));
    else if (const engine::Object* chest = FindActive("ChestButton"); chest && player.HasRequiredKeys())
        ScrollToAndTap(*chest);
    else if (TryTap("Hud/PlayButton"))
        game.WaitUntil([&] { return !game.CanTap("Hud/PlayButton"); }, 3);
}

void Campaign::UseLevelWindow() {
    const Energy& energy = Energy::Instance();
    if (AffordableUpgrade() && TryTap("LevelWindow/UpgradeButton")) return;
    // Read before the tap, so that it tells of the energy with which the launch was tried. Without
    // any, the tap is still made, and the wait follows it.
    const bool hasEnergy = energy.IsUnlimited() || energy.Count() > 0;
    if (TryTap("LevelWindow/LaunchButton") && !hasEnergy) WaitForEnergy();
}

void Campaign::WaitForEnergy() {
    // The extra second puts the clock past the moment at which the point is due, not right on it.
    const long seconds = Energy::Instance().SecondsToNextPoint() + 1;
    acted.Raise(fmt::format("wait {} s for energy", seconds));
    game.ShiftClock(engine::TimeSpan::FromSeconds(double(seconds)));
    ++record.energyWaits;
}

// Buying takes two turns or more: one taps the tile of the wanted item, and a later one the buy
// button. With nothing affordable `item` is null and matches no tile, so the shop is left by its
// continue button or by whatever closes a window.
void Campaign::UseUpgradeShop() {
    const Upgradable* item = AffordableUpgrade();
    if (item && TryTap("UpgradeMenu/BuyButton")) {
        ++record.upgrades;
        return;
    }
    for (const UpgradeDisplay* tile : engine::FindAll<UpgradeDisplay>())
        if (const auto pixel = &tile->MyUpgradable() == item ? FindTapPixel(tile->Owner()) : std::nullopt)
            return Tap({tile->Owner(), item->Name(), *pixel});
    if (!item && !TryTap("ContinueButton")) DismissWindow();
}

// True means that a tap was made and the turn is spent.
bool Campaign::FollowTutorial() {
    auto* tutorial = engine::FindFirst<TutorialProvider>();
    const auto pixel = tutorial ? FindTutorialTap(*tutorial) : std::nullopt;
    if (pixel) Tap({tutorial->Owner(), "where the tutorial points", *pixel});
    return pixel.has_value();
}

bool Campaign::FreeBooster() {
    for (const MapBooster* booster : engine::FindAll<MapBooster>())
        if (const engine::Object* glow = booster->Owner().Search("Ready"); glow->IsActive()) {
            ScrollToAndTap(*glow->Parent());
            return true;
        }
    return false;
}

// Taps one button at most; a window behind the first is left to the next turn.
void Campaign::DismissWindow() {
    for (const std::string_view name : waysOn)
        if (TryTap(name)) return;
}

// Returns without a tap when the map cannot be dragged, when the object is already near the middle
// yet covered, or after `mostDrags`. The caller is not told, and the limit on turns ends a lasting
// standstill.
void Campaign::ScrollToAndTap(const engine::Object& object) {
    const engine::Vec2 middle = engine::Vec2(game.options.size) / 2.0f;
    for (int drags = 0; drags < mostDrags; ++drags) {
        const float distance = engine::Screen::ToPixels(object.WorldPosition()).x - middle.x;
        if (const auto pixel = FindTapPixel(object)) return Tap({{}, object.Path(), *pixel});
        // A drag runs from `middle + reach` to `middle - reach`, so it moves by twice the reach,
        // at most half the screen's width. On a screen 1000 wide, an object 800 to the right gives
        // min(800, 500) / 2 = 250, a drag from 750 to 250. A reach below 20 means less than 40
        // pixels to go.
        const engine::Vec2 reach(std::clamp(distance, -middle.x, middle.x) / 2, 0);
        if (std::abs(reach.x) < 20 || !game.CanTap("Hud/PlayButton")) return;  // something covers it
        acted.Raise("drag the map");
        game.Drag(middle + reach, middle - reach);
        game.Wait(secondsPerTurn);
    }
}

bool Campaign::TryTap(std::string_view pattern) {
    const auto target = FindTap(pattern);
    if (target) Tap(*target);
    return target.has_value();
}

void Campaign::Tap(const TapTarget& target) {
    // Raised before the tap, so that listeners have the line before the game reacts to it.
    acted.Raise("tap " + target.path);
    game.TapAt(target.pixel);
}

void Campaign::GiveUp(std::string_view why) const {
    std::vector<std::string> paths;
    for (auto& tap : FindTaps()) paths.push_back(tap.path);
    throw std::runtime_error(fmt::format("after level {}, in {}: {}; it offers [{}]", record.levelReached,
                                         engine::Scenes::Current().Name(), why, fmt::join(paths, ", ")));
}

}  // namespace dev
