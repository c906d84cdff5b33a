#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dev/driver/game_driver.hpp"

namespace dev {

/// Takes a picture under that name, and notes any text that overflows.
using Shoot = std::function<void(const std::string& name)>;

/// A walk through some screens for `kitchora-dev gallery`, which runs it once in each language. It gets a driver on
/// an empty data folder, not yet booted. Declare it at namespace scope:
/// `const GalleryTour tour("settings", [](GameDriver& game, const Shoot& shoot) { ... });`
struct GalleryTour {
    using Walk = void (*)(GameDriver& game, const Shoot& shoot);
    GalleryTour(const char* name, Walk walk) : name(name), walk(walk) { All().push_back(this); }

    static std::vector<const GalleryTour*>& All() {
        static std::vector<const GalleryTour*> tours;
        return tours;
    }

    const char* name;
    Walk walk;
};

}  // namespace dev
