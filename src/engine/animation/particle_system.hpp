#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/clock.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {

/// A spray of small pictures in its object's space. No particle is stored: each follows from its number and its age,
/// so a frame that is not drawn only counts time.
class ParticleSystem : public Graphic {
public:
    enum class WhenDone { stay, deactivate, destroy };

    void Describe(Schema& schema) override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void Draw(const Painter& painter) override;
    Rect Bounds() const override;

    // These also reach the particle systems below this one.
    /// Starts from the beginning, unless it is a stream that is still flowing.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();
    /// Removes what is in the air.
    void Clear();
    void SetClock(MotionClock value);

    bool IsEmitting() const { return isRunning && time < emissionEnd; }
    /// Emitting, or with particles that may still be in the air.
    bool IsPlaying() const { return isRunning; }

private:
    void Start();
    const std::vector<Ref<ParticleSystem>>& Family();
    void DrawParticle(const Painter& painter, std::int64_t number, double birth) const;

    // A pair is the range from which each particle draws its own value.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    int burst = 0;       // particles at the start
    float rate = 0;      // particles a second
    float duration = 0;  // seconds for which `rate` lasts; 0 is until stopped
    Vec2 life{1}, speed{100}, size{1}, rotation{0}, spin{0};
    float direction = 90, spread = 360;  // degrees
    Vec2 area{0};                        // the box that particles are born in
    Vec2 gravity{0};
    float drag = 0;
    float sway = 0;                     // units from side to side
    float tumble = 0;                   // turns a second about the particle's own x axis, as paper falls
    float growth = 1;                   // size at death over size at birth
    float fadeIn = 0, fadeOut = 0.35f;  // fractions of a life
    bool playOnActivate = true;
    WhenDone whenDone = WhenDone::stay;
    MotionClock clock = MotionClock::real;

    std::vector<Ref<ParticleSystem>> family;
    std::uint64_t seed = 0;
    double time = 0, emissionEnd = 0, clearedAt = 0;
    bool isRunning = false, awaitsEnd = false;
};

}  // namespace engine
