#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.hpp"

namespace engine {

class Object;

/// Plays one clip at a time on an object and what is below it: the part that `Animation` and `Animator` share.
class ClipPlayer {
public:
    /// Undoes the clip before and takes this one's pose at `startTime`, holding it while the time is below 0.
    void Play(const Clip& clip, Object& root, float startTime = 0);
    /// Moves on, and calls the events that it passes.
    void Advance(float seconds);
    /// Puts back whatever the clip changed.
    void Stop();
    /// Stops, and will look all targets up anew.
    void Unbind();

    bool IsPlaying() const { return current && !hasEnded; }
    bool IsLooping() const;
    bool Holds(const Clip& clip) const;
    /// How many times over the clip has played: 1 once it has ended, or without a clip.
    float NormalizedTime() const;

    /// Adds a line for each track and event of the clip that finds no target from `root`.
    static void Check(const Clip& clip, Object& root, std::vector<std::string>& problems);

private:
    struct BoundClip;

    void Pose(float clipTime);
    void CallEvents(float from, float to, bool includeEnd);

    std::vector<std::shared_ptr<BoundClip>> bound;
    std::shared_ptr<BoundClip> current;
    double time = 0;
    bool hasEnded = false;
    /// Changes with every start and stop, which poses and events can cause while a clip is being applied.
    unsigned take = 0;
};

}  // namespace engine
