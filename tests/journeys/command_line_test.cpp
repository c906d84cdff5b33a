/*
 * Runs the command line programs and judges them by exit status, output and files left behind.
 * Their paths start with ./, so the working directory must hold them.
 */
#include "support/game_test.hpp"
#include "support/program.hpp"

namespace {

using testing::HasSubstr;

TEST(CommandLine, ABadOptionOrSettingsFileGivesOneLineAndTouchesNothing) {
    const platform::TemporaryFolder folder;
    const auto settings = folder.Path() / "settings.json", data = folder.Path() / "data";
    // The closing brace is left out to make the JSON invalid. The unnamed stream closes at the end
    // of the statement, so the file is complete before a program reads it.
    std::ofstream(settings) << "{\"paymentHost\": 7";
    for (const std::string program : {"kitchora", "kitchora-dev drive"})
        for (const std::string& bad :
             {std::string("--bogus"), std::string("--size wide"), "--settings " + settings.string()}) {
            const auto [status, output] =
                Program(fmt::format("./{} --data-dir {} {}", program, data.string(), bad)).Finish();
            EXPECT_GT(status, 0) << program << ' ' << bad;
            EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
            // The test never creates this folder itself, so finding it would mean a program made
            // it despite the bad input.
            EXPECT_FALSE(std::filesystem::exists(data));
        }
}

TEST(CommandLine, CheckNamesFileAndLineOfBrokenContent) {
    const platform::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "scenes");
    // The picture name sits on the second line, hence the 2 expected in the output.
    std::ofstream(folder.Path() / "scenes/broken.yaml") << "- name: A\n  Image: ui/no_such_picture\n";
    const auto [status, output] = Program("./kitchora-dev check --content " + folder.Path().string()).Finish();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("scenes/broken.yaml:2"));
}

}  // namespace
