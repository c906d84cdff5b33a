#include "dev/driver/map_driver.hpp"

#include "foundation/save/saved.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "meta/sequence/sequence_manager.hpp"

namespace dev {

void BootOnMap(GameDriver& game, PlayerSetup player) {
    player.also = [also = std::move(player.also)] {
        SavedInt("MapTutorialManagerCurrentTutorialIndex").Set(1000);
        for (const char* tutorial : {"ExtraJob", "Event", "Achievement"})
            SavedBool(fmt::format("Is{}TutorialFinished", tutorial)).Set(true);
        if (also) also();
    };
    game.SetUpPlayer(player);
    game.Boot();
    game.WaitForScene();
    game.WaitUntil([] { return engine::FindFirst<SequenceManager>()->HasRun(); }, 3);
}

void ReturnFromLevel(GameDriver& game, bool hasWon, int coins) {
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    LevelResultManager::Instance().SetResult(hasWon, coins);
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
}

}  // namespace dev
