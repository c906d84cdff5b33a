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
    /// The rows that each of the latest revisions changed, oldest first. A renderer that is further behind than this
    /// list reaches uploads everything.
    struct Rows {
        int begin, end;
    };
    std::vector<Rows> changedRows;

    static std::uint64_t NextId();
};

}  // namespace engine
