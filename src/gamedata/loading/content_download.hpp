#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.hpp"

/// How far the fetching of one label's files has come.
struct ContentDownload {
    enum class Result { pending, succeeded, sizeUnknown, unreachable, failed };

    /// Downloads whatever of the label is not on the device yet; with nothing missing it ends at once.
    engine::Routine Run(std::string label);

    Result result = Result::pending;
    std::int64_t size = 0;  // bytes
    float progress = 0;     // from 0 to 1
};
