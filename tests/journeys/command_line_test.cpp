#include <cstdio>

#include "support/game_test.hpp"

namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
};

/// Runs one of the programs that are built beside the tests.
Outcome RunProgram(const std::string& commandLine) {
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::FILE* pipe = popen(fmt::format("cd '{}' && ./{} 2>&1", folder.string(), commandLine).c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += char(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, ABadOptionOrSettingsFileGivesOneLineAndTouchesNothing) {
    const platform::TemporaryFolder folder;
    const auto settings = folder.Path() / "settings.json", data = folder.Path() / "data";
    std::ofstream(settings) << "{\"paymentHost\": 7";
    for (const std::string program : {"kitchora", "kitchora-dev drive"})
        for (const std::string& bad :
             {std::string("--bogus"), std::string("--size wide"), "--settings " + settings.string()}) {
            const auto [status, output] = RunProgram(fmt::format("{} --data-dir {} {}", program, data.string(), bad));
            EXPECT_GT(status, 0) << program << ' ' << bad;
            EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
            EXPECT_FALSE(std::filesystem::exists(data));
        }
}

TEST(CommandLine, CheckNamesFileAndLineOfBrokenContent) {
    const platform::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "scenes");
    std::ofstream(folder.Path() / "scenes/broken.yaml") << "- name: A\n  Image: ui/no_such_picture\n";
    const auto [status, output] = RunProgram("kitchora-dev check --content " + folder.Path().string());
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("scenes/broken.yaml:2"));
}

}  // namespace
