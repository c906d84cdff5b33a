/*
 * Fills a draw list from the current scene and then the kept one. `Draw` readies the sprite pages
 * and the pixel transform, and `DrawTree` recurses from both roots, passing opacity and clip down.
 * Subtrees of a higher order gather in `lifted`, which is drawn once both trees are done.
 */
#include "engine/draw/scene_drawer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/slot.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/draw/painter.hpp"
#include "engine/draw/sprite_pages.hpp"

namespace engine {
namespace {

/// How far, in canvas units, children may stick out of a sized parent that is itself out of sight.
constexpr float longestOverhang = 400;

}  // namespace

void SceneDrawer::Draw(DrawList& target) {
    auto& pages = Slot<SpritePages>();
    // Emptying pages moves pictures, so it has to come before anything is listed.
    if (std::exchange(scene, Scenes::Current()).Get() != &Scenes::Current()) pages.Clear();
    pages.StartFrame();

    list = &target;
    list->Reset(Screen::PixelSize());
    pages.ListEmptyPages(*list);
    toPixels = Screen::WorldToPixels();
    overhang = longestOverhang * Screen::PixelsPerUnit();

    const Rect screen{Vec2(0), Screen::PixelSize()};
    lifted.clear();
    DrawTree(Scenes::Current(), 0, 1, screen);
    DrawTree(Scenes::Kept(), 0, 1, screen);
    // By index and by copy, as drawing one subtree may lift others. Theirs is a higher order, so
    // they land behind `i`.
    for (std::size_t i = 0; i < lifted.size(); ++i) {
        const auto [object, alpha] = lifted[i];
        DrawTree(*object, object->Order(), alpha, screen);
    }
}

void SceneDrawer::DrawTree(const Object& object, int order, float alpha, Rect clip) {
    if (!object.IsActive() || object.Alpha() <= 0) return;
    // Under order 0, an object of order 5 waits, and its children up to order 5 are then drawn
    // with it. Equal orders keep tree order. Masks above it no longer clip it.
    if (object.Order() > order) {
        const auto orderOf = [](const Lifted& each) { return each.object->Order(); };
        lifted.insert(std::ranges::upper_bound(lifted, object.Order(), {}, orderOf), {&object, alpha});
        return;
    }
    const Matrix placement = toPixels * object.World();
    const Rect area = object.Area();
    if (!area.IsEmpty() && !clip.Overlaps(placement.Bounds(area).Grown(overhang))) return;

    alpha *= object.Alpha();
    for (Graphic* graphic : object.Graphics())
        if (graphic->IsLive()) Guarded(graphic, [&] { graphic->Draw({*list, placement, clip, alpha}); });
    if (object.IsMask()) clip = clip.Intersection(placement.Bounds(area));
    if (clip.IsEmpty()) return;
    for (auto& child : object.Children()) DrawTree(*child, order, alpha, clip);
}

}  // namespace engine
