#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/sound/sound_clip.hpp"
#include "engine/sound/sound_device.hpp"

namespace engine {

/// Plays a clip of its own, and any number of one-shots over it, on the real clock. Disabling it, deactivating its
/// object or destroying it stops them all.
class AudioSource : public Component {
public:
    void Describe(Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

    SoundClip Clip() const { return clip; }
    /// Another clip stops the one that is playing, and does not start by itself.
    void SetClip(SoundClip newClip);
    bool IsLooping() const { return loop; }
    /// Counts from the next `Play`.
    void SetLooping(bool looping) { loop = looping; }
    float Volume() const { return volume; }
    /// From 0 to 1, for everything that the source plays.
    void SetVolume(float newVolume);
    bool IsMuted() const { return mute; }
    /// A muted source plays on in silence.
    void SetMuted(bool muted);

    /// Starts the clip from its beginning. On a source that is not live, it starts when the source next is.
    void Play();
    /// Plays a sound once, over whatever is playing. A disabled or inactive source drops it.
    void PlayOneShot(SoundClip sound, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    /// Whether the clip is playing; one-shots do not count.
    bool IsPlaying() const;

private:
    friend class Audio;
    struct Playback {
        SoundClip sound;
        bool isOneShot;
        float volumeScale;
        double endsAt;  // on the real clock
        SoundDevice::Voice voice;

        bool HasEnded() const;
    };

    void Start(SoundClip sound, bool isOneShot, float volumeScale);
    void StopClip();
    void ApplyVolume();
    float OutputVolume() const { return mute ? 0 : volume; }

    SoundClip clip;
    bool loop = false, mute = false, playOnActivate = false;
    float volume = 1;
    bool isWaitingToPlay = false;
    std::vector<Playback> playbacks;
};

/// The run's sound as a whole.
class Audio {
public:
    /// Without a device, which is how a run begins, everything plays as usual and nothing comes out.
    static void SetDevice(const Ref<SoundDevice>& device);
    /// The sorted names of what a player would hear now: playing, and neither muted nor at volume 0.
    static std::vector<std::string> Heard();
    /// Raised for each sound that starts audibly.
    static Signal<SoundClip>& Started();

private:
    friend AudioSource;
    Ref<SoundDevice> device;
    Signal<SoundClip> started;
};

}  // namespace engine
