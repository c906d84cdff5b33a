/*
 * Checks which sounds can be heard as the music and sound switches change, as scenes follow each
 * other and as the music player is told to play or stop. The tests load small scenes and ask
 * Audio::Heard for what is audible.
 */
#include "engine/sound/audio_source.hpp"
#include "foundation/audio/audio_event.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "foundation/audio/bgm_player.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Audio;
using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public SceneTest {
protected:
    Sounds() { AudioManager::OnBeforeSceneLoad(); }
};

TEST_F(Sounds, EachSwitchSilencesItsOwnGroupAndMusicPlaysOnMeanwhile) {
    LoadScene(R"(
- {name: Music, BGMPlayer: sounds/music/map_1}
- {name: Button, template: ui/button})");
    AudioManager::SetMusicOn(false);
    game.Tap("Button");
    EXPECT_THAT(Audio::Heard(), ElementsAre("ui/click"));

    AudioManager::SetMusicOn(true);
    AudioManager::SetSoundOn(false);
    // The click is silenced, while the music, muted a moment ago, is heard again without being
    // started anew.
    game.Tap("Button");
    EXPECT_THAT(Audio::Heard(), ElementsAre("music/map_1"));
}

TEST_F(Sounds, ASceneChangeIsSilentAndTheNextSceneTakesTheNextTrack) {
    const char* scene = "- {name: Music, BGMPlayer: {musics: [sounds/music/map_1, sounds/music/map_2]}}";
    LoadScene(scene);
    // From here until the next scene is loaded nothing is heard, not even a sound played
    // afterwards.
    AudioSourceResetter::OnSceneLoadStarted();
    engine::Assets::Load<AudioEvent>("sounds/ui/fanfare").Play();
    EXPECT_THAT(Audio::Heard(), IsEmpty());

    LoadScene(scene);
    EXPECT_THAT(Audio::Heard(), ElementsAre("music/map_2"));
}

TEST_F(Sounds, MusicThatIsPlayingIsNotRestartedAndStoppingFirstIsHarmless) {
    LoadScene("- {name: Music, BGMPlayer: {musics: sounds/music/map_1, playOnEnable: false}}");
    int starts = 0;
    // Added after the scene is loaded with playOnEnable off, so it counts the Play calls below, of
    // which the second must start nothing.
    Audio::Started().Add(this, [&] { ++starts; });
    auto& player = Named<BGMPlayer>("Music");
    player.Stop();
    player.Play();
    player.Play();
    EXPECT_EQ(starts, 1);
    player.Stop();
    EXPECT_THAT(Audio::Heard(), IsEmpty());
}

}  // namespace
