/*
 * Finds the two keys around a time and blends between them; the search and the division by their
 * distance rely on times that strictly rise, which `Read` enforces for lists.
 */
#include "engine/data/curve.hpp"

#include "engine/data/node.hpp"

namespace engine {

float Curve::Evaluate(float time) const {
    // A time equal to a key's starts the segment at that key, so t is 0 and the key's own value
    // comes out.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    // A cubic Hermite segment.
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    // With `linear`, t = 0.25 gives 0.15625 from the smooth step plus 0.25 * 0.75 * (0.75 - 0.25)
    // = 0.09375, which is 0.25 again.
    return from.value + (to.value - from.value) * SmoothStep(t) + span * t * rest * (from.slope * rest - to.slope * t);
}

void Curve::Read(const Node& node) {
    if (node.IsList() && !node.entries.empty()) {
        keys.clear();
        for (auto& [name, key] : node.entries) {
            const float time = key->Item(0).AsFloat();
            if (!keys.empty() && time <= keys.back().time) key->Fail("a curve's times must rise");
            keys.push_back({time, key->Item(1).AsFloat(), key->entries.size() > 2 ? key->Item(2).AsFloat() : 0});
        }
        return;
    }
    struct Preset {
        std::string_view name;
        float startSlope, endSlope;
    };
    for (auto preset : {Preset{"linear", 1, 1}, {"smooth", 0, 0}, {"ease_in", 0, 2}, {"ease_out", 2, 0}}) {
        if (preset.name != node.text) continue;
        keys = {{0, 0, preset.startSlope}, {1, 1, preset.endSlope}};
        return;
    }
    node.FailExpecting("linear, smooth, ease_in, ease_out or a list of keys");
}

}  // namespace engine
