#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace engine {

struct Texture;

/// The decoded file of a baked page: RGBA with straight alpha, top row first.
class PagePixels {
public:
    /// Throws when the file is missing, damaged, or not of the page's size. May be called on any thread.
    explicit PagePixels(const Texture& page);

    const std::uint8_t* Data() const { return data.get(); }

private:
    std::unique_ptr<std::uint8_t, decltype(&std::free)> data{nullptr, std::free};
};

}  // namespace engine
