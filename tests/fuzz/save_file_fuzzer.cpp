/*
 * Checks that a save which the model can read stays the same when written and read once more, then
 * plays on it.
 */
#include <fstream>

#include "engine/data/json.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/save/save_file_model.hpp"
#include "fuzz/harness.hpp"

void Fuzz(const std::string& input) {
    std::string saved;
    try {
        saved = FileBasedPrefsSaveFileModel::FromJson(input).ToJson();
    } catch (const engine::JsonError&) {
        return;  // the game would play on the mirror
    }
    if (FileBasedPrefsSaveFileModel::FromJson(saved).ToJson() != saved) Fail("a save does not read back as written");

    ShortPlay play(input);
    // The play gets the input as it came, not the model's rewriting of it.
    std::ofstream(play.game.DataFolder() / FileBasedPrefs::SaveFileName) << input;
    play.Run();
}
