#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.hpp"
#include "engine/core/entity.hpp"

namespace engine {

/// A rig: a tree of bones, slots that hang pictures on them, skins that say which pictures, and animations.
class Skeleton : public DataAsset {
public:
    struct Bone {
        std::string name, parent;
        Vec2 at{0};
        float rotation = 0;
        Vec2 scale{1};
        int parentIndex = -1;

        void Describe(Schema& schema);
    };
    struct Slot {
        std::string name, bone;
        /// The part that it shows in the setup pose: by default the one of its own name; may be `none`.
        std::string show;
        int boneIndex = 0;

        void Describe(Schema& schema);
    };

    /// How far each bone and slot is from the setup pose.
    struct Pose {
        struct BoneState {
            Vec2 offset{0}, scale{1};
            float rotation = 0;
        };
        struct SlotState {
            int part = -1;
            float alpha = 1;
        };

        std::vector<BoneState> bones;
        std::vector<SlotState> slots;

        /// Goes part of the way to another pose of the same rig. Pictures change half way.
        void BlendTowards(const Pose& other, float weight);
    };

    /// A clip whose tracks have been matched with bones and slots.
    struct Motion {
        struct Channel {
            enum class Property { offset, rotation, scale, show, alpha };

            const ClipTrack* track;
            Property property;
            int index;
            /// For `show`, the part of each key.
            std::vector<int> parts;
        };

        std::string name;
        float length = 0;
        std::vector<Channel> channels;

        void Apply(float time, Pose& pose) const;
    };

    void Describe(Schema& schema) override;
    /// Throws `ContentError` when a bone, slot or part is named that does not exist.
    void OnCreate() override;

    const std::vector<Bone>& Bones() const { return bones; }
    const std::vector<Slot>& Slots() const { return slots; }
    const Pose& SetupPose() const { return setupPose; }
    /// -1 when there is none.
    int FindBone(std::string_view name) const;
    const Motion* FindMotion(std::string_view name) const;
    /// The picture of each part in that skin, which the skin "default" completes. Null when there is no such skin.
    const std::vector<Sprite>* FindSkin(std::string_view name) const;

private:
    int PartIndex(const std::string& name, SourceLocation where) const;
    void ResolveSkins();
    Motion::Channel Resolve(const ClipTrack& track) const;

    /// Parents come before their children.
    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Slot> slots;
    std::map<std::string, std::map<std::string, Sprite>> skins;
    std::map<std::string, Clip> animations;

    std::vector<std::string> parts;
    std::map<std::string, std::vector<Sprite>, std::less<>> pictures;
    std::vector<Motion> motions;
    Pose setupPose;
};

}  // namespace engine
