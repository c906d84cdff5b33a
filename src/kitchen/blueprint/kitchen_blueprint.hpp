#pragma once

#include <optional>

#include "engine/core/screen.hpp"
#include "engine/engine.hpp"
#include "kitchen/blueprint/data.hpp"

/// A kitchen is written as one short file, content/kitchens/<id>.yaml, which docs/content.md explains. It stands for
/// the kitchen's assets, dish templates and scene, and these are worked out from it as they are loaded.
namespace blueprint {

using Names = std::vector<std::string>;

/// A value of one of the file's maps.
struct Entry {
    std::string name;
    engine::SourceLocation where;

    [[noreturn]] void Fail(const std::string& message) const { throw engine::ContentError(where, message); }
};

struct Ingredient : Entry {
    /// Its picture in a dish; `raw`, `cooked` and `burnt` are those on the heat.
    std::string art, raw, cooked, burnt;
    /// A side dish's empty cup or box.
    std::string container;
    /// What a dish must already hold to take it. Unsaid, it starts a dish on an empty place.
    std::optional<Names> needs;
    Names excludes;
    /// It goes onto any dish that has been started, for a line with several bases.
    bool topping = false;
    /// In the first world, before any upgrade.
    int price = 0;
    std::string achievement;

    bool isSide = false;

    void Describe(engine::Schema& schema);
};

struct BeltItem {
    /// One of these names the ingredient.
    std::string gives, serves;
    std::string to, art;
    engine::Vec2 offset{0};

    const std::string& Ingredient() const { return gives.empty() ? serves : gives; }
    void Describe(engine::Schema& schema);
};

struct Station : Entry {
    enum class Kind { prop, dispenser, machine, bake, hold, assemble, serve, belt };

    /// The narrowest that a place's tap box is made, however close its neighbours stand.
    static constexpr float smallestTap = 88;
    /// As many as stand side by side across the canvas at that width.
    static constexpr int mostPlaces = int(engine::Screen::designWidth / smallestTap);

    /// Both come from the one key that says what it does, as in `bake: Patty`.
    Kind kind = Kind::prop;
    std::string ingredient;

    engine::Vec2 at{0};
    std::string to;
    std::vector<engine::Vec2> places;
    /// These two have an entry for each tier, once the blueprint has been read.
    std::vector<int> open;
    std::vector<float> time;
    bool fixed = false;
    float burn = 8;
    bool automatic = false, fillsAll = false, waitsForTap = false;
    /// Where the machines stand, when there is one for each place.
    std::vector<engine::Vec2> machines;
    std::string unlockedWith;

    std::string art, place, shop, effect, sound;
    Names shows;
    /// From `at`. Unsaid, a machine's effect shows at each place that it fills.
    std::optional<engine::Vec2> effectAt;
    /// Width and height, then perhaps the offset of the middle.
    std::vector<float> tap, placeTap;

    std::vector<BeltItem> carries;
    std::vector<engine::Vec2> path;
    float spacing = 180, every = 4;
    /// Where a belt's `<art>_hatch` stands: drawn over the start of the path, so that items come out of it, and
    /// keeping taps from what it hides.
    std::optional<engine::Vec2> hatch;

    /// Laid over the scene objects that are made for it.
    Data object, placeObject;

    /// Its places hold whole dishes.
    bool holdsDishes = false;
    /// The station whose upgrades it shares, if it is not bought by itself.
    std::string follows;

    int Tiers() const { return int(time.size()); }
    bool IsRow() const { return kind >= Kind::bake && kind <= Kind::serve; }
    bool IsForSale() const { return Tiers() > 1 && follows.empty(); }
    void Describe(engine::Schema& schema);

private:
    friend class Kitchen;
    std::string gives, makes, bake, hold, assemble, serve;
};

/// How one line of dishes is drawn.
struct DishPicture : Entry {
    struct Layer {
        /// An ingredient, or else a picture.
        std::string shows;
        Names with, without;

        void Describe(engine::Schema& schema);
    };

    std::vector<Layer> layers;
    std::string container;

    void Describe(engine::Schema& schema);
};

struct MenuItem : Entry {
    Names ingredients;
    /// The level that brings it in, counted from 1 within the kitchen.
    int firstLevel = 1;
};

class Kitchen : public Entry {
public:
    /// Throws `ContentError`.
    static Kitchen Load(const std::string& id);
    /// The ids of all that there are.
    static Names Ids();

    void Describe(engine::Schema& schema);

    /// These throw, blaming `user`, when there is no such thing.
    const Ingredient& IngredientNamed(const std::string& wanted, const Entry& user) const;
    const Station& StationNamed(const std::string& wanted, const Entry& user) const;
    bool HasIngredient(const std::string& wanted) const;
    /// Null for an ingredient that only rides a belt.
    const Station* DispenserOf(const std::string& ingredient) const;
    int TiersOf(const Ingredient& ingredient) const;

    /// Of one of its assets or templates.
    std::string Address(const std::string& key) const { return fmt::format("kitchens/{}/{}", name, key); }
    std::string IngredientAddress(const std::string& ingredient) const { return Address(prefix + ingredient); }
    /// The template of the dishes that this ingredient belongs to.
    std::string DishAddress(const std::string& ingredient, const Entry& user) const;
    /// Empty when the kitchen's sheet has no such picture.
    std::string SpriteIfAny(const std::string& art) const;
    /// A picture for each of that many tiers, from `art`_0 to `art`_2 or else `art` itself.
    Names TierSprites(const std::string& art, int tiers, const Entry& user) const;
    /// The middle tier, if it has tiers. Empty only when `art` is.
    std::string Sprite(const std::string& art, const Entry& user) const;

    int index = 0, firstLevel = 1, levelCount = 40;
    /// Makes the ingredients' names unique among all kitchens.
    std::string prefix;
    std::string music;
    /// Where its pictures are; by default, the sheet of its own name.
    std::string sheet;
    /// Laid over the scene's root, and over the assets.
    Data stage, assets;

    std::vector<Ingredient> ingredients;
    /// In drawing order.
    std::vector<Station> stations;
    std::vector<DishPicture> dishes;
    /// Orders name a dish by its position here.
    std::vector<MenuItem> menu;

private:
    void ReadMenu(const engine::Node& node);
    void SettleKind(Station& station);
    void SettleLadder(Station& station) const;
    void SettleLinks();
    void SettleIngredient(Ingredient& ingredient) const;
};

engine::NodePtr ExpandAssets(const Kitchen& kitchen);
engine::NodePtr ExpandTemplates(const Kitchen& kitchen);
engine::NodePtr ExpandScene(const Kitchen& kitchen);

/// The name of a station's scene object: "bun_tub" gives "BunTub".
std::string ObjectName(std::string_view stationName);

}  // namespace blueprint
