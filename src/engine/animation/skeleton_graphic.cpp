/*
 * Plays the motions of a skeleton on numbered tracks, the higher laid over the lower, and draws
 * the result. Each track holds the entries being mixed, oldest first, and a queue of those to
 * come. `OnFrame` only moves the ages on and marks the pose as stale; `UpdatePose` does the work
 * when drawing, bounds or a bone's placement ask for it. `leftPose` is the ground on which the
 * lowest track lies.
 */
#include "engine/animation/skeleton_graphic.hpp"

#include <optional>
#include <stdexcept>

#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/painter.hpp"

namespace engine {
namespace {

const Registration<SkeletonGraphic> registration;

constexpr int trackLimit = 16;

}  // namespace

void SkeletonGraphic::Track::Start(Entry entry) {
    // There is nothing to mix from on a new track, so a figure appears in its stride.
    if (playing.empty()) entry.mixDuration = 0;
    // The older entries stay below while the new one mixes in; `Advance` removes them.
    playing.push_back(entry);
}

void SkeletonGraphic::Track::Enqueue(Entry entry, float delay) {
    if (playing.empty() && delay <= 0) return Start(entry);
    // The wait needs an age to be measured against, so an entry without a motion stands in.
    if (playing.empty()) Start({});

    const Entry& previous = queue.empty() ? playing.back() : queue.back();
    // An entry without a motion lasts as long as its mix.
    const double length = previous.motion ? previous.motion->length : previous.mixDuration;
    // A loop is left at the end of its current lap: with a length of 2 and an age of 4.5, the next
    // entry starts at 6.
    const double laps = previous.loops && length > 0 ? std::floor(previous.age / length) + 1 : 1;
    // Counted in the age of the entry before it. A time already past becomes the present age, so
    // the entry starts at the next advance.
    entry.startsAt = std::max(delay > 0 ? delay : length * laps, previous.age);
    queue.push_back(entry);
}

void SkeletonGraphic::Track::Advance(float seconds) {
    for (Entry& entry : playing) entry.age += seconds;
    while (!queue.empty() && playing.back().age >= queue.front().startsAt) {
        // Copied, because the erase below would leave a reference dangling.
        Entry next = queue.front();
        queue.erase(queue.begin());
        // Carries over the time past the start: due at 6 and reached at 6.05, the entry begins at
        // 0.05, so long frames do not delay a sequence.
        next.age = playing.back().age - next.startsAt;
        Start(next);
    }
    while (playing.size() > 1 && playing[1].age >= playing[1].mixDuration) playing.erase(playing.begin());
}

void SkeletonGraphic::Describe(Schema& schema) {
    schema.Required("skeleton", skeleton);
    schema.Field("skin", skin);
    schema.Field("play", play);
    schema.Field("mix", mix);
    schema.Field("speed", speed);
    schema.Field("clock", clock);
    schema.Action("SetSkin", &SkeletonGraphic::SetSkin);
    Graphic::Describe(schema);
}

void SkeletonGraphic::Check(std::vector<std::string>& problems) {
    if (!skeleton->FindSkin(skin)) problems.push_back("unknown skin \"" + skin + "\"");
    for (const std::string& name : play)
        if (!skeleton->FindMotion(name)) problems.push_back("unknown animation \"" + name + "\"");
}

void SkeletonGraphic::OnActivate() {
    // The names fill tracks 0, 1, 2 and so on, each one looping, at every activation.
    for (int track = 0; const std::string& name : play) SetAnimation(track++, name, true);
}

void SkeletonGraphic::OnFrame() {
    const float seconds = DeltaOf(clock) * speed;
    for (Track& track : tracks) track.Advance(seconds);
    isPoseStale = true;
}

template <class Visit>
void SkeletonGraphic::ForEachPicture(Visit visit) const {
    const std::vector<Sprite>* pictures = skeleton->FindSkin(skin);
    if (!pictures) return;
    // Must precede the loop, which reads the `pose` and `placements` that this fills.
    UpdatePose();
    for (std::size_t i = 0; const Skeleton::Slot& slot : skeleton->Slots()) {
        // Counts before the test, so that hidden slots do not shift the states of those after
        // them.
        const auto [part, alpha] = pose.slots[i++];
        if (part >= 0 && alpha > 0 && (*pictures)[part]) visit((*pictures)[part], placements[slot.boneIndex], alpha);
    }
}

void SkeletonGraphic::Draw(const Painter& painter) {
    ForEachPicture([&](Sprite sprite, const Matrix& placement, float alpha) {
        painter.Within(placement).Picture(sprite, color.WithAlpha(color.a * alpha));
    });
}

Rect SkeletonGraphic::Bounds() const {
    // Empty until the first picture, so that the origin does not count as part of the figure.
    std::optional<Rect> bounds;
    ForEachPicture([&](Sprite sprite, const Matrix& placement, float) {
        const Rect box = placement.Bounds(sprite->box);
        bounds = bounds ? Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
    });
    return bounds.value_or(Rect{});
}

void SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
    // Comes first because it throws on an unknown name, which then leaves the track as it was.
    const Entry entry = EntryFor(name, loop);
    TrackAt(track).queue.clear();
    TrackAt(track).Start(entry);
}

void SkeletonGraphic::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackAt(track).Enqueue(EntryFor(name, loop), delay);
}

void SkeletonGraphic::SetEmptyAnimation(int track, float mixDuration) {
    TrackAt(track).queue.clear();
    // Without a motion the entry shows just what lies below, so the track fades out over
    // `mixDuration`.
    TrackAt(track).Start({.mixDuration = mixDuration});
}

void SkeletonGraphic::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackAt(track).Enqueue({.mixDuration = mixDuration}, delay);
}

void SkeletonGraphic::ClearTracks() {
    // Brings the pose up to date before it is kept, so the figure freezes as it stands now. The
    // result is the same pose, so nothing becomes stale.
    UpdatePose();
    leftPose = pose;
    for (Track& track : tracks) {
        track.playing.clear();
        track.queue.clear();
    }
}

void SkeletonGraphic::SetToSetupPose() {
    // Changes only the ground; tracks that are playing still lie over it.
    leftPose = skeleton->SetupPose();
    isPoseStale = true;
}

void SkeletonGraphic::SetBonesToSetupPose() {
    // Leaves the slots, and with them the pictures and their alpha, as they are.
    std::ranges::fill(leftPose.bones, Skeleton::Pose::BoneState());
    isPoseStale = true;
}

std::string_view SkeletonGraphic::CurrentAnimation(int track) const {
    if (track < 0 || track >= int(tracks.size()) || tracks[track].playing.empty()) return {};
    // The newest entry counts, even while it is still mixing in.
    const Skeleton::Motion* motion = tracks[track].playing.back().motion;
    return motion ? std::string_view(motion->name) : std::string_view();
}

Matrix SkeletonGraphic::BonePlacement(std::string_view bone) const {
    UpdatePose();
    // For an unknown bone the index is -1, which `at` refuses with an exception.
    return placements.at(skeleton->FindBone(bone));
}

SkeletonGraphic::Track& SkeletonGraphic::TrackAt(int index) {
    if (index < 0 || index >= trackLimit) throw std::out_of_range("No skeleton has a track " + std::to_string(index));
    // Growing may move the tracks, so a reference from an earlier call must not be kept.
    if (index >= int(tracks.size())) tracks.resize(index + 1);
    isPoseStale = true;
    return tracks[index];
}

SkeletonGraphic::Entry SkeletonGraphic::EntryFor(std::string_view name, bool loop) const {
    const Skeleton::Motion* motion = skeleton->FindMotion(name);
    if (!motion) throw std::invalid_argument("The skeleton has no animation \"" + std::string(name) + "\"");
    return {.motion = motion, .loops = loop, .mixDuration = mix};
}

void SkeletonGraphic::UpdatePose() const {
    // Reads the mark and clears it in one go, so several queries in a frame cost one update.
    if (!std::exchange(isPoseStale, false)) return;

    pose = leftPose.bones.empty() ? skeleton->SetupPose() : leftPose;
    for (const Track& track : tracks) {
        // Each entry is laid over the lower tracks alone, so what only its predecessor moved eases back as well.
        below = pose;
        for (const Entry& entry : track.playing) {
            // Starts afresh from the lower tracks, since a motion writes only the values it has
            // channels for.
            layer = below;
            if (const Skeleton::Motion* motion = entry.motion) {
                const bool wraps = entry.loops && motion->length > 0;
                // At an age of 4.5, a loop of length 2 is at 0.5.
                motion->Apply(float(wraps ? std::fmod(entry.age, motion->length) : entry.age), layer);
            }
            // An entry with no mix time replaces what came before at once, which also avoids a
            // division by zero.
            pose.BlendTowards(layer, entry.mixDuration > 0 ? SmoothStep(float(entry.age) / entry.mixDuration) : 1);
        }
    }

    placements.resize(pose.bones.size());
    for (std::size_t i = 0; const Skeleton::Bone& bone : skeleton->Bones()) {
        const auto& [offset, scale, rotation] = pose.bones[i];
        const Matrix local = Matrix::Placement(bone.at + offset, bone.rotation + rotation, bone.scale * scale);
        // The parent's placement is already there, because the skeleton refuses a bone that is
        // listed before its parent.
        placements[i++] = bone.parentIndex < 0 ? local : placements[bone.parentIndex] * local;
    }
}

}  // namespace engine
