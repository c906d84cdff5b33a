#include <fstream>

#include "fuzz/harness.hpp"
#include "platform/preferences.hpp"

void Fuzz(const std::string& input) {
    ShortPlay play(input);
    std::ofstream(play.game.DataFolder() / platform::Preferences::fileName) << input;
    play.game.Open();
    // A file that has been set aside leaves no preferences, which is the same play every time.
    if (platform::Files().Exists(platform::Preferences::fileName)) play.Run();
}
