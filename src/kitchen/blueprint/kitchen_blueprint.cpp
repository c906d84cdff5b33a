/*
 * Reads a kitchen's file into records, then fills in what the file leaves unsaid, so that the
 * expansions get a complete Kitchen or a ContentError. Load reads the header, the ingredients,
 * stations and dishes, then the menu, and after that settles kinds, ladders, links and ingredients
 * in that order. Later steps read what earlier ones wrote into the same records, such as a
 * station's kind and times. The lookups further down serve both these steps and the expansions,
 * and blame the entry that used a bad name.
 */
#include "kitchen/blueprint/kitchen_blueprint.hpp"

#include <cctype>
#include <ranges>
#include <sstream>

#include "engine/data/content.hpp"
#include "engine/data/field_reader.hpp"

namespace blueprint {
namespace {

using engine::Content;
using Kind = Station::Kind;

// Turns an expansion of a kitchen into a function of an id, for the registrations below. Each call
// loads the kitchen anew.
template <engine::NodePtr (*expand)(const Kitchen&)>
engine::NodePtr LoadAnd(const std::string& id) {
    return expand(Kitchen::Load(id));
}

const Content::ExpansionRegistration assetFiles({"kitchens", "assets/kitchens", &LoadAnd<ExpandAssets>});
const Content::ExpansionRegistration templateFiles({"kitchens", "templates/kitchens", &LoadAnd<ExpandTemplates>});
const Content::ExpansionRegistration sceneFiles({"kitchens", "scenes/kitchens", &LoadAnd<ExpandScene>});

template <class Record>
void ReadRecord(Record& record, const engine::Node& node) {
    std::vector<std::string> errors;
    engine::FieldReader(nullptr, errors).ReadValue(&record, engine::FieldTypeOf<Record>(), node);
    if (!errors.empty()) throw engine::ContentError(fmt::to_string(fmt::join(errors, "\n")));
}

/// Keeps the order of the file, which a map field would not.
template <class Record>
std::vector<Record> ReadEntries(const engine::Node* map) {
    std::vector<Record> records;
    if (!map) return records;
    for (auto& [name, node] : map->AsMap()) {
        Record& record = records.emplace_back();
        record.name = name;
        record.where = node->where;
        ReadRecord(record, *node);
    }
    return records;
}

// Gives a pointer into the list, or null when nothing matches; the first of several equal names
// wins. The pointer goes stale if the list grows, so it is not to be kept while entries are still
// being read.
template <class List>
auto* Named(List& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Entry::name);
    return found == list.end() ? nullptr : &*found;
}

// Each capital after the start begins a new word: BunTop gives bun_top, and BBQ gives b_b_q.
std::string SnakeCase(std::string_view name) {
    std::string snake;
    for (const char letter : name) {
        if (std::isupper(static_cast<unsigned char>(letter)) && !snake.empty()) snake += '_';
        snake += char(std::tolower(static_cast<unsigned char>(letter)));
    }
    return snake;
}

/// How many of `places` each tier opens when the blueprint does not say. Plates start with two, so that two dishes can
/// be made at once, and what takes no time has no tier that opens nothing.
std::vector<int> DefaultOpenCounts(Kind kind, int places) {
    // Three places give 1, 2, 3; two give 1, 2, 2; one gives 1, 1, 1.
    std::vector counts{std::max(places - 2, 1), std::max(places - 1, std::min(places, 2)), places};
    if (kind == Kind::serve) counts[0] = std::max(counts[0], std::min(places, 2));
    // Three plates stand at 2, 2, 3 by now and are cut to 2, 3. Counts never fall from tier to
    // tier, so equal ones are neighbours, as unique requires. Bake stations and machines keep
    // repeats, since their later tiers still shorten the time.
    if (kind != Kind::bake && kind != Kind::machine) counts.erase(std::ranges::unique(counts).begin(), counts.end());
    return counts;
}

/// The last tier takes six tenths of the first one's time. The shop shows whole seconds.
std::vector<float> TimeLadder(float first, int tiers) {
    // Over three tiers, 10 gives 10, 8, 6, and 3 gives 3, 2.4, 1.8, since tenths are kept below 4.
    // With one tier the loop does not run, so tiers - 1 is never a zero divisor.
    std::vector times{first};
    for (int tier = 1; tier < tiers; ++tier) {
        const float time = first * (1 - 0.4f * float(tier) / float(tiers - 1));
        times.push_back(first >= 4 ? std::round(time) : std::round(time * 10) / 10);
    }
    return times;
}

}  // namespace

void Ingredient::Describe(engine::Schema& schema) {
    schema.Field("art", art);
    schema.Field("raw", raw);
    schema.Field("cooked", cooked);
    schema.Field("burnt", burnt);
    schema.Field("container", container);
    schema.Field("needs", needs);
    schema.Field("excludes", excludes);
    schema.Field("topping", topping);
    schema.Field("price", price, engine::Range::notNegative);
    schema.Field("achievement", achievement);
}

void BeltItem::Describe(engine::Schema& schema) {
    schema.Field("gives", gives);
    schema.Field("serves", serves);
    schema.Field("to", to);
    schema.Field("art", art);
    schema.Field("offset", offset);
}

void Station::Describe(engine::Schema& schema) {
    // A station may set one of these six keys or 'carries', not two. SettleKind turns them into
    // kind and ingredient, which are not fields themselves.
    schema.Field("gives", gives);
    schema.Field("makes", makes);
    schema.Field("bake", bake);
    schema.Field("hold", hold);
    schema.Field("assemble", assemble);
    schema.Field("serve", serve);
    schema.Field("carries", carries);
    schema.Required("at", at);
    schema.Field("to", to);
    schema.Field("places", places);
    schema.Field("open", open, engine::Range::aboveZero);
    schema.Field("time", time, engine::Range::notNegative);
    schema.Field("fixed", fixed);
    schema.Field("burn", burn, engine::Range::aboveZero);
    schema.Field("automatic", automatic);
    schema.Field("fillsAll", fillsAll);
    schema.Field("waitsForTap", waitsForTap);
    schema.Field("machines", machines);
    schema.Field("unlockedWith", unlockedWith);
    schema.Field("art", art);
    schema.Field("place", place);
    schema.Field("shop", shop);
    schema.Field("shows", shows);
    schema.Field("effect", effect);
    schema.Field("effectAt", effectAt);
    schema.Field("sound", sound);
    schema.Field("tap", tap);
    schema.Field("placeTap", placeTap);
    schema.Field("path", path);
    schema.Field("spacing", spacing, engine::Range::aboveZero);
    schema.Field("every", every, engine::Range::aboveZero);
    schema.Field("hatch", hatch);
    schema.Field("object", object);
    schema.Field("placeObject", placeObject);
}

void DishPicture::Layer::Describe(engine::Schema& schema) {
    schema.Required("shows", shows);
    schema.Field("with", with);
    schema.Field("without", without);
}

void DishPicture::Describe(engine::Schema& schema) {
    schema.Required("layers", layers);
    schema.Field("container", container);
}

void Kitchen::Describe(engine::Schema& schema) {
    schema.Required("index", index);
    schema.Field("firstLevel", firstLevel, engine::Range::aboveZero);
    schema.Field("levelCount", levelCount, engine::Range::aboveZero);
    schema.Required("prefix", prefix);
    schema.Required("music", music);
    schema.Field("sheet", sheet);
    schema.Field("stage", stage);
    schema.Field("assets", assets);
}

Names Kitchen::Ids() {
    Names ids = Content::List("kitchens");
    // Cuts through the first slash: kitchens/diner becomes diner. Without a slash, npos + 1 wraps
    // to 0 and nothing is cut.
    for (auto& id : ids) id.erase(0, id.find('/') + 1);
    return ids;
}

Kitchen Kitchen::Load(const std::string& id) {
    const engine::NodePtr file = Content::Find("kitchens/" + id);
    if (!file) throw engine::ContentError(fmt::format("there is no content/kitchens/{}.yaml", id));
    Kitchen kitchen;
    kitchen.name = id;
    kitchen.where = file->where;
    kitchen.sheet = "kitchens/" + id;

    // The header is a copy, so the maps dropped from it can still be found in the file. The
    // default sheet is set before it is read, so that a 'sheet' in the file wins.
    engine::Node header = *file;
    std::erase_if(header.entries, [](auto& entry) {
        return entry.key.starts_with('_') || entry.key == "ingredients" || entry.key == "stations" ||
               entry.key == "dishes" || entry.key == "menu";
    });
    ReadRecord(kitchen, header);
    kitchen.ingredients = ReadEntries<Ingredient>(file->Find("ingredients"));
    kitchen.stations = ReadEntries<Station>(file->Find("stations"));
    kitchen.dishes = ReadEntries<DishPicture>(file->Find("dishes"));
    // The menu looks up ingredients and checks levels against levelCount, so both must have been
    // read.
    if (const engine::Node* menu = file->Find("menu")) kitchen.ReadMenu(*menu);
    if (kitchen.menu.empty()) kitchen.Fail("a kitchen needs a menu");

    // The order matters: ladders depend on kinds, links compare kinds and tier counts across
    // stations, and ingredients need isSide and time[0], which is sure to exist only once the
    // ladders are settled.
    for (Station& station : kitchen.stations) kitchen.SettleKind(station);
    for (Station& station : kitchen.stations) kitchen.SettleLadder(station);
    kitchen.SettleLinks();
    for (Ingredient& ingredient : kitchen.ingredients) kitchen.SettleIngredient(ingredient);
    return kitchen;
}

void Kitchen::ReadMenu(const engine::Node& node) {
    // The key Bun+Patty is split into Bun and Patty, in that order. Spaces are not trimmed, so
    // each part must match an ingredient's name exactly.
    for (auto& [dish, level] : node.AsMap()) {
        MenuItem& item = menu.emplace_back(MenuItem{{dish, level->where}, {}, level->AsInt()});
        std::istringstream names(dish);
        for (std::string each; std::getline(names, each, '+');)
            item.ingredients.push_back(IngredientNamed(each, item).name);
        if (item.firstLevel < 1 || item.firstLevel > levelCount)
            level->FailExpecting(fmt::format("a level from 1 to {}", levelCount));
    }
}

void Kitchen::SettleKind(Station& station) {
    const std::pair<Kind, const std::string&> roles[] = {
        {Kind::dispenser, station.gives}, {Kind::machine, station.makes},     {Kind::bake, station.bake},
        {Kind::hold, station.hold},       {Kind::assemble, station.assemble}, {Kind::serve, station.serve}};
    // A belt's kind is set before the loop, so that any role beside 'carries' fails just as a
    // second role does. A station with neither stays a prop.
    if (!station.carries.empty()) station.kind = Kind::belt;
    for (auto& [kind, ingredient] : roles) {
        if (ingredient.empty()) continue;
        if (station.kind != Kind::prop) station.Fail("a station does one thing only");
        station.kind = kind;
        station.ingredient = IngredientNamed(ingredient, station).name;
    }
    if (station.art.empty()) station.art = station.name;
    station.holdsDishes = station.kind == Kind::assemble || station.kind == Kind::serve;
    if (station.kind == Kind::machine) Named(ingredients, station.ingredient)->isSide = true;
    // The lookup runs for each item, so an unknown name fails here even when the item gives its
    // ingredient rather than serving it.
    for (const BeltItem& item : station.carries)
        if (IngredientNamed(item.Ingredient(), station).name == item.serves)
            Named(ingredients, item.serves)->isSide = true;
}

void Kitchen::SettleLadder(Station& station) const {
    const bool hasPlaces = station.IsRow() || station.kind == Kind::machine;
    const int places = int(station.places.size());
    if (hasPlaces && places == 0) station.Fail("'places' is required");
    if (places > Station::mostPlaces) station.Fail(fmt::format("it has more than {} places", Station::mostPlaces));
    const bool takesTime = station.kind == Kind::bake || station.kind == Kind::machine || station.automatic;
    if (takesTime && station.time.empty()) station.Fail("'time' is required");
    // Counts the points equal to the first. An empty path gives 0 of 0 and a single point 1 of 1,
    // so both fail, as does a path whose points all coincide.
    if (station.kind == Kind::belt &&
        std::ranges::count(station.path, station.path.empty() ? engine::Vec2() : station.path[0]) ==
            std::ssize(station.path))
        station.Fail("a belt's path needs two different points");
    if (!station.machines.empty() && int(station.machines.size()) != places)
        station.Fail("each machine needs one place");

    // Two listed times call for two tiers, so a bake station with three places opens 1, then 3. A
    // fixed station opens all its places in a single tier.
    if (hasPlaces && station.open.empty()) {
        station.open = DefaultOpenCounts(station.kind, places);
        if (station.time.size() == 2) station.open = {station.open.front(), places};
        if (station.fixed) station.open = {places};
    }
    // The tier count comes from 'open' if it is filled, else from several listed times, else from
    // the kind. A bake station with three places and a time of 10 opens 1, 2, 3 and so gets times
    // 10, 8, 6. A missing time becomes a ladder of zeros, so time is never empty afterwards.
    int tiers = station.fixed || station.kind == Kind::prop || station.kind == Kind::belt ? 1 : 3;
    if (station.time.size() > 1) tiers = int(station.time.size());
    if (!station.open.empty()) tiers = int(station.open.size());
    if (station.time.size() <= 1) station.time = TimeLadder(station.time.empty() ? 0 : station.time[0], tiers);
    // What cooks or fills by itself takes a while at every tier; only a tub may hand out at once.
    if (takesTime && std::ranges::min(station.time) <= 0) station.Fail("'time' must be above 0");
    // TimeLadder always fits the tier count, so a mismatch means that several listed times stand
    // beside a different number of open counts.
    if (station.Tiers() != tiers || tiers > 3)
        station.Fail("'open' and 'time' must list the same tiers, three at most");
    if (hasPlaces && std::ranges::max(station.open) > places) station.Fail("it opens more places than it has");
}

void Kitchen::SettleLinks() {
    for (const Station& station : stations) {
        const bool mustHandOn = station.kind == Kind::dispenser;
        if (mustHandOn && station.to.empty()) station.Fail("'to' is required");
        if (station.to.empty()) continue;
        if (!StationNamed(station.to, station).IsRow())
            station.Fail(fmt::format("'{}' has no places to fill", station.to));
        // Defaults for 'open' go only to rows and machines, so a dispenser has it only if the
        // blueprint says so. The row it fills then follows it and is no longer for sale by itself.
        if (station.kind == Kind::dispenser && !station.open.empty())
            Named(stations, station.to)->follows = station.name;
    }
    // Dishes stay whole down the rest of their chain.
    for (const Station& station : stations)
        for (const Station* row = &station; row->holdsDishes && !row->to.empty();) {
            Station& next = *Named(stations, row->to);
            // Stopping at a marked row keeps a ring of stations from looping for ever. Nothing is
            // missed: a row marked by its kind starts a walk of its own, and one marked by an
            // earlier walk has had its chain followed.
            if (std::exchange(next.holdsDishes, true)) break;
            row = &next;
        }
    for (Station& row : stations) {
        if (!row.IsRow()) continue;
        if (row.to.empty() && !row.holdsDishes) row.Fail("'to' is required of a row of single ingredients");
        // Upgrades are stored by kind and ingredient, so two such rows can only be bought together.
        const auto stored = [](const Station& each) { return each.kind == Kind::assemble ? Kind::hold : each.kind; };
        // The row matches itself, so the search always finds something, and another row is found
        // only if it comes earlier. Followers are not for sale, so a third such row follows the
        // first and not the second. A hold row and an assemble row of one ingredient count as
        // alike.
        const Station& first = *std::ranges::find_if(stations, [&](const Station& other) {
            return &other == &row ||
                   (stored(other) == stored(row) && other.ingredient == row.ingredient && other.IsForSale());
        });
        if (&first == &row || !row.IsForSale()) continue;
        if (first.Tiers() != row.Tiers())
            row.Fail(fmt::format("it is upgraded with '{}', so needs as many tiers", first.name));
        row.follows = first.name;
    }
}

void Kitchen::SettleIngredient(Ingredient& ingredient) const {
    // With 'needs' unsaid an ingredient would start a dish. An empty list asks for nothing in
    // particular, yet keeps a topping from doing so.
    if (ingredient.topping && !ingredient.needs) ingredient.needs.emplace();
    for (auto& other : ingredient.needs.value_or(Names())) IngredientNamed(other, ingredient);
    for (auto& other : ingredient.excludes) IngredientNamed(other, ingredient);
    if (ingredient.art.empty()) ingredient.art = SnakeCase(ingredient.name);
    Sprite(ingredient.art, ingredient);  // fails here, rather than at the first station that shows it
    // Keeps a name that the blueprint gives, else takes the suffixed picture if there is one, else
    // the fallback: patty gets patty_raw, or plain patty without it. It builds on ingredient.art,
    // which must be settled first.
    const auto settle = [&](std::string& art, const std::string& suffix, const std::string& fallback) {
        if (art.empty()) art = SpriteIfAny(ingredient.art + suffix).empty() ? fallback : ingredient.art + suffix;
    };
    settle(ingredient.raw, "_raw", ingredient.art);
    settle(ingredient.cooked, "_cooked", ingredient.art);
    settle(ingredient.burnt, "_burnt", {});
    settle(ingredient.container, "_cup", {});

    // What takes work is worth more than what is sprinkled on.
    const bool takesWork = std::ranges::any_of(stations, [&](const Station& station) {
        return station.ingredient == ingredient.name && station.time[0] >= 3;
    });
    // A price of 0 counts as unsaid. Sides are tested first, so one from a slow machine costs 4,
    // not 5. A patty whose first tier bakes for 10 seconds costs 5, and for 2 seconds 3.
    if (ingredient.price == 0) ingredient.price = ingredient.isSide ? 4 : takesWork ? 5 : 3;
}

const Ingredient& Kitchen::IngredientNamed(const std::string& wanted, const Entry& user) const {
    if (!HasIngredient(wanted)) user.Fail(fmt::format("unknown ingredient '{}'", wanted));
    return *Named(ingredients, wanted);
}

const Station& Kitchen::StationNamed(const std::string& wanted, const Entry& user) const {
    if (!Named(stations, wanted)) user.Fail(fmt::format("unknown station '{}'", wanted));
    return *Named(stations, wanted);
}

bool Kitchen::HasIngredient(const std::string& wanted) const {
    return Named(ingredients, wanted) != nullptr;
}

const Station* Kitchen::DispenserOf(const std::string& ingredient) const {
    const auto found = std::ranges::find_if(stations, [&](const Station& station) {
        return station.kind == Kind::dispenser && station.ingredient == ingredient;
    });
    return found == stations.end() ? nullptr : &*found;
}

// A side counts three tiers whatever station makes it; another ingredient without a dispenser has
// one.
int Kitchen::TiersOf(const Ingredient& ingredient) const {
    if (ingredient.isSide) return 3;
    const Station* dispenser = DispenserOf(ingredient.name);
    return dispenser ? dispenser->Tiers() : 1;
}

// Dishes are tried in file order, and the first with a layer that shows the ingredient or lists it
// in 'with' wins; 'without' does not count. A side found in none of them uses the shared template.
std::string Kitchen::DishAddress(const std::string& ingredient, const Entry& user) const {
    for (const DishPicture& dish : dishes)
        for (auto& layer : dish.layers)
            if (layer.shows == ingredient || std::ranges::count(layer.with, ingredient) > 0) return Address(dish.name);
    if (IngredientNamed(ingredient, user).isSide) return Address("side_dish");
    user.Fail(fmt::format("none of the dishes shows '{}'", ingredient));
}

std::string Kitchen::SpriteIfAny(const std::string& art) const {
    // A bare name is looked for on the kitchen's sheet; one with a slash is taken as a full path,
    // so art may come from another sheet.
    const std::string sprite = art.find('/') == std::string::npos ? sheet + '/' + art : art;
    return !art.empty() && engine::Atlases::Find(sprite) ? sprite : std::string();
}

Names Kitchen::TierSprites(const std::string& art, int tiers, const Entry& user) const {
    if (SpriteIfAny(art + "_0").empty()) {
        if (SpriteIfAny(art).empty()) user.Fail(fmt::format("unknown picture '{}'", art));
        return Names(tiers, SpriteIfAny(art));
    }
    Names sprites;
    // Spreads the tiers over pictures 0 to 2: three take 0, 1, 2 and two take 0, 2. A single tier
    // takes 1, which also avoids dividing by zero.
    for (int tier = 0; tier < tiers; ++tier)
        sprites.push_back(SpriteIfAny(fmt::format("{}_{}", art, tiers == 1 ? 1 : tier * 2 / (tiers - 1))));
    return sprites;
}

std::string Kitchen::Sprite(const std::string& art, const Entry& user) const {
    return art.empty() ? art : TierSprites(art, 1, user)[0];
}

std::string ObjectName(std::string_view stationName) {
    std::string name;
    // Only the first letter and those after an underscore are raised, so bun_tub and bunTub give
    // the same name.
    for (std::size_t i = 0; i < stationName.size(); ++i)
        if (stationName[i] != '_')
            name += i == 0 || stationName[i - 1] == '_' ? char(std::toupper(static_cast<unsigned char>(stationName[i])))
                                                        : stationName[i];
    return name;
}

}  // namespace blueprint
