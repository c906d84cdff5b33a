/*
 * Arranges an object's active children in rows, and fits an object to the screen's safe area.
 * `Rebuild` does the layout in two passes: it measures all rows to size the block and perhaps the
 * object, then places each item within the final size. The kinds of layout differ only in
 * `Columns`. `OnLateFrame` compares the object with what the last `Rebuild` recorded, and rebuilds
 * when something differs.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/cost.hpp"
#include "engine/core/screen.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<Row, Column, Grid, SafeArea> registration;

Vec2 RowSize(std::span<Object* const> row, float spacing) {
    // Starts one gap short, as n items have n - 1 gaps: three items 100 wide with spacing 10 give
    // -10 + 3 * 110 = 320.
    Vec2 size(-spacing, 0);
    for (const Object* item : row) size = {size.x + item->Size().x + spacing, std::max(size.y, item->Size().y)};
    return size;
}

}  // namespace

void Layout::Describe(Schema& schema) {
    schema.Field("spacing", spacing);
    schema.Field("padding", padding);
    schema.Field("align", align);
    schema.Field("fitWidth", fitWidth);
    schema.Field("fitHeight", fitHeight);
    schema.Field("reversed", isReversed);
    schema.Action("SetReversed", &Layout::SetReversed);
}

void Layout::OnLateFrame() {
    if (Owner().ChildrenRevision() != seenRevision || Owner().Size() != seenSize || Owner().IsMirrored() != wasMirrored)
        Rebuild();
}

void Layout::SetReversed(bool reversed) {
    if (std::exchange(isReversed, reversed) != reversed) Rebuild();
}

void Layout::Rebuild() {
    const Cost cost("layout");
    items.clear();
    for (auto& child : Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        // Nested layouts go first, since fitting their content may change the sizes measured here.
        if (auto* nested = child->Get<Layout>()) nested->Rebuild();
        items.push_back(child.get());
    }
    // May be 0 for a row without children; the loops below, which step by it, then do not run.
    const std::size_t columns = Columns(items.size());
    const auto rowFrom = [&](std::size_t first) {
        return std::span(items).subspan(first, std::min(columns, items.size() - first));
    };

    Vec2 block(0, items.empty() ? 0 : -spacing.y);
    for (std::size_t first = 0; first < items.size(); first += columns) {
        const Vec2 size = RowSize(rowFrom(first), spacing.x);
        block = {std::max(block.x, size.x), block.y + size.y + spacing.y};
    }
    const Vec2 needed = block + padding.Total();
    // Must come before `Area` is read, so that items are placed in the resized rectangle.
    Owner().SetSize({fitWidth ? needed.x : Owner().Size().x, fitHeight ? needed.y : Owner().Size().y});

    // Laid out as written, then mirrored about the middle where the object reads from the right.
    const Rect area = Owner().Area();
    const bool isMirrored = Owner().IsMirrored();
    const Rect room = padding.Inside(area);
    // With 200 units to spare, an `align.y` of 1 starts at the top of the room, 0.5 starts 100
    // lower and 0 starts 200 lower.
    float top = room.max.y - (room.Size().y - block.y) * (1 - align.y);
    for (std::size_t first = 0; first < items.size(); first += columns) {
        const auto row = rowFrom(first);
        const Vec2 size = RowSize(row, spacing.x);
        float left = room.min.x + (room.Size().x - size.x) * align.x;
        for (std::size_t i = 0; i < row.size(); ++i) {
            Object& item = *row[isReversed ? row.size() - 1 - i : i];
            // In an area from 0 to 400, an item 100 wide at 20 goes to 400 - 20 - 100 = 280, so
            // left padding becomes right padding.
            const Vec2 corner(isMirrored ? area.min.x + area.max.x - left - item.Size().x : left,
                              top - size.y + (size.y - item.Size().y) * align.y);
            // Subtracting the item's own lower corner places its rectangle rather than its origin,
            // wherever its pivot is.
            item.SetLocalPosition(corner - item.Area().min);
            left += item.Size().x + spacing.x;
        }
        top -= size.y + spacing.y;
    }
    // Recorded last, so that the resizing done above does not itself call for another rebuild.
    seenRevision = Owner().ChildrenRevision();
    seenSize = Owner().Size();
    wasMirrored = isMirrored;
}

void Grid::Describe(Schema& schema) {
    schema.Field("columns", columns);
    Layout::Describe(schema);
}

void SafeArea::OnFrame() {
    if (Screen::SafeArea() != fitted) Fit();
}

void SafeArea::Fit() {
    const Rect whole = Screen::Area();
    fitted = Screen::SafeArea();
    // Anchors are fractions of the whole screen: 100 units cut off the bottom of 1000 give a lower
    // anchor of 0.1.
    Owner().SetAnchors((fitted.min - whole.min) / whole.Size(), (fitted.max - whole.min) / whole.Size());
}

}  // namespace engine
