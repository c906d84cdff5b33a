/*
 * Runs a Campaign up to the level asked for and reports how it went. Progress goes to standard
 * error during play, by way of the campaign's `acted` signal; the results go to standard output,
 * with the JSON object last. A campaign that ends in an exception still has its record printed,
 * but makes the command give false.
 */
#include "dev/campaign/campaign.hpp"
#include "dev/command.hpp"

namespace dev {
namespace {

constexpr int levelsPerProgressLine = 20;

class CampaignCommand : public Command, public engine::Trackable {
    std::vector<Option> Options() override {
        return {{"--to", &lastLevel, "The last level to win; by default the game's last"},
                {"--player", &player, "skilled or casual"},
                {"--verbose", &isVerbose, "Lists every tap outside the levels"},
                {"--picture", &pictureFile, "A PNG file for the screen at which it ends"}};
    }

    bool Run(const CommonOptions& common) override {
        if (lastLevel < 1 || lastLevel > Campaign::lastLevel)
            throw std::runtime_error(fmt::format("--to takes a level from 1 to {}", Campaign::lastLevel));
        GameDriver game(common.game);
        Campaign campaign(game, SkillNamed(player));
        const Campaign::Record& record = campaign.record;
        // The record is held by reference, so the handler sees the counts as they stand at each
        // action.
        campaign.acted.Add(this, [&](const std::string& action) { ShowProgress(record, action); });

        bool hasArrived = true;
        try {
            campaign.PlayTo(lastLevel);
        } catch (const std::exception& error) {
            for (auto& fault : game.faults) fmt::print("{}\n", fault);
            fmt::print("{}\n", error.what());
            hasArrived = false;
        }
        // Has to come before Quit, while there is a screen to save. A game that has already quit
        // by itself leaves no picture.
        if (!pictureFile.empty() && game.IsRunning()) game.SavePng(pictureFile);
        game.Quit();

        if (!record.shortOfCoins.empty()) fmt::print("short of upgrades at {}\n", fmt::join(record.shortOfCoins, ", "));
        fmt::print(R"({{"levelReached":{},"played":{},"lost":{},"upgrades":{},"shortOfCoins":{},"energyWaits":{}}})"
                   "\n",
                   record.levelReached, record.played, record.lost, record.upgrades, record.shortOfCoins.size(),
                   record.energyWaits);
        // Arriving is not enough: a single stage begun short of upgrades makes the command give
        // false.
        return hasArrived && record.shortOfCoins.empty();
    }

    void ShowProgress(const Campaign::Record& record, const std::string& action) {
        if (isVerbose) fmt::print(stderr, "  {}\n", action);
        // The next line is due 20 levels after the one last shown, not at round numbers: after a
        // line at level 21, it comes at 41 or later.
        if (record.levelReached < shownLevel + levelsPerProgressLine) return;
        shownLevel = record.levelReached;
        fmt::print(stderr, "level {} of {}: {} played, {} lost\n", shownLevel, lastLevel, record.played, record.lost);
    }

    int lastLevel = Campaign::lastLevel, shownLevel = 0;
    std::string player = "skilled", pictureFile;
    bool isVerbose = false;
};

const CommandRegistration<CampaignCommand> registration("campaign",
                                                        "Plays the game from its first launch, by taps alone");

}  // namespace
}  // namespace dev
