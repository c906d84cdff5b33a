// The input is a content file that has arrived as a download: read as a scene, and as a kitchen's blueprint with all
// that the game works out from one. Broken content must be refused with a `ContentError`; anything else is a finding.

#include "engine/data/content.hpp"
#include "fuzz/harness.hpp"

namespace {

template <class Use>
void Expect(Use use) {
    try {
        use();
    } catch (const engine::ContentError&) {
    }
}

}  // namespace

void Fuzz(const std::string& input) {
    static dev::GameDriver game;
    if (!game.IsRunning()) game.Open();
    try {
        engine::Node::Parse(input, "fuzz.yaml");
    } catch (const engine::ContentError&) {
        return;
    }

    const std::string name = "fuzz";
    engine::Content::AddFile("scenes/" + name, input);
    Expect([&] { engine::Scenes::Prepare(name); });
    engine::Content::AddFile("kitchens/" + name, input);
    for (const char* folder : {"assets/kitchens/", "templates/kitchens/"})
        Expect([&] { engine::Content::Find(folder + name); });
    Expect([&] { engine::Scenes::Prepare("kitchens/" + name); });

    if (!game.faults.empty()) Fail(game.faults.front());
}
