#include "engine/draw/page_pixels.hpp"

#define QOI_IMPLEMENTATION
#include <qoi.h>

#include <stdexcept>

#include "engine/draw/texture.hpp"

namespace engine {

PagePixels::PagePixels(const Texture& page) {
    qoi_desc format{};
    data.reset(static_cast<std::uint8_t*>(qoi_read(page.file.c_str(), &format, 4)));
    if (!data || int(format.width) != page.width || int(format.height) != page.height)
        throw std::runtime_error("cannot read the picture " + page.file.string());
}

}  // namespace engine
