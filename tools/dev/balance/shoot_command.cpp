/*
 * Boots a kitchen into a chosen level, lets the automatic player run it for some seconds and saves
 * the screen as a PNG. Faults gathered on the way go to stderr, and their count to stdout as JSON.
 * The tint has to come after the play and before the picture, since it adds objects to the running
 * scene.
 */
#include "dev/balance/trial.hpp"
#include "dev/command.hpp"
#include "engine/ui/image.hpp"
#include "kitchen/stations/base_place.hpp"
#include "kitchen/stations/dispenser.hpp"

namespace dev {
namespace {

// Anchors from 0 to 1 stretch each tint over its owner's whole box, so it shows the box itself and
// not the outline of the station's picture.
void TintTapBoxes() {
    for (engine::Component* component : engine::FindAll<engine::Component>()) {
        if (!dynamic_cast<BasePlace*>(component) && !dynamic_cast<Dispenser*>(component)) continue;
        auto& tint = engine::Object::Create("TapBox", &component->Owner());
        tint.SetAnchors(engine::Vec2(0), engine::Vec2(1));
        tint.AddComponent<engine::Fill>().SetColor(engine::Color::Hex(0x2040ff, 0.3f));
    }
}

class Shoot : public Command {
    std::vector<Option> Options() override {
        return {{"kitchen", &kitchenId, "The name of its file in content/kitchens", true},
                {"file", &file, "The PNG to write", true},
                {"--level", &level, "Counted from 1 within the kitchen; by default the last"},
                {"--after", &seconds, "Seconds of play"},
                {"--no-upgrades", &hasNoUpgrades, "Shows every station at its plainest"},
                {"--tap-boxes", &showsTapBoxes, "Tints whatever takes a tap"}};
    }

    bool Run(const CommonOptions& common) override {
        const KitchenPlan plan = WithContent(common.game, [&] { return KitchenPlan::Load(kitchenId); });
        GameDriver game(common.game);
        // Turns a level counted from 1 into an index: 3 becomes 2, while 0 or less picks the last,
        // 11 in a plan of 12.
        Trial{plan, {(level > 0 ? level : int(plan.levels.size())) - 1, 0}, Skill::casual, !hasNoUpgrades}.Enter(game);
        AutomaticPlayer(game, Skill::casual).PlayFor(float(seconds));
        if (showsTapBoxes) TintTapBoxes();
        game.SavePng(file);
        for (auto& fault : game.faults) fmt::print(stderr, "{}\n", fault);
        fmt::print("{{\"faults\":{}}}\n", game.faults.size());
        // Faults make the command fail, but the picture has been written by then.
        return game.faults.empty();
    }

    std::string kitchenId, file;
    int level = 0, seconds = 30;
    bool hasNoUpgrades = false, showsTapBoxes = false;
};

const CommandRegistration<Shoot> registration("shoot", "Writes a picture of a kitchen in the middle of a level");

}  // namespace
}  // namespace dev
