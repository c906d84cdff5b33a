/*
 * Checks what can be heard as scenes change and as the sound settings are switched. Each test
 * begins on the map, where the fixture has already taken the game, and compares the clips heard at
 * that moment.
 */
#include "engine/sound/audio_source.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Audio;
using testing::Contains;
using testing::IsEmpty;

class Music : public GameTest {
protected:
    Music() {
        game.Boot();
        GoToTheMap();
    }
    void GoToTheMap() {
        game.WaitForScene();
        LoadingManager::LoadScene(GameScene::World);
        game.WaitForScene();
    }
};

TEST_F(Music, FallsSilentForASceneChangeAndIsHeardAfterIt) {
    EXPECT_THAT(Audio::Heard(), Contains("music/map_1"));
    LoadingManager::LoadScene(GameScene::World);
    // A single step, since waiting for the scene would run past the silence.
    game.Step();
    EXPECT_THAT(Audio::Heard(), IsEmpty());
    game.WaitForScene();
    EXPECT_THAT(Audio::Heard(), Contains("music/map_1"));
}

TEST_F(Music, StaysOffAfterARestartUntilItIsSwitchedOn) {
    AudioManager::SetMusicOn(false);
    AudioManager::SetSoundOn(false);
    game.Restart();
    // Added after the restart, this catches by name even a short sound on the way to the map,
    // which the look at the end would miss.
    Audio::Started().Add(this, [](engine::SoundClip sound) { ADD_FAILURE() << sound->name << " was heard"; });
    GoToTheMap();
    EXPECT_FALSE(AudioManager::IsSoundOn());
    EXPECT_THAT(Audio::Heard(), IsEmpty());

    AudioManager::SetMusicOn(true);
    EXPECT_THAT(Audio::Heard(), Contains("music/map_1"));
}

}  // namespace
