/*
 * Lays a kitchen out as a scene: one object per station, gathered under a worktop, with the fields
 * that its template takes. Tap areas are measured from sprites and from the gaps between places.
 * Stations refer to their targets by relative path and to their parameters by the addresses that
 * the asset writer uses, so names on both sides have to agree. Places, machines and belt paths are
 * given in the same space as the stations, and are turned into offsets from their station here.
 * What the kitchen says about an object in its own words is merged last, so it wins.
 */
#include "kitchen/blueprint/kitchen_blueprint.hpp"

#include <cmath>
#include <map>
#include <set>

namespace blueprint {
namespace {

using engine::Rect;
using engine::Vec2;
using Kind = Station::Kind;

constexpr float smallestTap = Station::smallestTap;

Rect BoxOf(const std::string& sprite) {
    return engine::Atlases::Find(sprite)->box;
}

Rect Centred(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

/// From `[width, height]` or `[width, height, x, y]`.
Rect AuthoredTapBox(const std::vector<float>& numbers, Vec2 defaultCentre, const Station& station) {
    if (numbers.size() != 2 && numbers.size() != 4)
        station.Fail("a tap box is [width, height] or [width, height, x, y]");
    return Centred(numbers.size() == 4 ? Vec2(numbers[2], numbers[3]) : defaultCentre, {numbers[0], numbers[1]});
}

/// The distance between the closest two of `points`, or `atMost` when none are as close. Swept from left to right past
/// those within reach by y, so that it takes n log n steps rather than a look at every pair.
float ClosestSpacing(const std::vector<Vec2>& points, float atMost) {
    std::vector<Vec2> byX = points;
    std::ranges::sort(byX, [](Vec2 a, Vec2 b) { return a.x < b.x; });
    // Ties in y are ordered by x, so that a bound with x at minus infinity falls before whatever
    // has that y. A multiset, since two places may coincide.
    const auto byY = [](Vec2 a, Vec2 b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
    std::multiset<Vec2, decltype(byY)> near(byY);
    float closest = atMost;
    for (std::size_t i = 0, left = 0; i < byX.size(); ++i) {
        // The set near holds the points from left up to i. What lies at least closest behind in x
        // cannot be nearer, for this point or later ones, because closest shrinks and x grows.
        // With x at 0, 100 and 260 on one line and atMost 170, the second point sets closest to
        // 100, and both are gone before the third is compared.
        for (; left < i && byX[i].x - byX[left].x >= closest; ++left) near.erase(near.find(byX[left]));
        const auto lowest = near.lower_bound(Vec2(-INFINITY, byX[i].y - closest));
        for (auto other = lowest; other != near.end() && other->y <= byX[i].y + closest; ++other)
            closest = std::min(closest, glm::distance(*other, byX[i]));
        near.insert(byX[i]);
    }
    return closest;
}

/// An object that takes taps in `box`, which is measured from where it stands.
Data TapObject(const std::string& name, const std::string& templateName, Vec2 at, const Rect& box) {
    // The pivot is where the object stands, as a fraction of the box: with min (-60, -20) and size
    // (120, 80) it is (0.5, 0.25).
    return Map{{"name", name},
               {"template", "stations/" + templateName},
               {"at", at},
               {"size", box.Size()},
               {"pivot", -box.min / box.Size()}};
}

/// Writes the objects of a kitchen's stations, from the templates in content/templates/stations.yaml.
class SceneWriter {
public:
    explicit SceneWriter(const Kitchen& kitchen) : kitchen(kitchen) {}

    Data Write() const {
        Data stations, pools = List{kitchen.Address("side_dish")};
        // Marked before the scene is, so that faults are reported at the station's own line.
        for (const Station& station : kitchen.stations) stations.Add(StationObject(station).At(station.where));
        for (const DishPicture& dish : kitchen.dishes) pools.Add(kitchen.Address(dish.name));
        Data scene =
            Map{{"template", "kitchen/stage"},
                {"with", Map{{"id", kitchen.name},
                             {"database", kitchen.Address("database")},
                             {"music", "music/" + kitchen.music},
                             {"backdrop", kitchen.Sprite("backdrop", kitchen)},
                             {"counter", kitchen.Sprite("counter", kitchen)},
                             {"awning", kitchen.Sprite("awning", kitchen)}}},
                {"children", List{Map{{"name", "Worktop"}, {"PoolInitializer", pools}, {"children", stations}}}}};
        // Lists are joined by Merge, so children given by the stage come after the worktop, while
        // plain values replace those above.
        return scene.Merge(kitchen.stage).At(kitchen.where);
    }

private:
    Data StationObject(const Station& station) const {
        switch (station.kind) {
            case Kind::prop: return Prop(station).Merge(station.object);
            case Kind::dispenser: return Dispenser(station).Merge(station.object);
            // Machine merges station.object into its bodies itself, as the outer object is just
            // the group around them.
            case Kind::machine: return Machine(station);
            case Kind::belt: return Belt(station).Merge(station.object);
            default: return Row(station).Merge(station.object);
        }
    }

    Data Prop(const Station& prop) const {
        Data object = Map{{"name", ObjectName(prop.name)}, {"at", prop.at}, {"Image", kitchen.Sprite(prop.art, prop)}};
        if (prop.unlockedWith.empty()) return object;
        return object.Set("template", "stations/accessory").Set("with", Map{{"ingredient", UnlockAddress(prop)}});
    }

    std::string UnlockAddress(const Station& station) const {
        if (station.unlockedWith.empty()) return {};
        return kitchen.IngredientAddress(kitchen.IngredientNamed(station.unlockedWith, station).name);
    }

    /// Its picture, less the margin that is only shadow.
    Rect BodyTapBox(const Station& station) const {
        const Rect picture = BoxOf(kitchen.Sprite(station.art, station));
        if (!station.tap.empty()) return AuthoredTapBox(station.tap, picture.Center(), station);
        // A picture 200 by 100 gives 176 by 88, and a side that falls below smallestTap is raised
        // to it.
        return Centred(picture.Center(), glm::max(picture.Size() * 0.88f, Vec2(smallestTap)));
    }

    /// The food that stands there, as far as the neighbouring places leave room. The same for all of a row's places.
    Rect PlaceTapBox(const Station& row) const {
        // Kept by the station's address, which holds as long as the kitchen's list of stations
        // does not change. A row asks once per place, and the spacing need not be worked out
        // again.
        const auto known = placeTapBoxes.find(&row);
        if (known != placeTapBoxes.end()) return known->second;
        return placeTapBoxes[&row] = MeasurePlaceTapBox(row);
    }

    Rect MeasurePlaceTapBox(const Station& row) const {
        const Ingredient& main = kitchen.IngredientNamed(row.ingredient, row);
        const bool showsOwn = !row.holdsDishes && !row.shows.empty();
        // A dish row is measured by the art of its main ingredient, a row that shows its own
        // pictures by the first of them, and others by the raw ingredient.
        Rect food = BoxOf(kitchen.Sprite(showsOwn ? row.shows[0] : row.holdsDishes ? main.art : main.raw, row));
        if (row.holdsDishes) food.max.y += 40;  // for what is piled on top
        if (!row.placeTap.empty()) return AuthoredTapBox(row.placeTap, food.Center(), row);
        // As wide as the closest gap between places, up to 170, so that neighbours in a line do
        // not overlap unless smallestTap widens them. Food 70 high gives 90, raised to 100; food
        // 110 high gives 130.
        const float width = ClosestSpacing(row.places, 170);
        return Centred(food.Center(), {std::max(width, smallestTap), std::clamp(food.Size().y + 20, 100.0f, 150.0f)});
    }

    Data Dispenser(const Station& station) const {
        // One object serves all tiers, so a wait at any of them calls for a template that has one.
        // The list of times must not be empty.
        const bool takesTime = std::ranges::max(station.time) > 0;
        const char* templateName = !takesTime ? "dispenser" : station.fillsAll ? "batch_dispenser" : "timed_dispenser";
        Data with = Map{{"parameters", kitchen.Address(station.name)},
                        {"next", "../" + ObjectName(station.to)},
                        {"unlockedWith", UnlockAddress(station)}};
        if (takesTime)
            with.Set("effect", kitchen.Sprite(station.effect, station))
                .Set("effectAt", station.effectAt.value_or(Vec2(0)));
        return TapObject(ObjectName(station.name), templateName, station.at, BodyTapBox(station)).Set("with", with);
    }

    Data PlaceObject(const Station& row, std::size_t index, const std::string& templateName, Data with = {}) const {
        const Rect box = PlaceTapBox(row);
        with.Set("origin", -box.min / box.Size());
        if (!row.place.empty()) {
            // One sprite per tier: the first is the base look, the rest are for upgrades, and a
            // single tier leaves that list empty.
            const Names sprites = kitchen.TierSprites(row.place, row.Tiers(), row);
            with.Set("sprite", sprites[0]).Set("upgradedSprites", Names(sprites.begin() + 1, sprites.end()));
        }
        // Places are given in the same space as row.at: a place at (160, 50) in a row at (100, 50)
        // is written as (60, 0).
        return TapObject(PlaceName(index), templateName, row.places[index] - row.at, box)
            .Set("with", with)
            .Merge(row.placeObject);
    }

    static std::string PlaceName(std::size_t index) { return fmt::format("Place{}", index + 1); }

    Data RowPlace(const Station& row, std::size_t index) const {
        Names shows;
        for (auto& art : row.shows) shows.push_back(kitchen.Sprite(art, row));
        if (row.kind == Kind::serve) return PlaceObject(row, index, "serve_place");
        if (row.kind != Kind::bake) return PlaceObject(row, index, "intermediate_place", Map{{"shows", shows}});
        // Pads or cuts to the two pictures a bake place takes. One that was not given becomes an
        // empty name, and so is left unsaid.
        shows.resize(2);
        return PlaceObject(row, index, "bake_place",
                           Map{{"parameters", kitchen.Address(row.name)}, {"baking", shows[0]}, {"baked", shows[1]}});
    }

    Data Row(const Station& row) const {
        // A row that follows another changes its look with that one's tiers, so the leader's
        // address and tier count are used for its sprites; its places and parameters stay its own.
        const Station& leader = row.follows.empty() ? row : kitchen.StationNamed(row.follows, row);
        Data places, names;
        for (std::size_t i = 0; i < row.places.size(); ++i) {
            places.Add(RowPlace(row, i));
            names.Add("./" + PlaceName(i));
        }
        const char* kind = row.kind == Kind::bake ? "bake" : row.kind == Kind::serve ? "serve" : "intermediate";
        return Map{{"name", ObjectName(row.name)},
                   {"template", fmt::format("stations/{}_row", kind)},
                   {"at", row.at},
                   {"with", Map{{"parameters", kitchen.Address(row.name)},
                                {"places", names},
                                {"next", row.to.empty() ? row.to : "../" + ObjectName(row.to)},
                                {"sharedAs", IsFedByBelt(row) ? kitchen.Address(row.name + "_row") : std::string()},
                                {"tiersOf", kitchen.Address(leader.name)},
                                {"sprites", kitchen.TierSprites(row.art, leader.Tiers(), row)}}},
                   {"children", places}};
    }

    // Belt items are assets and find their row by a shared address, not by a path in the scene;
    // this tells which rows need one.
    bool IsFedByBelt(const Station& row) const {
        return std::ranges::any_of(kitchen.stations, [&](const Station& belt) {
            return std::ranges::count(belt.carries, row.name, &BeltItem::to) > 0;
        });
    }

    /// Each device is three objects: its body, its slots, and what shows over them while it works.
    Data Machine(const Station& station) const {
        const bool isSingle = station.machines.empty();
        Data bodies, fronts, names;
        for (std::size_t device = 0; device < (isSingle ? 1 : station.machines.size()); ++device) {
            const std::string number = isSingle ? "" : std::to_string(device + 1);
            const Vec2 at = isSingle ? Vec2(0) : station.machines[device] - station.at;
            Data slots, slotNames, fillings;
            // A single device owns all the places, whereas one of several owns the place with its
            // own index, so there must be a place per machine. The second of three machines gets
            // Slots2, which holds Place2.
            for (std::size_t i = isSingle ? 0 : device; i < (isSingle ? station.places.size() : device + 1); ++i) {
                slots.Add(PlaceObject(station, i, "serve_place"));
                slotNames.Add(PlaceName(i));
                fillings.Add(Filling(station, i, "Machine" + number));
            }
            // One effect for the whole device; without effectAt, Filling puts one on each slot
            // instead.
            if (station.effectAt)
                fillings.Add(Map{{"template", "stations/effect"},
                                 {"at", at + *station.effectAt},
                                 {"Image", kitchen.Sprite(station.effect, station)}});
            bodies.Add(TapObject("Machine" + number, station.automatic ? "automatic_machine" : "machine", at,
                                 BodyTapBox(station))
                           .Set("with", Map{{"parameters", kitchen.Address(station.name)},
                                            {"next", "../Slots" + number},
                                            {"working", "../Working" + number},
                                            {"slots", station.automatic ? slotNames : Data()}})
                           .Merge(station.object));
            // Neither this nor Working is given a position of its own, so offsets from station.at
            // hold for what is inside them, even when the body stands aside.
            fronts.Add(Map{{"name", "Slots" + number},
                           {"ServePlaceManager",
                            Map{{"myParams", kitchen.Address(station.name + "_slots")}, {"places", slotNames}}},
                           {"children", slots}});
            fronts.Add(Map{{"name", "Working" + number}, {"active", false}, {"children", fillings}});
            names.Add("./Machine" + number);
        }
        return Map{{"name", ObjectName(station.name)},
                   {"template", "stations/machine_group"},
                   {"at", station.at},
                   {"with", Map{{"parameters", kitchen.Address(station.name)}, {"machines", names}}},
                   {"children", bodies.Merge(fronts)}};
    }

    Data Filling(const Station& station, std::size_t place, const std::string& machine) const {
        return Map{
            {"template", "stations/filling"},
            {"at", station.places[place] - station.at},
            {"with", Map{{"machine", machine},
                         {"slot", PlaceName(place)},
                         {"sideDish", kitchen.IngredientAddress(station.ingredient)},
                         {"effect", station.effectAt ? std::string() : kitchen.Sprite(station.effect, station)}}}};
    }

    Data Belt(const Station& belt) const {
        Data path, items;
        // The path is measured from belt.at: with the belt at (100, 0), a point at (300, 40)
        // becomes (200, 40). A belt without a hatch gets (0, 0) as hatchAt in the same way.
        for (const Vec2 point : belt.path) path.Add(point - belt.at);
        for (const BeltItem& item : belt.carries) items.Add(kitchen.Address(belt.name + '_' + item.Ingredient()));
        return Map{{"name", ObjectName(belt.name)},
                   {"template", "stations/belt"},
                   {"at", belt.at},
                   {"with", Map{{"sprite", kitchen.Sprite(belt.art, belt)},
                                {"line", kitchen.Sprite(belt.art + "_line", belt)},
                                {"path", path},
                                {"items", items},
                                {"spacing", belt.spacing},
                                {"every", belt.every},
                                {"hatch", belt.hatch ? kitchen.Sprite(belt.art + "_hatch", belt) : "none"},
                                {"hatchAt", belt.hatch.value_or(belt.at) - belt.at}}}};
    }

    const Kitchen& kitchen;
    // Mutable so that PlaceTapBox can fill it while the writer stays const.
    mutable std::map<const Station*, Rect> placeTapBoxes;
};

}  // namespace

engine::NodePtr ExpandScene(const Kitchen& kitchen) {
    return SceneWriter(kitchen).Write().ToNode();
}

}  // namespace blueprint
