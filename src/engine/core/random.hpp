#pragma once

#include <cstdint>

namespace engine {

/// A seeded source of chance that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1].
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t state;
};

/// The run's shared source. Whatever is only drawn must bring a `RandomSource` of its own, so that a run is the same
/// with and without drawing.
struct Random {
    static RandomSource& Source();
    static float Value() { return Source().Value(); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }

    /// Any element of a list; throws when it is empty.
    template <class List>
    static auto& Pick(List& list) {
        return list.at(Range(0, int(list.size())));
    }
};

}  // namespace engine
