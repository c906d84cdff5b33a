#include <fmt/core.h>

#include "atlas.hpp"
#include "cache.hpp"
#include "preview.hpp"
#include "recipes.hpp"
#include "score.hpp"

namespace baker {
namespace {

constexpr std::string_view usage = R"(Turns art and sound sources into what the game loads. The build runs it.

  kitchora-bake art SHEET.svg NAME.atlas [SHARED.svg]
  kitchora-bake sounds RECIPES.yaml NAME.bank
  kitchora-bake music SCORE.abc NAME.bank
  kitchora-bake preview SHEET.svg OUT.png [SHARED.svg]

NAME.atlas and NAME.bank are folders, and are replaced. SHARED.svg is by default the nearest shared.svg.
)";

fs::path NearestShared(const fs::path& sheet) {
    for (fs::path folder = fs::absolute(sheet); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::exists(folder / "shared.svg")) return folder / "shared.svg";
    }
    throw std::runtime_error("found no shared.svg beside or above " + sheet.string());
}

/// False if the arguments are no command.
bool RunCommand(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3 || arguments.size() > 4) return false;
    const std::string& command = arguments[0];
    const fs::path source = arguments[1], output = arguments[2];
    const auto findShared = [&] { return arguments.size() == 4 ? fs::path(arguments[3]) : NearestShared(source); };

    // Insisting on the extension keeps a slip of the hand from replacing some other folder.
    if (command == "art" && output.extension() == ".atlas") {
        const Sheet sheet = ReadSheet(source, findShared());
        BakeCached(sheet.inputs, output, [&](auto& folder) { BakeAtlas(sheet, folder); });
    } else if (command == "sounds" && output.extension() == ".bank") {
        BakeCached({source}, output, [&](auto& folder) { BakeSounds(source, folder); });
    } else if (command == "music" && output.extension() == ".bank") {
        BakeCached({source}, output, [&](auto& folder) { BakeMusic(source, folder); });
    } else if (command == "preview") {
        WritePreview(ReadSheet(source, findShared()), output);
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
    try {
        if (baker::RunCommand({argv + 1, argv + argc})) return 0;
        fmt::print(stderr, "{}", baker::usage);
        return 2;
    } catch (const baker::SourceError& error) {
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "kitchora-bake: {}\n", error.what());
    }
    return 1;
}
