/*
 * Runs the registered tours once per language, each with a game driver of its own, and gathers the
 * pictures, overflowing texts and faults. A tour gets a callback that saves a picture and reads
 * the texts on screen at that moment. Totals build up in the command's fields over all walks, and
 * a closing JSON line and the result are made from them.
 */
#include "dev/gallery/gallery.hpp"

#include <set>

#include "dev/command.hpp"
#include "engine/text/localization.hpp"

namespace dev {
namespace {

class Gallery : public Command {
    std::vector<Option> Options() override {
        return {{"folder", &folder, "Where the pictures go, as <language>/<name>.png", true},
                {"--only", &only, "Only the tours whose names contain this"},
                {"--no-pictures", &skipsPictures, "Only looks for text that overflows"}};
    }

    bool Run(const CommonOptions& common) override {
        for (const std::string_view language : engine::Localization::languages) {
            if (!common.game.language.empty() && language != common.game.language) continue;
            // An empty filter is found in every name, so without `--only` all tours run.
            for (const GalleryTour* tour : GalleryTour::All())
                if (std::string_view(tour->name).find(only) != std::string_view::npos)
                    Walk(*tour, common.game, language);
        }
        for (auto& overflow : overflows) fmt::print("{}\n", overflow);
        fmt::print("{{\"shots\":{},\"overflows\":{},\"faults\":{}}}\n", shots, overflows.size(), faults);
        // No shots at all counts as failure, so a filter that matches nothing does not pass.
        return shots > 0 && overflows.empty() && faults == 0;
    }

    // The options come by value, so what is changed here does not carry over to the next walk.
    void Walk(const GalleryTour& tour, GameDriver::Options options, std::string_view language) {
        fmt::print(stderr, "{} in {}\n", tour.name, language);
        const auto pictures = std::filesystem::path(folder) / language;
        options.dataFolder.clear();
        options.language = language;
        GameDriver game(std::move(options));
        try {
            std::filesystem::create_directories(pictures);
            tour.walk(game, [&](const std::string& name) {
                if (!skipsPictures) game.SavePng(pictures / (name + ".png"));
                // A set keeps each line once, however many shots show the same overflow.
                for (auto& overflow : OverflowingTexts()) overflows.insert(overflow);
                ++shots;
            });
        } catch (const std::exception& error) {
            // A tour that throws ends there, but becomes a fault like the others, and the
            // remaining tours still run.
            game.faults.emplace_back(error.what());
        }
        // Equal faults print once but are all counted: three alike give one line and add 3.
        for (auto& fault : std::set(game.faults.begin(), game.faults.end())) fmt::print("{}: {}\n", tour.name, fault);
        faults += game.faults.size();
    }

    std::string folder, only;
    bool skipsPictures = false;
    std::size_t shots = 0, faults = 0;
    std::set<std::string> overflows;
};

const CommandRegistration<Gallery> registration("gallery", "Writes a picture of every screen in every language");

}  // namespace
}  // namespace dev
