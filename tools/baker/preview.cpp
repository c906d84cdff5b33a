#include "preview.hpp"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <numbers>

#include "rasterizer.hpp"

namespace baker {
namespace {

constexpr int columns = 10;
constexpr int cellSide = 180;
constexpr int pictureSide = 140;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface NewSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface = NewSurface(bitmap.Width(), bitmap.Height());
    auto* argb = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const auto [r, g, b, a] = bitmap.At(x, y);
            *argb++ = std::uint32_t(a) << 24 | r * a / 255 << 16 | g * a / 255 << 8 | b * a / 255;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void DrawLabel(cairo_t* context, const std::string& text, double baseline) {
    cairo_text_extents_t extents;
    cairo_text_extents(context, text.c_str(), &extents);
    cairo_set_source_rgb(context, 0.2, 0.15, 0.1);
    cairo_move_to(context, (cellSide - extents.width) / 2, baseline);
    cairo_show_text(context, text.c_str());
}

void DrawCell(cairo_t* context, const SheetSprite& sprite, const Picture& picture) {
    const Box& box = picture.box;
    DrawLabel(context, sprite.name, cellSide - 20);
    DrawLabel(context, fmt::format("{:g} x {:g}", box.width, box.height), cellSide - 6);

    const double zoom = std::min(1.0, pictureSide / std::max(box.width, box.height));
    cairo_translate(context, (cellSide - box.width * zoom) / 2, 6 + (pictureSide - box.height * zoom) / 2);
    cairo_save(context);
    cairo_scale(context, zoom / sprite.scale, zoom / sprite.scale);
    cairo_set_source_surface(context, ToSurface(picture.bitmap).get(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);

    cairo_set_source_rgb(context, 1, 0, 0.8);
    cairo_new_path(context);
    cairo_arc(context, -box.x * zoom, -box.y * zoom, 2, 0, 2 * std::numbers::pi);
    cairo_fill(context);
}

}  // namespace

void WritePreview(const Sheet& sheet, const fs::path& file) {
    const std::vector<Picture> pictures = Rasterize(sheet);
    const int count = static_cast<int>(pictures.size());
    const Surface surface = NewSurface(columns * cellSide, std::max(1, (count + columns - 1) / columns) * cellSide);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(context.get(), 0.81, 0.89, 0.85);
    cairo_paint(context.get());
    cairo_set_font_size(context.get(), 12);
    for (int i = 0; i < count; ++i) {
        cairo_identity_matrix(context.get());
        const int row = i / columns, column = i % columns;
        cairo_translate(context.get(), column * cellSide, row * cellSide);
        DrawCell(context.get(), sheet.sprites[i], pictures[i]);
    }
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace baker
