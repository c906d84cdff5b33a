/*
 * Draws particles as a function of a seed, a number and a time, with nothing stored for each one.
 * `Start` picks the seed and sets the time to zero, `OnFrame` moves the time on and decides when
 * the run is over, and `Draw` works out which numbers are in the air. `emissionEnd` and
 * `clearedAt` bound the births that count, so stopping and clearing only move those two marks. The
 * public controls act on the whole family, while each member keeps its own time.
 */
#include "engine/animation/particle_system.hpp"

#include <limits>
#include <numbers>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/painter.hpp"

namespace engine {
namespace {

const Registration<ParticleSystem> registration;

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float swaysPerSecond = 0.7f;

/// Apart from the game's own chance, so that an effect more or less changes no run.
struct ParticleSeeds {
    RandomSource source{1};
};

// A range may be negative or given in either order, so both ends count by their size.
float Largest(Vec2 range) {
    return std::max(std::abs(range.x), std::abs(range.y));
}

template <class T>
T PickFrom(const std::vector<T>& list, RandomSource& chance) {
    // An empty list gives a default value and takes no number from `chance`.
    return list.empty() ? T() : list[chance.Range(0, int(list.size()))];
}

/// Where something thrown is after `age` seconds, when drag takes that share of its speed each second.
Vec2 Flight(Vec2 velocity, Vec2 gravity, float drag, float age) {
    if (drag <= 0) return velocity * age + gravity * (age * age / 2);
    const Vec2 terminal = gravity / drag;
    return terminal * age + (velocity - terminal) * ((1 - std::exp(-drag * age)) / drag);
}

}  // namespace

void ParticleSystem::Describe(Schema& schema) {
    schema.Required("sprites", sprites);
    schema.Field("colors", colors);
    schema.Field("burst", burst);
    schema.Field("rate", rate);
    schema.Field("duration", duration);
    schema.Field("life", life);
    schema.Field("speed", speed);
    schema.Field("size", size);
    schema.Field("rotation", rotation);
    schema.Field("spin", spin);
    schema.Field("direction", direction);
    schema.Field("spread", spread);
    schema.Field("area", area);
    schema.Field("gravity", gravity);
    schema.Field("drag", drag);
    schema.Field("sway", sway);
    schema.Field("tumble", tumble);
    schema.Field("growth", growth);
    schema.Field("fadeIn", fadeIn);
    schema.Field("fadeOut", fadeOut);
    schema.Field("playOnActivate", playOnActivate);
    schema.Field("whenDone", whenDone);
    schema.Field("clock", clock);
    schema.Action("Play", &ParticleSystem::Play);
    schema.Action("Stop", &ParticleSystem::Stop);
    schema.Action("Clear", &ParticleSystem::Clear);
    Graphic::Describe(schema);
}

void ParticleSystem::OnActivate() {
    if (playOnActivate) Start();
}

void ParticleSystem::OnFrame() {
    if (isRunning) {
        time += DeltaOf(clock);
        // Runs on after the last birth for the longest life: a duration of 2 and a life of 1 to 3
        // end at 5.
        isRunning = time < emissionEnd + Largest(life);
    }
    if (isRunning || !awaitsEnd) return;
    // The owner goes only when no member of the family is running, since its children would go
    // with it.
    if (std::ranges::any_of(Family(), [](const auto& member) { return member && member->isRunning; })) return;

    awaitsEnd = false;
    if (whenDone == WhenDone::deactivate)
        Owner().SetActive(false);
    else
        Owner().Destroy();
}

void ParticleSystem::OnDeactivate() {
    // Forgetting `awaitsEnd` as well keeps `whenDone` from acting on a run that was cut short.
    isRunning = awaitsEnd = false;
}

void ParticleSystem::Play() {
    // Only an endless stream that is still flowing is left alone; a burst or a timed stream starts
    // over.
    for (const auto& member : Family())
        if (member && member->IsLive() && !(member->IsEmitting() && std::isinf(member->emissionEnd))) member->Start();
}

void ParticleSystem::Stop() {
    // The smaller value wins, so stopping again, or after the natural end, does not bring emission
    // back.
    for (const auto& member : Family())
        if (member) member->emissionEnd = std::min(member->emissionEnd, member->time);
}

void ParticleSystem::Clear() {
    for (const auto& member : Family()) {
        if (!member) continue;
        member->clearedAt = member->time;
        // With nothing in the air, only a system that still emits has a reason to run.
        member->isRunning = member->IsEmitting();
    }
}

void ParticleSystem::SetClock(MotionClock value) {
    for (const auto& member : Family())
        if (member) member->clock = value;
}

void ParticleSystem::Start() {
    seed = Slot<ParticleSeeds>().source.Next();
    time = clearedAt = 0;
    // A lone burst is emitting until its first frame has passed, so that clearing a fresh effect leaves it whole.
    emissionEnd = rate <= 0      ? std::numeric_limits<double>::min()
                  : duration > 0 ? duration
                                 : std::numeric_limits<double>::infinity();
    isRunning = true;
    awaitsEnd = whenDone != WhenDone::stay;
}

const std::vector<Ref<ParticleSystem>>& ParticleSystem::Family() {
    // Gathered at the first use and then kept. Members may be destroyed later, so users of the
    // list test each one.
    if (family.empty())
        for (ParticleSystem* member : Owner().GetAllInChildren<ParticleSystem>(true)) family.emplace_back(member);
    return family;
}

Rect ParticleSystem::Bounds() const {
    float picture = 0;
    for (const Sprite& sprite : sprites)
        if (sprite) picture = std::max(picture, glm::length(sprite->box.Size()));
    const float age = Largest(life);
    // Adds up the largest effect of each influence instead of following particles. Drag is left
    // out because it only shortens a flight.
    const float reach = Largest(speed) * age + glm::length(gravity) * age * age / 2 + sway +
                        picture * Largest(size) * std::max(growth, 1.0f);
    return Rect{-area / 2.0f, area / 2.0f}.Grown(reach);
}

void ParticleSystem::Draw(const Painter& painter) {
    if (!isRunning) return;
    // `emissionEnd` is 0 here only if the effect was stopped before its time moved on, and then
    // the burst never appears.
    if (clearedAt == 0 && emissionEnd > 0)
        for (int number = 0; number < burst; ++number) DrawParticle(painter, number, 0);
    if (rate <= 0) return;

    const double oldest = std::max(clearedAt, time - Largest(life)), newest = std::min(time, emissionEnd);
    // Particle n of the stream is born at n / rate. With a rate of 10, a life of 1 and a time of
    // 2.55, the births from 1.55 on count, which are numbers 16 to 25. Adding `burst` keeps these
    // numbers apart from those of the burst.
    for (auto number = std::int64_t(std::ceil(oldest * rate)); double(number) / rate < newest; ++number)
        DrawParticle(painter, burst + number, double(number) / rate);
}

void ParticleSystem::DrawParticle(const Painter& painter, std::int64_t number, double birth) const {
    // A first source mixes the seed, because neighbouring particles differ by just one. The draws
    // below must keep their order and number from frame to frame, or a particle would change its
    // looks in flight.
    RandomSource chance(RandomSource(seed + number).Next());
    const auto within = [&](Vec2 range) { return chance.Range(range.x, range.y); };

    const float age = float(time - birth), progress = age / within(life);
    const Sprite sprite = PickFrom(sprites, chance);
    // Written as a negation so that the NaN of age 0 over life 0 is turned away too.
    if (!(progress < 1) || !sprite) return;

    const float heading = glm::radians(direction + spread * within({-0.5f, 0.5f}));
    const Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * within(speed);
    const float phase = chance.Value();
    Vec2 position = Flight(velocity, gravity, drag, age);
    // Sway grows with progress, so a particle is born in its place and swings wider as it ages.
    position.x +=
        area.x * within({-0.5f, 0.5f}) + sway * progress * std::sin((age * swaysPerSecond + phase) * fullTurn);
    position.y += area.y * within({-0.5f, 0.5f});

    Vec2 scale(within(size) * Lerp(1, growth, progress));
    // The cosine passes through 0 and below, which shows the picture edge on and then mirrored.
    if (tumble != 0) scale.y *= std::cos((age * tumble + phase) * fullTurn);
    float degrees = within(rotation);
    degrees += within(spin) * age;

    Color tint = color * PickFrom(colors, chance);
    if (fadeIn > 0) tint.a *= Clamp01(progress / fadeIn);
    // With `fadeOut` at 0.35, a particle is half faded at a progress of 0.825.
    if (fadeOut > 0) tint.a *= Clamp01((1 - progress) / fadeOut);
    painter.Within(Matrix::Placement(position, degrees, scale)).Picture(sprite, tint);
}

}  // namespace engine
