/*
 * Shows a competitor's name in the rows of two events and checks that it touches the side of its
 * box from which the language is read. Both rows come from templates in one scene, and each
 * language is tried on both. The comparison uses the gaps between the letters and the box, so it
 * holds wherever a template places that box.
 */
#include "engine/text/text.hpp"
#include "events/framework/competitor_profile.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Localization;

class CompetitorRows : public SceneTest {
protected:
    // The language is shared state that outlives the fixture, so later tests would otherwise start
    // in Arabic.
    ~CompetitorRows() override { Localization::SetCurrentLanguage("English"); }
};

// A name starts where its language starts a line, wherever the row puts its box.
TEST_F(CompetitorRows, StartTheirNamesOnTheSideThatTheLanguageReadsFrom) {
    LoadScene(R"(
- {name: Park, template: water_park/row}
- {name: Race, template: pizza_delivery/lane}
)");
    const struct {
        const char* language;
        bool startsOnTheRight;
    } cases[] = {{"English", false}, {"Persian", true}, {"Arabic", true}};
    for (auto [language, startsOnTheRight] : cases) {
        Localization::SetCurrentLanguage(language);
        for (const char* row : {"Park", "Race"}) {
            Named<CompetitorBadge>(row).Show({.username = "Sara"});
            // The step lets the row settle before its text is measured.
            game.Step();
            const auto& name = Named<engine::Text>(std::string(row) + "/Name");
            const engine::Rect box = name.Owner().Area(), letters = name.TextArea();
            const float gapOnTheLeft = letters.min.x - box.min.x, gapOnTheRight = box.max.x - letters.max.x;
            // The smaller gap tells the side on which the name starts.
            EXPECT_EQ(gapOnTheRight < gapOnTheLeft, startsOnTheRight) << row << " in " << language;
            // That gap must also be nearly zero; a name that merely leans to the right side would
            // pass the check above.
            EXPECT_NEAR(std::min(gapOnTheLeft, gapOnTheRight), 0, 1) << row << " in " << language;
        }
    }
}

}  // namespace
