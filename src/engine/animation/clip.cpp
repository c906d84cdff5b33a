/*
 * Reads clips from data and works out a track's value at a given moment. Reading sorts keys and
 * events by time, settles the clip's length and refuses what playback could not handle, such as a
 * track without keys or a loop without length. KeyAt and ValueAt rely on that order and do no
 * checks of their own. A clip written in place gets its own data, while one named by address is
 * parsed once and then shared.
 */
#include "engine/animation/clip.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "engine/core/slot.hpp"
#include "engine/data/content.hpp"
#include "engine/data/node.hpp"

namespace engine {
namespace {

/// The time of an `end` event until the clip's length is known.
constexpr float atEnd = std::numeric_limits<float>::infinity();

struct SharedClips {
    std::map<std::string, Clip, std::less<>> byAddress;
};

/// After those of the same time.
template <class Timed>
void InsertByTime(std::vector<Timed>& list, Timed item) {
    // The upper bound keeps items of one moment in the order they were added: with times 0, 1, 1 a
    // further 1 goes last.
    const auto place = std::ranges::upper_bound(list, item.time, {}, &Timed::time);
    list.insert(place, std::move(item));
}

float ParseTime(std::string_view text, const Node& near) {
    float time = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), time);
    // from_chars also accepts "inf" and "nan". Infinity would be mistaken for an end event, and a
    // NaN would upset the sorting.
    if (error != std::errc() || end != text.end() || !std::isfinite(time) || time < 0)
        near.Fail("expected a time in seconds, not \"" + std::string(text) + "\"");
    return time;
}

Ease ParseEase(std::string_view name, const Node& near) {
    if (const auto ease = FindEase(name)) return *ease;
    near.Fail("unknown easing \"" + std::string(name) + "\"");
}

bool IsFlag(const Node& node) {
    return node.IsScalar() && (node.text == "true" || node.text == "false");
}

// A flag becomes four ones or four zeros, and the vector (3, 5) becomes (3, 5, 3, 5).
KeyValue ReadValue(const Node& node) {
    if (IsFlag(node)) return KeyValue(node.AsBool() ? 1 : 0);
    if (node.text.starts_with('#') || node.entries.size() == 4) {
        const Color color = node.AsColor();
        return {color.r, color.g, color.b, color.a};
    }
    const Vec2 vector = node.AsVec2();
    return {vector, vector};
}

ClipTrack::Key ReadKey(std::string_view property, std::string_view label, const Node& value, Ease ease) {
    const std::size_t space = label.find(' ');
    ClipTrack::Key key;
    key.time = ParseTime(label.substr(0, space), value);
    key.ease = space == label.npos ? ease : ParseEase(label.substr(space + 1), value);
    // A flag overrides even an easing written in the label. That easing is still parsed first, so
    // an unknown name fails all the same.
    if (IsFlag(value)) key.ease = Ease::step;

    if (property == "sprite")
        key.sprite.Read(value);
    else if (property == "show")
        key.name = value.AsText();
    else
        key.value = ReadValue(value);
    return key;
}

ClipTrack ReadTrack(std::string_view label, const Node& keys, Ease ease) {
    ClipTrack track;
    track.where = keys.where;
    // The last dot separates the property, so a target may contain dots itself: "../Lid.alpha"
    // gives the target "../Lid" and the property "alpha".
    const std::size_t dot = label.rfind('.');
    track.property = label.substr(dot == label.npos ? 0 : dot + 1);
    if (dot != label.npos) track.target = label.substr(0, dot);

    // A bare value instead of a map of times is one key at 0, which holds for the whole clip.
    if (!keys.IsMap()) {
        track.keys.push_back(ReadKey(track.property, "0", keys, ease));
        return track;
    }
    for (const auto& [time, value] : keys.AsMap())
        InsertByTime(track.keys, ReadKey(track.property, time, *value, ease));
    // KeyAt and LastMoment take the last key without asking whether there is one.
    if (track.keys.empty()) keys.FailExpecting("at least one key");
    return track;
}

std::vector<ClipEvent> ReadEvents(const Node& node) {
    std::vector<ClipEvent> events;
    const auto add = [&](float time, const Node& action) {
        if (action.IsNull()) return;
        std::string text = action.AsText();
        // The question mark is cut off here, so the action's text never contains the mark that
        // made it optional.
        const bool isOptional = text.ends_with('?');
        if (isOptional) text.pop_back();
        InsertByTime(events, {time, std::move(text), isOptional, action.where});
    };
    for (const auto& [label, actions] : node.AsMap()) {
        const float time = label == "end" ? atEnd : ParseTime(label, *actions);
        if (!actions->IsList())
            add(time, *actions);
        else
            for (const auto& entry : actions->AsList()) add(time, *entry.value);
    }
    return events;
}

float LastMoment(const ClipData& clip) {
    float last = 0;
    for (const ClipTrack& track : clip.tracks) last = std::max(last, track.keys.back().time);
    // End events still stand at infinity here and would make the clip endless.
    for (const ClipEvent& event : clip.events)
        if (event.time != atEnd) last = std::max(last, event.time);
    return last;
}

ClipData ReadClip(const Node& node) {
    // The clip's easing is looked up before the loop because tracks may be listed ahead of it. A
    // key's own easing wins over it.
    const Node* easeName = node.Find("ease");
    const Ease ease = easeName ? ParseEase(easeName->AsText(), *easeName) : Ease::smooth;

    ClipData clip;
    for (const auto& [key, value] : node.AsMap()) {
        if (value->IsNull() || key == "ease") continue;
        if (key == "loop")
            clip.loops = value->AsBool();
        else if (key == "length")
            clip.length = ParseTime(value->AsText(), *value);
        else if (key == "events")
            clip.events = ReadEvents(*value);
        else
            clip.tracks.push_back(ReadTrack(key, *value, ease));
    }

    const float last = LastMoment(clip);
    if (node.Find("length") && clip.length < last) node.Fail("the clip has keys or events beyond its length");
    // Without a written length the last key or event decides: keys up to 0.4 and an event at 0.6
    // give 0.6.
    clip.length = std::max(clip.length, last);
    // ClipPlayer divides by the length of a looping clip.
    if (clip.loops && clip.length == 0) node.Fail("a looping clip needs a length");
    // Brings end events from infinity to the clip's length. The order survives, since nothing else
    // lies beyond the length.
    for (ClipEvent& event : clip.events) event.time = std::min(event.time, clip.length);
    return clip;
}

}  // namespace

const ClipTrack::Key& ClipTrack::KeyAt(float time) const {
    const Key* key = keys.data();
    while (key != &keys.back() && key[1].time <= time) ++key;
    // Of several keys at one moment the last is returned, because the loop also steps over equal
    // times.
    return *key;
}

KeyValue ClipTrack::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time) return from.value;
    const Key& to = (&from)[1];
    // The easing belongs to the key ahead. From 2 at time 0 to 6 at time 1, the moment 0.25 gives
    // 3 if the easing leaves 0.25 as it is. The divisor cannot be 0, as KeyAt has passed all keys
    // up to this time.
    return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
}

void Clip::Read(const Node& node) {
    if (!node.IsScalar()) {
        data = std::make_shared<const ClipData>(ReadClip(node));
    } else if (node.text == "none") {
        data = nullptr;
    } else {
        // The entry is made before the clip is parsed. If parsing fails it stays empty, and the
        // next reading tries again. Clips compare by the data they share, so two uses of one
        // address are equal, while two alike clips written in place are not.
        Clip& shared = Slot<SharedClips>().byAddress[node.text];
        if (!shared) {
            const Node* entry = Content::FindEntry("clips", node.text);
            if (!entry) node.Fail("unknown clip \"" + node.text + "\"");
            shared.data = std::make_shared<const ClipData>(ReadClip(*entry));
        }
        data = shared.data;
    }
}

}  // namespace engine
