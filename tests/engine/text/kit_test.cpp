/*
 * Runs the kit's demo scene as a player would, with taps, drags and typing, and checks what is
 * shown, what can be tapped and what a text field keeps. Both tests start from the freshly loaded
 * scene after two steps.
 */
#include "engine/core/screen.hpp"
#include "engine/text/text_entry.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

class Kit : public SceneTest {
protected:
    Kit() {
        Scenes::Load("kit_demo");
        game.Step(2);
    }
};

TEST_F(Kit, AnswersTapsAndDragsAndFitsInEveryLanguage) {
    game.Tap("Play");
    EXPECT_TRUE(game.ShowsText("Well done!"));

    EXPECT_FALSE(game.CanTap("Row5/Choice"));
    // Dragging the third row up to the first one's place scrolls the list by two rows, which
    // brings the fifth into reach and takes the first out of it.
    game.Drag(Screen::ToPixels(Named("Row3").WorldPosition()), Screen::ToPixels(Named("Row1").WorldPosition()));
    EXPECT_FALSE(game.CanTap("Row1/Choice"));
    EXPECT_TRUE(game.CanTap("Row5/Choice"));

    for (const std::string_view language : Localization::languages) {
        Localization::SetCurrentLanguage(language);
        // A step lets the texts take up the new language before they are measured.
        game.Step();
        for (const Text* text : FindAll<Text>()) EXPECT_FALSE(text->Overflows()) << text->ShownText();
    }

    game.Tap("Close");
    EXPECT_FALSE(game.IsActive("Panel"));
}

TEST_F(Kit, TextFieldEditsWholeCharactersUpToItsLimit) {
    TextEntry& entry = Named<TextEntry>("Name");
    std::vector<std::string> ended;
    // The list also counts the edits: a single entry at the end shows that the event came once,
    // with the final value.
    entry.onEndEdit.Add(this, [&](const std::string& value) { ended.push_back(value); });

    game.Type("ignored");
    game.Tap("Name");
    // The last letter carries a vowel mark, and one backspace takes both away. The leading space
    // does not reach the value either.
    game.Type(" سارَ");
    Input::PressKey(Input::Key::backspace);
    // Of these nine characters five are kept, which makes seven with the two letters before them.
    game.Type("م12345678");
    game.Tap("Home");
    // Tapping elsewhere has ended the edit, so this must not reach the field.
    game.Type("ignored");
    EXPECT_THAT(ended, testing::ElementsAre("سام1234"));
    EXPECT_EQ(entry.Value(), "سام1234");
}

}  // namespace
}  // namespace engine
