#include <gmock/gmock.h>

#include "dev/driver/map_driver.hpp"
#include "engine/ui/image.hpp"
#include "support/game_test.hpp"

namespace {

/// In English and in Persian. What follows the reading direction starts on the left in the one, on the right in the
/// other, wherever it stands.
class ReadingDirection : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    ReadingDirection() { game.options.language = GetParam(); }

    bool ReadsFromTheRight() const { return std::string_view(GetParam()) == "Persian"; }
    /// How far along the reading direction a point lies.
    float Along(float x) const { return ReadsFromTheRight() ? -x : x; }
    float Along(const engine::Object& object) const { return Along(object.WorldArea().Center().x); }
    /// Whether a picture is shown the other way round.
    static bool IsFlipped(const engine::Object& object) { return object.World().Determinant() < 0; }

    /// Every lit star of the row comes before every dim one, in reading order. `isLit` has no answer for what is
    /// not a star.
    void ExpectLitFirst(const engine::Object& row, const std::function<std::optional<bool>(engine::Object&)>& isLit) {
        SCOPED_TRACE(row.Parent()->Name() + "/" + row.Name());
        std::vector<float> lit, dim;
        for (const auto& star : row.Children())
            if (const auto isStarLit = isLit(*star); star->IsActiveSelf() && isStarLit)
                (*isStarLit ? lit : dim).push_back(Along(*star));
        ASSERT_FALSE(lit.empty());
        ASSERT_FALSE(dim.empty());
        EXPECT_LT(std::ranges::max(lit), std::ranges::min(dim));
    }
    static std::optional<bool> HasLitChild(engine::Object& star) {
        const engine::Object* lit = star.Find("Lit");
        return lit ? std::optional(lit->IsActiveSelf()) : std::nullopt;
    }
};

TEST_P(ReadingDirection, StarsLightFromItsStartOnTheMapInTheLevelWindowAndAmongTheUpgrades) {
    dev::BootOnMap(game, {.level = 7, .stars = 1, .coins = 5000});
    game.Wait(1);
    ExpectLitFirst(*Named("Level3").Search("Stars"), HasLitChild);

    game.Tap("Level3");
    game.Wait(0.5f);
    ExpectLitFirst(*Named("LevelWindow").Search("Stars/Row"), [](engine::Object& star) -> std::optional<bool> {
        if (!star.Find("Star")) return std::nullopt;
        return star.Find("Star")->Require<engine::Image>().GetSprite()->name == "ui/star_large";
    });

    game.Tap("LevelWindow/UpgradeButton");
    game.WaitForScene();
    game.Wait(1);
    ExpectLitFirst(*Named("Tiles/BurgerPattyBakePlace").Find("Stars"), HasLitChild);
    game.Tap("Tiles/BurgerPattyBakePlace");
    game.Wait(0.5f);
    ExpectLitFirst(*Named("UpgradeMenu").Search("Item/Stars"), HasLitChild);
    game.Tap("UpgradeMenu/Close");
    game.Wait(0.5f);

    // The way on points the reading way, and comes first.
    const engine::Object& icon = Named("ContinueButton/Face/Icon");
    EXPECT_EQ(IsFlipped(icon), ReadsFromTheRight());
    EXPECT_LT(Along(icon), Along(Named("ContinueButton/Face/Label")));
}

TEST_P(ReadingDirection, ASwitchThatIsOnHasItsKnobAtTheReadingEnd) {
    dev::BootOnMap(game, {.level = 4});
    game.Tap("SettingsButton");
    game.Wait(0.5f);
    for (const char* name : {"SoundSwitch", "MusicSwitch"}) {
        const engine::Object& toggle = Named(name);
        ASSERT_EQ(toggle.Require<engine::Image>().GetSprite()->name, "ui/toggle_on") << name;
        // The picture has its knob on the right.
        EXPECT_EQ(IsFlipped(toggle), ReadsFromTheRight()) << name;
    }
}

TEST_P(ReadingDirection, PizzaRidersSetOutBesideTheirNamesWhereTheRewardBarStartsToFill) {
    dev::BootOnMap(game, {.level = 40}, {"pizza_delivery"});
    game.Tap("PizzaDeliveryStart/Close");
    game.Tap("PizzaDeliveryButton");
    game.Wait(2);

    // The reward bar follows the reading direction, and so fills from its start.
    engine::Object& screen = Named("PizzaDeliveryScreen");
    EXPECT_EQ(screen.Search("Track/Fill")->IsMirrored(), ReadsFromTheRight());
    int lanes = 0;
    for (const auto& lane : screen.Search("Lanes")->Children()) {
        if (!lane->IsActive()) continue;
        ++lanes;
        engine::Object& rider = *lane->Find("Road/Way/Rider");
        const float road = Along(*lane->Find("Road"));
        EXPECT_LT(Along(*lane->Find("Name")), road);
        if (lane->Find("You")->IsActiveSelf())
            EXPECT_LT(Along(rider), road - 400) << "the player has no pizzas yet, and is at the start of the road";
        // The scooter is drawn facing right.
        EXPECT_EQ(IsFlipped(*rider.Find("Ride")), ReadsFromTheRight());
    }
    EXPECT_GE(lanes, 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingDirection, testing::Values("English", "Persian"));

}  // namespace
