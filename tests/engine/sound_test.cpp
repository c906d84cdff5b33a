/*
 * Checks which sounds are heard, and at what volume, as a source is played, muted, disabled or
 * destroyed. The fixture starts an application with a scene whose source loops music from the
 * start, and the tests act on that source and ask Audio what is heard. One test puts in a fake
 * device to see the volumes that reach the output. Waiting follows the real clock, so these tests
 * take as long as the sounds do.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/application.hpp"
#include "engine/data/content.hpp"
#include "engine/engine.hpp"
#include "engine/sound/audio_source.hpp"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Holds an entry for each voice from Play until Stop, so the map shows both what is playing and
// how loud. A muted voice stays in it at zero.
class FakeDevice : public SoundDevice {
public:
    Voice Play(const SoundData&, bool, float volume) override {
        // Voices count up from 1 and are not used again, which lets the tests name them by the
        // order of their start.
        volumes[++lastVoice] = volume;
        return lastVoice;
    }
    // The lookup throws for a voice that was never started or has been stopped, so such a call
    // cannot pass unnoticed.
    void SetVolume(Voice voice, float volume) override { volumes.at(voice) = volume; }
    void Stop(Voice voice) override { volumes.erase(voice); }

    std::map<Voice, float> volumes;
    Voice lastVoice = 0;
};

class Sound : public testing::Test {
protected:
    Sound() {
        Content::AddFile("scenes/radio", R"(
- name: Radio
  AudioSource: {clip: music/map_1, loop: true, playOnActivate: true})");
        run.Start("radio");
        source = FindFirst<AudioSource>();
    }

    void Wait(float seconds) {
        // The steps run as fast as they can until the real time is up, so the game's time does not
        // match the seconds waited.
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) run.Step(0.05f);
    }

    // Members are built in this order, so the application exists before the clip is looked up.
    Application run{{}};
    Ref<AudioSource> source;
    const SoundClip ding = SoundClip::Find("kitchen/ding");
};

TEST_F(Sound, OneShotsEndOnTheRealClockWhileALoopPlaysOn) {
    // With the game's time standing still, only the real clock can end the one-shot.
    Time::SetScale(0);
    source->PlayOneShot(ding);
    Wait(ding.Length() - 0.1f);
    EXPECT_EQ(Audio::Heard(), (Names{"kitchen/ding", "music/map_1"}));
    Wait(0.2f);
    EXPECT_EQ(Audio::Heard(), Names{"music/map_1"});
    // Waiting for the clip's whole length takes the loop past its end at least once.
    Wait(source->Clip().Length());
    EXPECT_TRUE(source->IsPlaying());

    source->SetLooping(false);
    source->SetClip(ding);
    // Giving a playing source another clip stops it, and the new one waits for Play.
    EXPECT_EQ(Audio::Heard(), Names{});
    source->Play();
    Wait(ding.Length() + 0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, MutingSilencesWithoutStoppingAndDestroyingStopsEverything) {
    FakeDevice device;
    // The loop is already playing and moves to the new device as voice 1; the one-shot becomes
    // voice 2.
    Audio::SetDevice(device);
    source->SetVolume(0.5f);
    source->PlayOneShot(ding, 0.5f);

    source->SetMuted(true);
    EXPECT_EQ(device.volumes, (decltype(device.volumes){{1, 0}, {2, 0}}));
    EXPECT_EQ(Audio::Heard(), Names{});
    EXPECT_TRUE(source->IsPlaying());
    source->SetMuted(false);
    // A one-shot's volume is multiplied by its source's: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(device.volumes, (decltype(device.volumes){{1, 0.5f}, {2, 0.25f}}));

    source->Owner().Destroy();
    run.Step(0.01f);
    EXPECT_TRUE(device.volumes.empty());
}

TEST_F(Sound, ADisabledSourceDropsOneShotsButKeepsAPlayForLater) {
    AudioSource& spare = source->Owner().AddComponent<AudioSource>();
    source->Stop();
    spare.SetClip(SoundClip::Find("music/kitchen_1"));
    spare.SetEnabled(false);
    spare.PlayOneShot(ding);
    spare.Play();
    // Both calls are silent while the source is disabled, but the Play is remembered and the
    // one-shot is not.
    EXPECT_EQ(Audio::Heard(), Names{});
    spare.SetEnabled(true);
    EXPECT_EQ(Audio::Heard(), Names{"music/kitchen_1"});

    spare.SetEnabled(false);
    spare.Play();
    // Stop also takes back a Play that was waiting for the source to be enabled.
    spare.Stop();
    spare.SetEnabled(true);
    EXPECT_EQ(Audio::Heard(), Names{});
}

TEST_F(Sound, AnUnknownNameIsAContentError) {
    Content::AddFile("scenes/broken", "- name: Radio\n  AudioSource: kitchen/dong");
    // Catching the error by hand allows the whole message to be compared, with the file and the
    // line of the bad name.
    try {
        Scenes::Prepare("broken");
        FAIL() << "the scene loaded";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/scenes/broken.yaml:2: unknown sound 'kitchen/dong'");
    }
}

}  // namespace
}  // namespace engine
