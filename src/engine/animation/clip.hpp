#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/easing.hpp"
#include "engine/data/source_location.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {

/// A number, a vector, a colour or a flag. A lone number fills all four places.
using KeyValue = glm::vec4;

/// The keys of one property of one target, written `Target.property` or `Target:Component.property`.
struct ClipTrack {
    struct Key {
        float time = 0;
        /// Of the way to this key.
        Ease ease = Ease::smooth;
        KeyValue value{0};
        /// Only on a `sprite` track.
        Sprite sprite;
        /// Only on a skeleton's `show` track.
        std::string name;
    };

    /// A reference as data writes it; empty for the animated object itself.
    std::string target;
    std::string property;
    /// At least one, in order of time.
    std::vector<Key> keys;
    SourceLocation where;

    /// Constant before the first key and after the last.
    KeyValue ValueAt(float time) const;
    /// The last key that has been reached, or the first.
    const Key& KeyAt(float time) const;
};

struct ClipEvent {
    float time = 0;
    /// As written: "OnHidden", "Lid.SetActive(false)".
    std::string action;
    /// Whether it may find nobody to call.
    bool isOptional = false;
    SourceLocation where;
};

struct ClipData {
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
    float length = 0;
    bool loops = false;
};

/// Keyframes and events, or nothing; copies share them. In data: the clip itself, the address of one below
/// content/clips/, or `none`.
class Clip {
public:
    explicit operator bool() const { return data != nullptr; }
    const ClipData* operator->() const { return data.get(); }
    bool operator==(const Clip&) const = default;

    void Read(const Node& node);

private:
    std::shared_ptr<const ClipData> data;
};

}  // namespace engine
