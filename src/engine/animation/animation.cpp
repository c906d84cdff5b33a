/*
 * Feeds clips to a single ClipPlayer, so starting one clip takes the place of another. Activation
 * starts the default clip if there is one, each frame advances the player by the chosen clock
 * times the speed, and deactivation stops it.
 */
#include "engine/animation/animation.hpp"

#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {
const Registration<Animation> registration;
}

void Animation::Describe(Schema& schema) {
    schema.Field("play", play);
    schema.Field("clips", clips);
    schema.Field("speed", speed);
    schema.Field("delay", delay);
    schema.Field("clock", clock);
    schema.Action("Play", &Animation::PlayNamed);
    // The cast picks the overload of Play without arguments.
    schema.Action("Replay", static_cast<void (Animation::*)()>(&Animation::Play));
    schema.Action("Stop", &Animation::Stop);
}

void Animation::Check(std::vector<std::string>& problems) {
    ClipPlayer::Check(play, Owner(), problems);
    for (const auto& [name, clip] : clips) ClipPlayer::Check(clip, Owner(), problems);
}

void Animation::OnActivate() {
    if (play) Play();
}

void Animation::OnFrame() {
    if (player.IsPlaying()) player.Advance(DeltaOf(clock) * speed);
}

void Animation::OnDeactivate() {
    player.Stop();
}

void Animation::Play() {
    // A delay of 0.5 starts the clip at time -0.5.
    player.Play(play, Owner(), -delay);
}

// Named clips ignore `delay`. An unknown name leaves the current clip running.
bool Animation::Play(std::string_view name) {
    const Clip* clip = FindClip(name);
    if (clip) player.Play(*clip, Owner());
    return clip != nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip && player.IsPlaying() && player.Holds(*clip);
}

const Clip* Animation::FindClip(std::string_view name) const {
    // A scan, because this map cannot be searched by a string_view without building a std::string.
    for (const auto& [key, clip] : clips)
        if (key == name) return &clip;
    return nullptr;
}

}  // namespace engine
