#pragma once

#include <string>
#include <vector>

#include "dev/driver/game_driver.hpp"
#include "engine/core/cost.hpp"
#include "engine/draw/draw_list.hpp"

namespace engine {
class TextureStore;
}

// While one of these lives, it builds the draw list after each of the driver's frames, and notes what the two cost.
namespace dev {

class FrameTimer : public engine::Trackable {
public:
    FrameTimer(GameDriver& game, engine::TextureStore& textures);

    /// Processor time for logic, layout and the draw list, with an entry for each frame.
    std::vector<double> milliseconds;
    /// The longest of those frames, with the loading of whatever it showed for the first time.
    double longestWithLoading = 0;
    std::size_t mostDrawCalls = 0;

    /// Names what the frames are doing, such as the window being opened, for the longest of them to tell.
    std::string doing;
    std::string longestDoing;
    /// What the longest frame spent its time on, as "uploading pictures 3.1 ms, shaping 0.8 ms, the rest 0.4 ms".
    std::string longestSpentOn;

private:
    void Begin();
    void End();
    void FetchTextures();

    engine::TextureStore& textures;
    engine::DrawList list;
    double start = 0;
};

/// Counts allocations in the frames in which nothing starts or ends: no object or component comes or goes, no routine,
/// animation or sound starts, and no text changes.
class QuietFrameMeter : public engine::Trackable {
public:
    explicit QuietFrameMeter(GameDriver& game);

    /// Throws when most frames were not quiet, since something that restarts in every frame would hide all the rest.
    std::size_t MostAllocations() const;

private:
    void Begin();
    void End();

    engine::DrawList list;
    std::size_t lastState = 0, allocationsAtStart = 0, mostAllocations = 0;
    int frames = 0, quietFrames = 0;
    bool hasSoundStarted = false;
};

}  // namespace dev
