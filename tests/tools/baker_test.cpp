#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/application.hpp"
#include "engine/core/object.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/draw/texture.hpp"
#include "engine/sound/sound_clip.hpp"
#include "engine/ui/image.hpp"
#include "platform/desktop/data_folder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Atlases;
using engine::Vec2;

std::string Svg(std::string_view body, std::string_view rootAttributes = "") {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}</svg>", rootAttributes, body);
}

/// Runs the real baker in a folder that has its own cache, and that serves as a run's share folder.
class Baker : public testing::Test {
protected:
    Baker() { Write("shared.svg", Svg("<defs><rect id='square' width='20' height='20'/></defs>")); }

    fs::path At(std::string_view name) const { return folder.Path() / name; }
    void Write(std::string_view name, std::string_view text) const { std::ofstream(At(name)) << text; }
    std::string Read(std::string_view name) const {
        return (std::ostringstream() << std::ifstream(At(name)).rdbuf()).str();
    }

    /// Answers with the baker's complaint, or nothing when it succeeded.
    std::string Bake(const std::string& name, std::string_view source) const {
        Write(name, source);
        const fs::path file = name, program = fs::canonical("/proc/self/exe").parent_path() / "kitchora-bake";
        const std::string kind = name.ends_with(".svg") ? "art" : name.ends_with(".abc") ? "music" : "sounds";
        const std::string command = fmt::format(
            "cd '{0}' && XDG_CACHE_HOME='{0}/cache' '{1}' {2} {3} baked/{2}/{4}.{5} 2>log", folder.Path().string(),
            program.string(), kind, name, file.stem().string(), kind == "art" ? "atlas" : "bank");
        return std::system(command.c_str()) == 0 ? "" : "failed: " + Read("log");
    }

    engine::Application::Options RunOptions() const {
        engine::Application::Options options;
        options.shareFolder = folder.Path();
        return options;
    }

    platform::TemporaryFolder folder;
};

TEST_F(Baker, NamesTheFileAndLineOfEachFault) {
    struct {
        std::string file, source, place, words;
    } cases[] = {
        {"a.svg", Svg("<g id='a'>\n<path></g>"), "a.svg:3:", "mismatch"},
        {"a.svg", Svg("\n<g id='square'/>"), "a.svg:3:", "already used at shared.svg:2"},
        {"a.svg", Svg("<g id='a'>\n<use href='#nothing'/></g>"), "a.svg:3:", "unknown id 'nothing'"},
        {"a.svg", Svg("<g id='a' fill='url(#mauve)'/>"), "a.svg:2:", "unknown id 'mauve'"},
        {"a.svg", Svg("<g id='BigBun'/>"), "a.svg:2:", "snake_case"},
        {"a.svg", Svg("<g id='a' data-box='0 0 10'/>"), "a.svg:2:", "x y width height"},
        {"a.svg", Svg("<g id='a' data-box='0 0 10 10' data-slice='6 0 6 0'/>"), "a.svg:2:", "does not fit"},
        {"a.svg", Svg("<g id='a' data-box='0 0 9000 10'/>"), "a.svg:2:", "data-scale"},
        {"a.svg", Svg("<g id='a'/>"), "a.svg:2:", "draws nothing"},
        {"a.svg", Svg("", "data-uses='nothing'"), "a.svg:1:", "unknown sheet"},
        {"a.yaml", "sounds:\n  a: {layers: [}", "a.yaml:2:", "expected"},
        {"a.yaml", "sounds:\n  a:\n    levle: -3", "a.yaml:3:", "unknown field 'levle'"},
        {"a.yaml", "sounds:\n  a:\n    layers:\n      - sox: synth sine 440", "a.yaml:4:", "synth SECONDS"},
        {"a.yaml", "sounds:\n  a:\n    layers:\n      - sox: synth 1 sine 440 fade q x", "a.yaml:4:", "sox failed"},
        {"a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|\n", "a.abc:6:", "Bar"},
    };
    for (const auto& [file, source, place, words] : cases) {
        const std::string complaint = Bake(file, source);
        EXPECT_TRUE(complaint.starts_with("failed: " + place) && complaint.find(words) != complaint.npos)
            << source << "\n"
            << complaint;
    }
    EXPECT_FALSE(fs::exists(At("baked")));
}

TEST_F(Baker, SpritesKeepTheirPivotsSlicesAndShapes) {
    ASSERT_EQ(Bake("a.svg", Svg(R"(
        <g id='ell' opacity='.5'><path d='M-30-80h20v60h40v20h-60z'/></g>
        <g id='panel' data-box='-50 -20 100 60' data-slice='1 2 3 4' data-scale='0.5'><use href='#square'/></g>)")),
              "");
    const engine::Application run(RunOptions());

    const engine::Sprite ell = Atlases::Find("a/ell"), panel = Atlases::Find("a/panel");
    EXPECT_EQ(ell->box, (engine::Rect{{-30, 0}, {30, 80}}));
    EXPECT_NEAR(Atlases::AlphaAt(ell, {0.1f, 0.9f}), 0.5f, 0.01f);
    EXPECT_NEAR(Atlases::AlphaAt(ell, {0.9f, 0.1f}), 0.5f, 0.01f);
    EXPECT_EQ(Atlases::AlphaAt(ell, {0.9f, 0.9f}), 0);

    EXPECT_EQ(panel->box, (engine::Rect{{-50, -40}, {50, 20}}));
    EXPECT_NEAR(panel->uv.Size().x * float(panel->texture->width), 50, 0.01f);
    EXPECT_EQ(panel->slices.Inside(panel->box), (engine::Rect{{-49, -36}, {47, 18}}));
    EXPECT_FALSE(Atlases::Find("a/square"));
    EXPECT_FALSE(Atlases::Find("b/ell"));
}

TEST_F(Baker, SpritesShowRightAtAnySizeWhileTheirPagesFillUpAndStartAfresh) {
    constexpr int count = 24;  // of which a page holds two
    std::string sprites = "<g id='wide'><rect width='3001' height='21' fill='#00f'/></g>";
    for (int i = 0; i < count; ++i)
        sprites += fmt::format("<g id='s{}'><rect width='901' height='555' fill='rgb({},0,0)'/></g>", i, i * 10);
    ASSERT_EQ(Bake("a.svg", Svg(sprites)), "");
    engine::Application run(RunOptions());
    run.Resize({192, 108});
    const auto addImage = [](float x) -> engine::Image& {
        engine::Object& object = engine::Object::Create("Picture");
        object.SetSize({900, 1080});
        object.SetLocalPosition({x, 0});
        return object.AddComponent<engine::Image>();
    };
    engine::Image &changing = addImage(-480), &lasting = addImage(480);
    lasting.SetSprite(Atlases::Find("a/s7"));

    engine::Renderer renderer;
    const auto colourAt = [&](int x) {
        const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
        const std::size_t at = (54 * 192 + x) * 4;
        return std::array<int, 3>{pixels[at], pixels[at + 1], pixels[at + 2]};
    };
    for (int i = 0; i < count; ++i) {
        changing.SetSprite(Atlases::Find(fmt::format("a/s{}", i)));
        renderer.Draw(run);
        EXPECT_EQ(colourAt(48), (std::array{i * 10, 0, 0}));
        EXPECT_EQ(colourAt(144), (std::array{70, 0, 0})) << i;
        ASSERT_LE(renderer.Textures().Count(), 5u);
    }
    changing.SetSprite(Atlases::Find("a/wide"));
    changing.Owner().SetSize({30000, 1080});
    renderer.Draw(run);
    EXPECT_EQ(colourAt(48), (std::array{0, 0, 255}));
}

// Making a page takes a software renderer longer than a frame, and so does uploading a screenful of pictures again.
TEST_F(Baker, PagesAreMadeWithTheSceneAndRoomIsMadeWithoutMovingWhatIsShown) {
    std::string sprites;
    for (int i = 0; i < 16; ++i)
        sprites += fmt::format("<g id='s{}'><rect width='1201' height='1001' fill='rgb({},0,0)'/></g>", i, i * 10);
    ASSERT_EQ(Bake("a.svg", Svg(sprites)), "");  // two to a page
    engine::Application run(RunOptions());
    const auto addImage = [](std::string_view sprite) -> engine::Image& {
        auto& image = engine::Object::Create("Picture").AddComponent<engine::Image>();
        image.SetSprite(Atlases::Find(sprite));
        return image;
    };
    addImage("a/s0");
    engine::Image& changing = addImage("a/s1");
    const engine::Texture& shown = *Atlases::Find("a/s0")->texture;

    engine::Renderer renderer;
    renderer.Draw(run);
    const engine::Texture::Place place = shown.Locate();
    const unsigned revision = place.texture->revision;
    EXPECT_EQ(renderer.Textures().Count(), 5u);
    for (int i = 2; i < 16; ++i) {
        changing.SetSprite(Atlases::Find(fmt::format("a/s{}", i)));
        renderer.Draw(run);
        ASSERT_EQ(renderer.Textures().Count(), 5u) << i;
        EXPECT_EQ(shown.Locate().texture, place.texture) << i;
        EXPECT_EQ(place.texture->revision, revision) << i;
    }
}

TEST_F(Baker, StretchedSpritesShowNeitherSeamsNorDarkFringes) {
    ASSERT_EQ(Bake("a.svg", Svg(R"(<g id='tile'><rect width='4' height='4' fill='#f00'/></g>
        <g id='dot' data-box='-4 -4 8 8'><circle r='2.5' fill='#f00'/></g>
        <g id='neighbour'><rect width='4' height='4' fill='#0f0'/></g>)")),
              "");
    const engine::Application run(RunOptions());
    constexpr glm::ivec2 size(128, 64);
    engine::DrawList list;
    list.Reset(size);
    for (auto [name, left] : {std::pair{"a/tile", 0.0f}, {"a/tile", 64.0f}, {"a/dot", 32.0f}}) {
        const engine::Sprite sprite = Atlases::Find(name);
        const engine::Rect area{{left, 0}, {left + 64, 64}};
        std::vector<engine::Vertex> quad;
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            quad.push_back({area.At(corner), {255, 255, 255, 255}, sprite->uv.At(corner)});
        list.Add(sprite->texture, quad, area);
    }

    engine::Renderer renderer;
    renderer.Draw(list, size);
    const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        ASSERT_TRUE(pixels[i] >= 252 && pixels[i + 1] <= 3) << "x " << i / 4 % size.x << ", y " << i / 4 / size.x;
}

TEST_F(Baker, CopiesFromItsCacheUntilAnyInputChanges) {
    const std::string sheet = Svg("<g id='a'><use href='#part'/></g>", "data-uses='parts'");
    Write("parts.svg", Svg("<rect id='part' width='10' height='10'/>"));
    ASSERT_EQ(Bake("a.svg", sheet), "");
    std::ofstream(fs::directory_iterator(At("cache/kitchora-bake"))->path() / "index.txt") << "from the cache";
    ASSERT_EQ(Bake("a.svg", sheet), "");
    EXPECT_EQ(Read("baked/art/a.atlas/index.txt"), "from the cache");

    Write("parts.svg", Svg("<rect id='part' width='30' height='10'/>"));
    ASSERT_EQ(Bake("a.svg", sheet), "");
    const engine::Application run(RunOptions());
    EXPECT_EQ(Atlases::Find("a/a")->box.Size(), Vec2(30, 10));
}

TEST_F(Baker, SoundsAndLoopsAreAsLongAsTheyAreWritten) {
    ASSERT_EQ(Bake("a.yaml", R"(sounds:
  twice: {layers: {sox: synth 0.5 sine 440, at: [0, 1]}}
  hum: {layers: {sox: synth 1.25 sine 100}, loop: true})"),
              "");
    // Two bars of four at 100 a minute, played twice, and ending in a rest.
    ASSERT_EQ(Bake("tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\n|:CDEF|G2z2:|\n"), "");
    const engine::Application run(RunOptions());
    EXPECT_NEAR(engine::SoundClip::Find("a/twice").Length(), 1.5, 0.002);
    EXPECT_NEAR(engine::SoundClip::Find("a/hum").Length(), 1, 0.002);
    EXPECT_NEAR(engine::SoundClip::Find("music/tune").Length(), 9.6, 0.002);
}

}  // namespace
