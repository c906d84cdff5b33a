/*
 * Sets up a game for a test, finds objects and files in it, and fails the test on exceptions left
 * behind.
 */
#include "support/game_test.hpp"

#include <fstream>
#include <sstream>

#include "engine/data/content.hpp"

GameTest::GameTest() {
    game.options.extraContent = "test_content";
    // Whatever zone the machine is in, the game starts in English unless a test says otherwise.
    game.options.timeZone = platform::TimeZoneNames{"UTC", "UTC"};
}

GameTest::~GameTest() {
    // Killed first, so that faults raised while shutting down are counted as well.
    game.Kill();
    EXPECT_THAT(game.faults, testing::IsEmpty());
}

std::string GameTest::ReadDataFile(std::string_view name) {
    std::ostringstream text;
    text << std::ifstream(game.DataFolder() / name).rdbuf();
    return text.str();
}

engine::Object& GameTest::Named(std::string_view path) {
    // The current scene wins over the kept objects when both have a match.
    for (engine::Object* root : {&engine::Scenes::Current(), &engine::Scenes::Kept()})
        if (engine::Object* found = root->Search(path)) return *found;
    throw std::runtime_error(fmt::format("the scene has no '{}'", path));
}

void SceneTest::LoadScene(std::string_view yaml) {
    engine::Content::AddFile("scenes/test", yaml);
    engine::Scenes::Load("test");
    game.Step();
}
