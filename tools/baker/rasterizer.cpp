/*
 * Turns the sprites of a checked SVG sheet into bitmaps, with librsvg to draw and cairo to hold
 * the pixels. Rasterize first loads the sprites where they lie, to measure those without a box of
 * their own. From the boxes it derives a scale and a shift for each sprite, loads a second
 * document with these, and renders its layers one by one. Sprites, transforms and pictures share
 * the sheet's index, which also makes up the layer ids. Failures leave as SourceError with a line
 * of the sheet.
 */
#include "rasterizer.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace baker {
namespace {

constexpr int largestSide = 4088;  // pixels: with its margins, the largest texture that every phone takes
constexpr double inkReach = 1300;  // canvas units from the pivot; clipped shapes may be measured as far larger

// Cairo stores colours multiplied by alpha; this divides it out again and rounds. Channel 64 at
// alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha must not be 0. The mask lets callers pass a
// shifted pixel with higher channels still in it.
std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    return std::min(255u, ((channel & 0xff) * 255 + alpha / 2) / alpha);
}

// Clamped before the cast, so that a huge length cannot overflow an int. The upper bound is one
// past the limit, so that Rasterize can still tell that a sprite is too large.
int PixelsIn(double length, const SheetSprite& sprite) {
    return static_cast<int>(std::clamp(std::round(length * sprite.scale), 1.0, largestSide + 1.0));
}

/// The sheet as an SVG document with a layer for each sprite, under a transform of its own.
class Layers {
public:
    // Keeps a reference to the sheet, which must outlive this object. There must be no more
    // transforms than sprites.
    Layers(const Sheet& sheet, const std::vector<std::string>& transforms) : sheet(sheet) {
        std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)";
        svg += sheet.definitions;
        for (size_t i = 0; i < transforms.size(); ++i)
            svg += fmt::format(R"(<g id="layer.{}" transform="{}"><use href="#{}"/></g>)", i, transforms[i],
                               sheet.sprites[i].name);
        svg += "</svg>";
        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        Check(error, 1);
    }

    /// A box of whole pixels that holds all the ink of a sprite, and maybe more.
    Box Measure(size_t index) const {
        // The document has no viewBox, so the size of the viewport does not scale the drawing.
        const RsvgRectangle viewport{0, 0, 16, 16};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle.get(), IdOf(index).c_str(), &viewport, &ink, nullptr, &error);
        Check(error, sheet.sprites[index].line);

        const double scale = sheet.sprites[index].scale;
        // Rounds an edge to a whole pixel, then moves it two pixels outwards, which outweighs the
        // half pixel that rounding may take away. At scale 2, a right edge of 10.3 becomes (21 +
        // 2) / 2 = 11.5 units, and a left edge there (21 - 2) / 2 = 9.5.
        const auto snap = [&](double edge, int outwards) {
            return (std::round(std::clamp(edge, -inkReach, inkReach) * scale) + 2 * outwards) / scale;
        };
        const double left = snap(ink.x, -1), top = snap(ink.y, -1);
        return {left, top, snap(ink.x + ink.width, 1) - left, snap(ink.y + ink.height, 1) - top};
    }

    // The size must be the one that the layer's transform was made for, since nothing is scaled
    // here.
    Bitmap Render(size_t index, int width, int height) const {
        // Starts out as zeros, which is transparent. Cairo draws straight into this memory, so it
        // has to outlive the surface.
        std::vector<std::uint32_t> argb(static_cast<size_t>(width) * height);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                       CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* context = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        GError* error = nullptr;
        rsvg_handle_render_layer(handle.get(), context, IdOf(index).c_str(), &viewport, &error);
        // Released before Check, which may throw, and before the pixels are read, so that all
        // drawing has reached them.
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        Check(error, sheet.sprites[index].line);

        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A pixel is one native 32-bit word with alpha on top, then red, green and blue,
                // so shifts work in either byte order.
                const std::uint32_t pixel = argb[y * width + x], alpha = pixel >> 24;
                if (alpha == 0) continue;
                bitmap.At(x, y) = {Unpremultiply(pixel >> 16, alpha), Unpremultiply(pixel >> 8, alpha),
                                   Unpremultiply(pixel, alpha), std::uint8_t(alpha)};
            }
        }
        return bitmap;
    }

private:
    static std::string IdOf(size_t index) { return fmt::format("#layer.{}", index); }

    void Check(GError* error, long line) const {
        if (!error) return;
        const std::string message = error->message;
        // The message belongs to the error, so it is copied before this frees it.
        g_error_free(error);
        throw SourceError(sheet.file, line, message);
    }

    const Sheet& sheet;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

// Moves the box along with the crop: with x at -10 and scale 2, ink that starts at pixel 4 gives a
// new x of -8.
Picture TrimmedToInk(const Picture& picture, const Sheet& sheet, const SheetSprite& sprite) {
    const PixelRect ink = picture.bitmap.Ink();
    if (ink.width == 0) throw SourceError(sheet.file, sprite.line, fmt::format("'{}' draws nothing", sprite.name));
    return {picture.bitmap.Cropped(ink),
            {picture.box.x + ink.x / sprite.scale, picture.box.y + ink.y / sprite.scale, ink.width / sprite.scale,
             ink.height / sprite.scale}};
}

}  // namespace

std::vector<Picture> Rasterize(const Sheet& sheet) {
    // Translucent groups are cut off at the viewport, so each sprite is moved into it within the document.
    // That takes two documents: one to measure in and one to draw from.
    const size_t count = sheet.sprites.size();
    const Layers inPlace(sheet, std::vector<std::string>(count, "scale(1)"));
    std::vector<Picture> pictures(count);
    std::vector<std::string> transforms;
    for (size_t i = 0; i < count; ++i) {
        const SheetSprite& sprite = sheet.sprites[i];
        const Box& box = pictures[i].box = sprite.box ? *sprite.box : inPlace.Measure(i);
        // SVG applies the rightmost transform first: the box's corner goes to the origin, then the
        // box is stretched to whole pixels. A width of 10.3 at scale 2 takes 21 pixels, so the
        // factor is 21 / 10.3 rather than 2.
        transforms.push_back(fmt::format("scale({} {}) translate({} {})", PixelsIn(box.width, sprite) / box.width,
                                         PixelsIn(box.height, sprite) / box.height, -box.x, -box.y));
    }

    const Layers moved(sheet, transforms);
    for (size_t i = 0; i < count; ++i) {
        const SheetSprite& sprite = sheet.sprites[i];
        Picture& picture = pictures[i];
        const int width = PixelsIn(picture.box.width, sprite), height = PixelsIn(picture.box.height, sprite);
        // Comes before Render, which allocates memory for the whole size.
        if (std::max(width, height) > largestSide)
            throw SourceError(sheet.file, sprite.line,
                              fmt::format("'{}' is more than {} pixels across: split it, or give it a data-scale",
                                          sprite.name, largestSide));
        picture.bitmap = moved.Render(i, width, height);
        // A box given in the sheet stays as it is, empty margins included.
        if (!sprite.box) picture = TrimmedToInk(picture, sheet, sprite);
    }
    return pictures;
}

}  // namespace baker
