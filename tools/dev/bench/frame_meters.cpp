/*
 * Two meters hook into the driver's frames, and each builds the draw list itself at the end of a
 * frame. FrameTimer takes the processor time, first without and then with the fetching of
 * textures, and remembers what the longest frame was doing. QuietFrameMeter counts allocations,
 * but only keeps those of frames whose hashed state equals that of the frame before and in which
 * no sound started.
 */
#include "dev/bench/frame_meters.hpp"

#include "dev/bench/meters.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton_graphic.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/draw/texture_store.hpp"
#include "engine/sound/audio_source.hpp"
#include "engine/text/text.hpp"

namespace dev {
namespace {

template <class T>
void Mix(std::size_t& hash, const T& value) {
    // The order of the values matters, and unsigned overflow simply wraps.
    hash = hash * 1099511628211 + std::hash<T>()(value);
}

void MixLiveParts(std::size_t& hash, const engine::Object& object) {
    // Even if it is inactive: a pool takes its copies back a frame after they end.
    Mix(hash, &object);
    // Below an inactive object nothing counts, so changes there leave a frame quiet.
    if (!object.IsActive()) return;
    for (auto& component : object.Components()) {
        Mix(hash, component->IsLive());
        if (auto* text = dynamic_cast<const engine::Text*>(component.get())) Mix(hash, text->GetText());
        if (auto* animator = dynamic_cast<const engine::Animator*>(component.get())) Mix(hash, animator->StateName());
        if (auto* figure = dynamic_cast<const engine::SkeletonGraphic*>(component.get()))
            for (const int track : {0, 1, 2}) Mix(hash, figure->CurrentAnimation(track));
    }
    for (auto& child : object.Children()) MixLiveParts(hash, *child);
}

/// The largest shares, and what the timed scopes leave over.
std::string SpentOn(const std::vector<engine::Cost::Share>& shares, double frameMilliseconds) {
    constexpr std::size_t mostShares = 4;
    std::string text;
    double rest = frameMilliseconds;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // Every share is subtracted, even those past the fourth that are not named. The shares
        // have to arrive largest first for the named ones to be the largest.
        rest -= shares[i].milliseconds;
        if (i < mostShares) text += fmt::format("{} {:.1f} ms, ", shares[i].path, shares[i].milliseconds);
    }
    return text + fmt::format("the rest {:.1f} ms", std::max(rest, 0.0));
}

std::size_t StateOfTheGame() {
    std::size_t hash = 0;
    // The address a routine waits at stands for it, so one that starts or ends changes the hash.
    for (auto& run : engine::Slot<engine::RoutineScheduler>().Runs()) Mix(hash, run->waiting.address());
    MixLiveParts(hash, engine::Scenes::Current());
    MixLiveParts(hash, engine::Scenes::Kept());
    return hash;
}

}  // namespace

FrameTimer::FrameTimer(GameDriver& game, engine::TextureStore& textures) : textures(textures) {
    game.frameBeginning.Add(this, &FrameTimer::Begin);
    game.frameEnded.Add(this, &FrameTimer::End);
    // What is on screen already belongs to the scene's load.
    engine::Application::Current().Draw(list);
    FetchTextures();
}

void FrameTimer::Begin() {
    // Clears the shares so that those read in End belong to this frame alone.
    engine::Cost::Restart();
    start = ThreadMilliseconds();
}

void FrameTimer::End() {
    engine::Application::Current().Draw(list);
    // Taken before the textures are fetched: 5 ms of frame and 12 ms of fetching give 5 here and
    // 17 below.
    milliseconds.push_back(ThreadMilliseconds() - start);
    FetchTextures();
    const double withLoading = ThreadMilliseconds() - start;
    if (withLoading > longestWithLoading) {
        longestWithLoading = withLoading;
        longestDoing = doing;
        longestSpentOn = SpentOn(engine::Cost::Shares(), withLoading);
    }
    mostDrawCalls = std::max(mostDrawCalls, list.Batches().size());
}

void FrameTimer::FetchTextures() {
    for (const auto& batch : list.Batches())
        if (batch.texture) textures.Fetch(*batch.texture);
    for (const engine::Texture* texture : list.Prepared()) textures.Fetch(*texture);
}

QuietFrameMeter::QuietFrameMeter(GameDriver& game) {
    game.frameBeginning.Add(this, &QuietFrameMeter::Begin);
    game.frameEnded.Add(this, &QuietFrameMeter::End);
    engine::Audio::Started().Add(this, [this](engine::SoundClip) { hasSoundStarted = true; });
}

std::size_t QuietFrameMeter::MostAllocations() const {
    // Of 10 frames, 5 quiet ones are enough and 4 are not.
    if (quietFrames * 2 < frames) throw std::runtime_error("something starts or ends in most frames");
    return mostAllocations;
}

void QuietFrameMeter::Begin() {
    hasSoundStarted = false;
    allocationsAtStart = AllocationCount();
}

void QuietFrameMeter::End() {
    engine::Application::Current().Draw(list);
    // The allocations are read first, so that those made while hashing the state are not counted.
    const std::size_t allocations = AllocationCount() - allocationsAtStart, state = StateOfTheGame();
    ++frames;
    // The exchange comes first so that the state is stored even when a sound started. The first
    // frame has only the initial 0 to compare with, so it does not count as quiet.
    if (std::exchange(lastState, state) != state || hasSoundStarted) return;
    ++quietFrames;
    mostAllocations = std::max(mostAllocations, allocations);
}

}  // namespace dev
