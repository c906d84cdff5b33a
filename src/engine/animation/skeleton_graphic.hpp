#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clock.hpp"
#include "engine/animation/skeleton.hpp"
#include "engine/draw/graphic.hpp"

namespace engine {

/// Draws a skeleton, moved by animations on numbered tracks; a higher track wins where two move the same thing.
/// A frame only counts time: the bones are posed when they are drawn or asked for.
class SkeletonGraphic : public Graphic {
public:
    void Describe(Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnActivate() override;
    void OnFrame() override;
    void Draw(const Painter& painter) override;
    Rect Bounds() const override;

    /// Mixes to the animation at once and drops the track's queue. All four throw for an unknown name or track.
    void SetAnimation(int track, std::string_view name, bool loop);
    /// Queues the animation `delay` seconds after the start of the one before it or, without a delay, for when that
    /// one reaches its end.
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Fades the track out.
    void SetEmptyAnimation(int track, float mixDuration);
    void AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    /// Stops everything, and leaves the skeleton standing as it is.
    void ClearTracks();
    /// These two undo what cleared tracks have left behind.
    void SetToSetupPose();
    void SetBonesToSetupPose();

    const std::string& Skin() const { return skin; }
    void SetSkin(const std::string& name) { skin = name; }
    /// Empty when the track plays nothing.
    std::string_view CurrentAnimation(int track) const;
    /// Where a bone is now, in the object's space.
    Matrix BonePlacement(std::string_view bone) const;

private:
    struct Entry {
        /// Null for an empty animation.
        const Skeleton::Motion* motion = nullptr;
        bool loops = false;
        float mixDuration = 0;
        /// While queued: the age of the entry before at which this one starts.
        double startsAt = 0;
        double age = 0;
    };
    struct Track {
        /// The last is the present one; those before it are still being mixed out.
        std::vector<Entry> playing;
        std::vector<Entry> queue;

        void Start(Entry entry);
        void Enqueue(Entry entry, float delay);
        void Advance(float seconds);
    };

    Track& TrackAt(int index);
    Entry EntryFor(std::string_view name, bool loop) const;
    void UpdatePose() const;
    template <class Visit>
    void ForEachPicture(Visit visit) const;

    Asset<Skeleton> skeleton;
    std::string skin = "default";
    /// Looped from activation on, each on the track of its place in the list.
    std::vector<std::string> play;
    float mix = 0.2f;  // seconds from one animation to the next
    float speed = 1;
    MotionClock clock = MotionClock::real;

    std::vector<Track> tracks;
    /// What the tracks are laid over; empty stands for the setup pose.
    Skeleton::Pose leftPose;
    mutable Skeleton::Pose pose, below, layer;
    mutable std::vector<Matrix> placements;
    mutable bool isPoseStale = true;
};

}  // namespace engine
