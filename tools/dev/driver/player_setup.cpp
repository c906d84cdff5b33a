/*
 * Writes the saved game of a player at a given level, by playing through the game's own progress
 * calls instead of writing raw values. StorePlayer checks the setup, stores levels, currencies and
 * ingredients, then runs the registered steps and the caller's `also`. It needs an open run, and
 * leaves saving to its caller.
 */
#include "dev/driver/player_setup.hpp"

#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/progress/player_info.hpp"

namespace dev {
namespace {

/// Opens the chunks and wins their levels in the order that a player would.
void StoreLevels(const PlayerSetup& player) {
    PlayerInfo& info = PlayerInfo::Instance();
    info.Init();
    for (int level = 0; level < player.LevelIndex(); ++level) {
        // A chunk is opened on reaching its chest, before its first level is won.
        if (level == info.ChestLevelIndex()) LevelUnlocker::Instance().UnlockLevels();
        LevelStateManager::SetState(level, LevelState(player.stars));
        info.AddLevel();
    }
    // True when the next level is the first of a chunk still closed. The player is then left at
    // the chest if asked, or has it opened below.
    const bool followsChest = player.LevelIndex() == info.ChestLevelIndex();
    if (player.isAtChest && !followsChest)
        throw std::invalid_argument(fmt::format("no chest stands before level {}", player.level));
    // The start scene opens a new player's first chunk itself.
    if (followsChest && !player.isAtChest && player.level > 1) LevelUnlocker::Instance().UnlockLevels();
    info.Init();
}

void StoreCurrencies(const PlayerSetup& player) {
    const CurrencyProvider& currencies = CurrencyProvider::Instance();
    currencies.GetCurrency(CurrencyType::Coin).SetCount(player.coins);
    currencies.GetCurrency(CurrencyType::Gem).SetCount(player.gems);
    for (int type = 0; type < int(CurrencyType::None); ++type) {
        auto* booster = dynamic_cast<Booster*>(currencies.FindCurrency(CurrencyType(type)));
        // A booster opens once its level is won: with unlock index 4, LevelIndex must be at least
        // 5. Currencies that are no boosters give null here.
        if (booster && booster->UnlockLevelIndex() < player.LevelIndex()) booster->SetIsLocked(false);
    }
}

void StoreIngredients(const PlayerSetup& player) {
    for (const KitchenInfo* kitchen : KitchenInfo::All()) {
        const KitchenLevelList& list = kitchen->LevelList();
        // A kitchen that starts at level 41 is skipped until the player is at 42, having won a
        // level there.
        if (kitchen->IsEventKitchen() || list.StartLevelNumber() >= player.level) continue;
        const KitchenDatabase& database = kitchen->KitchenDatabaseReference().Load();
        // Stops at the player's level or the kitchen's end. Each star won stands for one
        // sub-level, so 2 stars unlock what sub-levels 0 and 1 need.
        for (int number = list.StartLevelNumber(); number < player.level && list.FindLevel(number); ++number)
            for (int star = 0; star < player.stars; ++star)
                list.FindLevel(number)->GetSubLevel(star)->UnlockAllNecessaryIngredients(database);
        // Unlocking may mark ingredients as new, so the marks are cleared afterwards.
        for (auto& ingredient : database.GetIngredients()) {
            ingredient->SetIsRecentlyUnlocked(false);
            ingredient->IsRecentlyUnlocked_Gameplay = false;
        }
    }
}

}  // namespace

void StorePlayer(const PlayerSetup& player) {
    if (player.level < 1 || player.stars < 1 || player.stars > Level::subLevelCount)
        throw std::invalid_argument("levels count from 1, and a level that is won has 1 to 3 stars");
    StoreLevels(player);
    StoreCurrencies(player);
    StoreIngredients(player);
    // Steps register from several files, whose order of initialization C++ leaves open, so none
    // may rely on another. They can rely on the levels, currencies and ingredients stored above.
    for (auto step : PlayerSetupStep::All()) step(player);
    if (player.also) player.also();
}

}  // namespace dev
