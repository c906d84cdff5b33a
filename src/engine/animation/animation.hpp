#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.hpp"
#include "engine/animation/clock.hpp"
#include "engine/core/component.hpp"

namespace engine {

/// Plays one clip whenever it is activated, and others by name.
class Animation : public Component {
public:
    void Describe(Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    /// Starts the clip that plays on activation anew.
    void Play();
    /// Starts a named clip from its beginning. With no such clip it plays nothing and gives false.
    bool Play(std::string_view name);
    /// Puts back whatever the clip changed.
    void Stop() { player.Stop(); }
    bool IsPlaying() const { return player.IsPlaying(); }
    bool IsPlaying(std::string_view name) const;
    void SetSpeed(float value) { speed = value; }

private:
    const Clip* FindClip(std::string_view name) const;
    void PlayNamed(const std::string& name) { Play(name); }

    Clip play;
    std::map<std::string, Clip> clips;
    float speed = 1;
    float delay = 0;  // seconds for which `play` holds its first pose
    MotionClock clock = MotionClock::real;

    ClipPlayer player;
};

}  // namespace engine
