#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A picture that the renderer uploads when it is first drawn: a baked page on disk, or pixels made at run time.
struct Texture {
    /// Unique in the process, so that a renderer can outlive a run.
    std::uint64_t id = NextId();
    int width = 0, height = 0;
    std::filesystem::path file;
    /// RGBA with straight alpha, top row first. Used when there is no file.
    std::vector<std::uint8_t> pixels;
    /// Raise it after changing `pixels`.
    unsigned revision = 0;

    static std::uint64_t NextId();
};

}  // namespace engine
