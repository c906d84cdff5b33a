/*
 * Searches the running game's object tree for what a player could see or tap, and answers with
 * objects, paths, pixels and texts. Tap queries collect the current tap catchers, then try points
 * on an object until the catcher at one of them resolves to that same object, so an object wholly
 * covered by another yields no pixel. Text queries filter the live texts by colour, masks and
 * screen area. Path patterns are compared name by name, starting from the end. No result is
 * cached, so each answer holds only for the moment of the call.
 */
#include "dev/driver/screen_reader.hpp"

#include "engine/core/scenes.hpp"
#include "engine/core/screen.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/pointer.hpp"

namespace dev {
namespace {

using engine::Object;
using engine::Vec2;

/// Visits the active objects in tree order, until `visit` gives true.
template <class Visit>
Object* Walk(Object& object, Visit& visit) {
    // An inactive object hides its whole subtree, so nothing below it is found either.
    if (!object.IsActive()) return nullptr;
    if (visit(object)) return &object;
    for (auto& child : object.Children())
        if (Object* found = Walk(*child, visit)) return found;
    return nullptr;
}

// Searches the current scene first, so it wins over the kept objects when both have a match. A
// visitor that never gives true sees the active objects of both.
template <class Visit>
Object* WalkAll(Visit visit) {
    Object* found = Walk(engine::Scenes::Current(), visit);
    return found ? found : Walk(engine::Scenes::Kept(), visit);
}

bool Responds(const Object& object) {
    return std::ranges::any_of(object.Components(), [](auto& component) {
        auto* handler = dynamic_cast<engine::PointerHandler*>(component.get());
        return handler && component->IsLive() && handler->RespondsToTaps();
    });
}

/// The part of the screen in which the object can be seen.
engine::Rect Window(const Object& object) {
    // Starts from the whole screen and shrinks at each mask further up. The object's own mask does
    // not clip it, but zero alpha on it or on any ancestor leaves nothing to see.
    engine::Rect window = engine::Screen::Area();
    for (const Object* above = &object; above; above = above->Parent()) {
        if (above->Alpha() <= 0) return {};
        if (above != &object && above->IsMask()) window = window.Intersection(above->WorldArea());
    }
    return window;
}

/// Where to try tapping: the object's own area, or else that of a child that passes taps up to it.
engine::Rect Reach(const Object& object) {
    // An object without tap bounds of its own takes the first non-empty reach among its active
    // children, searched depth first; the areas of several children are not joined.
    const engine::Rect bounds = engine::TapBounds(object);
    if (!bounds.IsEmpty()) return object.World().Bounds(bounds);
    for (auto& child : object.Children())
        if (const engine::Rect reach = child->IsActive() ? Reach(*child) : engine::Rect(); !reach.IsEmpty())
            return reach;
    return {};
}

std::vector<engine::Text*> ShownTexts() {
    auto texts = engine::FindAll<engine::Text>();
    std::erase_if(texts, [](engine::Text* text) {
        const engine::Rect window = Window(text->Owner());
        // The margin of 1 still lets in a text whose box lies just outside the window.
        return !text->IsLive() || text->GetColor().a <= 0 || window.IsEmpty() || text->ShownText().empty() ||
               !window.Overlaps(text->Owner().WorldArea().Grown(1));
    });
    return texts;
}

// Tries up to 25 points, the centre first, and gives the first that lands on the object. On a
// reach 100 wide the x offsets are 50, 30, 70, 6 and 94. Clipping to the screen comes first, so an
// object half off screen is probed only in the half that shows.
std::optional<Vec2> Probe(const engine::TapCatchers& catchers, const Object& object) {
    const engine::Rect reach = Reach(object).Intersection(engine::Screen::Area());
    if (!object.IsActive() || reach.IsEmpty()) return std::nullopt;
    constexpr float fractions[] = {0.5f, 0.3f, 0.7f, 0.06f, 0.94f};
    for (float y : fractions)
        for (float x : fractions) {
            // Rounding to a whole pixel and converting back tests the very point that is returned,
            // not one a fraction away.
            const Vec2 pixel = glm::floor(engine::Screen::ToPixels(reach.At({x, y})));
            if (engine::TapReceiver(catchers.At(engine::Screen::ToWorld(pixel))) == &object) return pixel;
        }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> FindTapPixel(const Object& object) {
    engine::TapCatchers catchers;
    catchers.Collect();
    return Probe(catchers, object);
}

std::vector<TapTarget> FindTaps() {
    engine::TapCatchers catchers;
    catchers.Collect();
    std::vector<TapTarget> taps;
    WalkAll([&](Object& object) {
        if (const auto pixel = Responds(object) ? Probe(catchers, object) : std::nullopt)
            taps.push_back({object, object.Path(), *pixel});
        // Giving false each time keeps the walk going through all objects; the list is filled on
        // the way.
        return false;
    });
    return taps;
}

std::optional<TapTarget> FindTap(std::string_view pattern) {
    std::optional<Vec2> pixel;
    // The pixel search comes last because it collects the catchers anew for each candidate. It
    // also means that a found object has its pixel set, and that a match which cannot be tapped is
    // passed over for a later one.
    Object* found = WalkAll([&](Object& object) {
        return pattern.ends_with(object.Name()) && Responds(object) && PathMatches(object.Path(), pattern) &&
               (pixel = FindTapPixel(object));
    });
    return found ? std::optional(TapTarget{found, found->Path(), *pixel}) : std::nullopt;
}

bool PathMatches(std::string_view path, std::string_view pattern) {
    const auto takeLast = [](std::string_view& names) {
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole rest is the
        // last name. The `min` then keeps the removal, which includes the slash, within the text.
        const std::string_view last = names.substr(names.rfind('/') + 1);
        names.remove_suffix(std::min(last.size() + 1, names.size()));
        return last;
    };
    if (takeLast(path) != takeLast(pattern)) return false;
    // Taking the nearest match from the back leaves the most path for the names still wanted, so
    // no backtracking is needed. For "Map/Shop/Row/Buy" and "Shop/Buy", "Buy" matches, "Row" is
    // skipped and "Shop" ends the search.
    while (!pattern.empty()) {
        const std::string_view wanted = takeLast(pattern);
        do {
            if (path.empty()) return false;
        } while (takeLast(path) != wanted);
    }
    return true;
}

Object* FindActive(std::string_view pattern) {
    return WalkAll(
        [&](Object& object) { return pattern.ends_with(object.Name()) && PathMatches(object.Path(), pattern); });
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const engine::Text* text : ShownTexts()) texts.push_back(text->ShownText());
    return texts;
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> lines;
    for (const engine::Text* text : ShownTexts())
        if (text->Overflows())
            lines.push_back(fmt::format("{}: {} cannot fit \"{}\"", text->Origin().ToString(), text->Owner().Path(),
                                        text->ShownText()));
    return lines;
}

}  // namespace dev
