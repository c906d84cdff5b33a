/*
 * Draws repeatable numbers from one 64-bit state, with the narrower forms cut from the result of a
 * single step.
 */
#include "engine/core/random.hpp"

#include "engine/core/slot.hpp"

namespace engine {

// SplitMix64: the standard library's distributions differ from one implementation to the next.
std::uint64_t RandomSource::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

double RandomSource::NextDouble() {
    return double(Next() >> 11) * 0x1p-53;
}

float RandomSource::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
    return float(Next() >> 40) / float((1 << 24) - 1);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Worked out in 64 bits, because `max - min` can overflow an int.
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

RandomSource& Random::Source() {
    return Slot<RandomSource>();
}

}  // namespace engine
