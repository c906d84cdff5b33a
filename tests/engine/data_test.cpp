/*
 * Loads recipes, templates and scenes from text added on the spot, then checks what is built,
 * shared, freed or refused. The types declared first describe their fields to a Schema, and for
 * Menu and Portion the same description serves both YAML content and JSON records. Tests put text
 * in place with Content::AddFile and load it by path; adding under a path again replaces what was
 * there. Broken input has to end in a ContentError or JsonError, and large input is timed to see
 * that its cost grows in step with its size.
 */
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <functional>

#include "engine/data/content.hpp"
#include "engine/data/content_limits.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/json.hpp"
#include "engine/data/json_reader.hpp"
#include "engine/ui/button.hpp"
#include "platform/desktop/data_folder.hpp"
#include "probe.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Content spells these by name, while the JSON tests read and write the number, so high is 1
// there.
enum class Heat { off = -1, low, high };

// The order of the fields counts: content may write a portion as a list, [2, 0.5], or as a lone
// value, 7, which goes to count and leaves weight at 0.1.
struct Portion {
    int count = 1;
    float weight = 0.1f;
    void Describe(Schema& schema) {
        schema.Field("count", count);
        schema.Field("weight", weight);
    }
    bool operator==(const Portion&) const = default;
};

struct Menu {
    std::string title = "Lunch";
    Heat heat = Heat::low;
    Portion side;
    // Three by default, so a list that was replaced by a shorter one can be told from one that was
    // merged item by item.
    std::vector<Portion> mains{{}, {}, {}};
    void Describe(Schema& schema) {
        schema.Field("title", title);
        schema.Field("heat", heat);
        schema.Field("side", side);
        schema.Field("mains", mains);
    }
};

struct Edible {
    virtual ~Edible() = default;
};

}  // namespace

struct TestRecipe : DataAsset, Edible {
    void Describe(Schema& schema) override {
        schema.Field("menu", menu);
        schema.Field("next", next);
        schema.Action("Cook", &TestRecipe::Cook);
    }
    // Copies the title of next once, so a later look at nextTitle shows whether next had been
    // filled in by the time this ran.
    void OnCreate() override { nextTitle = next ? next->menu.title : ""; }
    void Cook(int times) { cooked += times; }

    Menu menu;
    Asset<TestRecipe> next;
    std::string nextTitle;
    int cooked = 0;
};

struct TestCook : Component {
    void Describe(Schema& schema) override {
        // Described first, so a lone value such as `TestCook: test/hot` goes to dish.
        schema.Required("dish", dish);
        schema.Field("plate", plate);
        schema.Field("onServed", onServed);
    }

    Ref<Edible> dish;
    Template<Probe> plate;
    // An action written without an argument gets the int passed to Invoke; one written with its
    // own, like Cook(5), keeps that.
    ActionList<int> onServed;
};

namespace {

const Registration<TestRecipe, TestCook> registration;

using Data = SceneTest;

TEST_F(Data, TemplatesNestAndTakeParametersOverridesAndChildren) {
    Content::AddFile("templates/test", R"yaml(
lamp: {params: {note: plain, at: ~}, at: $at, scale: 2, Probe: {friend: ., onCreate: "Note(${note})"}}
room:
  params: {note: ~}
  children:
    - {name: Lamp, template: lamp, with: {note: $note, at: [5, 6]}, Probe: {friend: Guest1}}
    - {name: Floor, slot: true})yaml");
    // bright travels from here through room's note into the lamp's own note. The overrides go on
    // top of what the templates say, so scale 3 beats 2. The guests drop the template's Probe and
    // get a fresh, disabled one, without friend or onCreate.
    LoadScene(R"(
- name: Room
  template: test/room
  with: {note: bright}
  overrides: {Lamp: {scale: 3, Probe: {onActivate: Note(on)}}}
  children: [{repeat: 2, name: "Guest${index}", template: test/lamp, remove: Probe, Probe: {enabled: false}}])");

    // A disabled probe still notes its creation but nothing after it, so each guest has one line.
    EXPECT_THAT(ProbeLog::Take(), ElementsAre("Lamp.create", "Lamp.bright", "Lamp.activate", "Lamp.on", "Guest0.create",
                                              "Guest1.create", "Lamp.first"));
    EXPECT_EQ(Named("Lamp").Position(), Vec2(5, 6));
    EXPECT_EQ(Named("Lamp").Scale(), Vec2(3));
    // The room's template names Guest1, which the scene supplies: the scene's children go into the
    // slot at Floor, and the name is looked up once they are there.
    EXPECT_EQ(Named<Probe>("Lamp").other->Owner().Path(), "Room/Floor/Guest1");
}

TEST_F(Data, AssetsAreSharedMayFormCyclesAndAreFoundByInterface) {
    Content::AddFile("assets/test", R"(
soup: {TestRecipe: {next: stew, menu: {heat: off, mains: [[2, 0.5], 7]}}}
stew: {TestRecipe: {next: soup, menu: {title: Dinner}}})");
    LoadScene("- {name: Cook, TestCook: {dish: test/soup, onServed: [test/soup.Cook, test/stew.Cook(5)]}}");

    auto& soup = Assets::Load<TestRecipe>("test/soup");
    EXPECT_EQ(Named<TestCook>("Cook").dish.Get(), &soup);
    EXPECT_EQ(soup.Name(), "soup");
    EXPECT_EQ(soup.menu.heat, Heat::off);
    EXPECT_THAT(soup.menu.mains, ElementsAre(Portion{2, 0.5f}, Portion{7, 0.1f}));
    // soup's nextTitle is Dinner, so stew was filled in before soup's OnCreate ran, although the
    // two point at each other. stew's is Lunch, the default that soup leaves alone.
    EXPECT_EQ(soup.nextTitle + soup.next->nextTitle, "DinnerLunch");

    Named<TestCook>("Cook").onServed.Invoke(3);
    EXPECT_EQ(soup.cooked, 3);
    EXPECT_EQ(soup.next->cooked, 5);
}

TEST_F(Data, AHeldAssetGoesWithItsLastHoldUnlessSomethingElseHasLoadedIt) {
    Content::AddFile("assets/test", R"(
soup: {TestRecipe: {next: stew}}
stew: {TestRecipe: {menu: {title: Dinner}}}
pie: {TestRecipe: {next: soup}})");

    auto first = Assets::Hold<TestRecipe>("test/soup");
    auto second = Assets::Hold<TestRecipe>("test/soup");
    // A Ref watches an asset without keeping it, so it turns false once the asset is freed.
    const Ref<TestRecipe> soup = first.Result(), stew = soup->next;
    EXPECT_EQ(&second.Result(), soup.Get());
    first.Release();
    // Releasing the same hold twice gives back one hold, not two; otherwise soup would be gone
    // here although second still has it.
    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(soup) << "a second hold keeps it";
    second.Release();
    EXPECT_FALSE(soup);
    EXPECT_FALSE(stew) << "what came in with it goes with it";

    auto again = Assets::Hold<TestRecipe>("test/soup");
    EXPECT_EQ(again.Result().next->menu.title, "Dinner") << "a new hold loads it anew";
    const Ref<TestRecipe> loadedAgain = again.Result();
    // pie is loaded plainly and points to soup, so soup is now also reached by a load that has no
    // hold to give back.
    EXPECT_EQ(Assets::Load<TestRecipe>("test/pie").next.Get(), loadedAgain.Get());
    again.Release();
    EXPECT_TRUE(loadedAgain) << "what a plain load has reached stays for the run";
    EXPECT_TRUE(loadedAgain->next);
}

TEST_F(Data, ALoadThatFailsLeavesNothingHalfMadeAndAnAttemptTakesBackAllItLoaded) {
    Content::AddFile("assets/test", R"(
soup: {TestRecipe: {next: stew}}
stew: {TestRecipe: {menu: {title: Dinner}, noSuchField: 1}}
pie: {TestRecipe: {menu: {title: Pie}}})");
    // stew breaks while soup is being loaded, so neither may be kept: the mended soup must be read
    // afresh further down.
    EXPECT_THROW(Assets::Load<TestRecipe>("test/soup"), ContentError);
    EXPECT_THROW(Assets::Attempt([] {
                     // pie loads well, but the scene after it fails inside the same attempt, so
                     // pie is taken back as well. Had it stayed, the last line would find Pie
                     // instead of Tart.
                     Assets::Load<TestRecipe>("test/pie");
                     Content::AddFile("scenes/test", "- {name: Cook, TestCook: {dish: test/nothing}}");
                     Scenes::Prepare("test");
                 }),
                 ContentError);

    // Mended, as when what broke them has been taken away: each is read anew, and finished.
    Content::AddFile("assets/test", R"(
soup: {TestRecipe: {next: stew}}
stew: {TestRecipe: {menu: {title: Supper}}}
pie: {TestRecipe: {menu: {title: Tart}}})");
    EXPECT_EQ(Assets::Load<TestRecipe>("test/soup").nextTitle, "Supper");
    EXPECT_EQ(Assets::Load<TestRecipe>("test/pie").menu.title, "Tart");
}

TEST_F(Data, ACopyPointsAtItsOwnPartsAndAtTheSameOutsiders) {
    LoadScene(R"(
- {name: Outside, Probe: }
- name: Original
  active: false
  Probe: {friend: Inner, onActivate: Inner.Note(hello)}
  children: [{name: Inner, Probe: Outside}])");
    Probe& copy = Instantiate(Named<Probe>("Original"));
    // Renamed because the log goes by name, and both inner objects are called Inner.
    copy.Owner().Child(0).SetName("CopiedInner");
    EXPECT_EQ(&copy.other->Owner(), &copy.Owner().Child(0));
    EXPECT_EQ(copy.other->other, &Named<Probe>("Outside"));

    // Original is inactive and so is its copy, so onActivate first runs here, on the copy's own
    // Inner.
    copy.Owner().SetActive(true);
    EXPECT_THAT(ProbeLog::Take(), testing::Contains("CopiedInner.hello"));
}

TEST_F(Data, BrokenContentNamesFileLineAndWhatWasExpected) {
    Content::AddFile("assets/test", "soup: TestRecipe\nhot: {TestRecipe: {menu: {heat: scalding}}}");
    Content::AddFile("templates/test", "loop: {children: [{template: loop}]}");
    const std::pair<std::string, std::string> cases[] = {
        {"{Prob: }", "scenes/test.yaml:2: unknown type 'Prob'"},
        {"{Probe: {fiend: A}}", "scenes/test.yaml:2: unknown field 'fiend'"},
        {"{at: [1, up]}", "scenes/test.yaml:2: expected a number, found 'up'"},
        {"{Probe: Nobody}", "scenes/test.yaml:2: no object 'Nobody'"},
        {"{Probe: A}", "scenes/test.yaml:2: expected a Probe"},
        {"{Probe: {onFrame: A.Dance}}", "scenes/test.yaml:2: unknown action 'A.Dance'"},
        {"{Probe: {onFrame: A.SetActive}}", "scenes/test.yaml:2: 'SetActive' needs an argument"},
        {"{TestCook: }", "scenes/test.yaml:2: 'dish' is required"},
        {"{TestCook: test/nothing}", "scenes/test.yaml:2: unknown asset 'test/nothing'"},
        {"{TestCook: test/hot}", "assets/test.yaml:2: expected one of off, low, high, found 'scalding'"},
        {"{Image: ui/nothing}", "scenes/test.yaml:2: "},
        {"{Text: UI/NoSuchTerm}", "scenes/test.yaml:2: "},
        {"{AudioSource: ui/nothing}", "scenes/test.yaml:2: "},
        {"{template: test/loop}", "templates/test.yaml:1: a template contains itself"},
        {"{template: test/loop, with: {size: 1}}", "scenes/test.yaml:2: the template has no parameter 'size'"},
        {"{name: A, name: B}", "scenes/test.yaml:2: 'name' is given twice"},
        {"{name: ]", "scenes/test.yaml:2: "},
    };
    for (auto& [object, expected] : cases)
        EXPECT_THAT([&] { LoadScene("- {name: A}\n- " + object); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(expected)))
            << object;
}

TEST_F(Data, AShortFileThatWouldBuildMillionsOfObjectsIsRefusedAtOnce) {
    // Ten of ten of ten ... of one: a hundred bytes a generation.
    std::string templates = "g0: {name: Leaf}\n";
    for (int n = 1; n <= 8; ++n)
        templates += fmt::format("g{}: {{children: [{{repeat: 10, template: g{}}}]}}\n", n, n - 1);
    Content::AddFile("templates/test", templates);
    // g8 would come to 10^8 leaves through nesting, the other to two billion rows in a single
    // repeat.
    const std::string refused[] = {"{template: test/g8}", "{children: [{repeat: 2000000000, name: Row}]}"};
    for (auto& object : refused) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { LoadScene("- " + object); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("builds more than 100000 objects")))
            << object;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << object;
    }
    LoadScene("- {template: test/g4}");  // ten thousand, as many as a file may well want
    // With the objects above its leaves, g4 makes 11,111. It has no name of its own and is called
    // after its template.
    EXPECT_EQ(Named("g4").ChildCount(), 10);
}

/// `- &eN {name: BN, children: [*eN-1, ...]}`, each of ten aliases of the one before.
std::string Multiplying(int generations) {
    std::string yaml = "- &e1 {name: B1}\n";
    for (int n = 2; n <= generations; ++n) {
        yaml += fmt::format("- &e{} {{name: B{}, children: [*e{}", n, n, n - 1);
        // Starts at 1, as the first alias is already written: ten in all, which makes a generation
        // about ten times as large as the one before.
        for (int i = 1; i < 10; ++i) yaml += fmt::format(", *e{}", n - 1);
        yaml += "]}\n";
    }
    return yaml;
}

TEST(Yaml, RefusesAFileThatReachesTooFarAndSaysWhy) {
    // The map around the list is a level too, so nested(64) is 65 deep and refused, while
    // nested(63) below just fits.
    const auto nested = [](int depth) { return "deep: " + std::string(depth, '[') + std::string(depth, ']'); };
    const auto ones = [](int count) {
        std::string list = "1";
        while (--count > 0) list += ",1";
        return list;
    };
    const std::string deep = "nested more than 64 deep",
                      large = "holds more than 100000 values once its aliases are expanded";
    // The third case is too deep only once its alias is expanded: 60 lists under a, inside five
    // more and the map, make 66, and the error names the line of the alias. Its substr(6) cuts off
    // `deep: `.
    const std::pair<std::string, std::string> refused[] = {
        {nested(200'000), "content/kitchens/test.yaml:1: " + deep},
        {nested(64), "content/kitchens/test.yaml:1: " + deep},  // within the map
        {"a: &a " + nested(60).substr(6) + "\nb: [[[[[*a]]]]]", "content/kitchens/test.yaml:2: " + deep},
        {Multiplying(6), "content/kitchens/test.yaml:6: " + large},
        {"- &a [" + ones(49'999) + "]\n- *a", "content/kitchens/test.yaml:2: " + large},  // 1 + 50,000 + 50,000
    };
    // A plain string must equal the whole message, where tests with HasSubstr look for a part of
    // it.
    for (auto& [yaml, expected] : refused)
        EXPECT_THAT([&] { Node::Parse(yaml, "kitchens/test.yaml"); }, testing::ThrowsMessage<ContentError>(expected))
            << yaml.substr(0, 40);

    EXPECT_EQ(Node::Parse(nested(63), "kitchens/test.yaml")->Find("deep")->AsList().size(), 1);
    EXPECT_EQ(Node::Parse(Multiplying(5), "kitchens/test.yaml")->Item(4).Find("children")->AsList().size(), 10);
}

/// How much more of this thread's time `work(4 * n)` takes than `work(n)`: about 4 for a cost that grows with the
/// input, 16 for one that grows with its square. The least of three tries, so that a busy machine matters little.
double GrowthOfFourTimesTheInput(const std::function<void(int)>& work, int n) {
    const auto cost = [&](int size) {
        double least = INFINITY;
        for (int attempt = 0; attempt < 3; ++attempt) {
            timespec start{}, end{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            work(size);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
            least = std::min(least, double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9);
        }
        return least;
    };
    return cost(4 * n) / cost(n);
}

TEST(Yaml, AMapOfManyKeysIsReadAndSearchedInTimeThatGrowsWithIt) {
    // A failed ASSERT leaves just this lambda, which therefore has to return nothing.
    const auto readAndSearch = [](int keys) {
        std::string yaml;
        for (int i = 0; i < keys; ++i) yaml += fmt::format("k{}: {}\n", i, i);
        const NodePtr map = Node::Parse(yaml, "kitchens/test.yaml");
        for (int i = 0; i < keys; i += 7) ASSERT_EQ(map->Find(fmt::format("k{}", i))->AsInt(), i);
        // k begins every key but is none of them, so the search must miss rather than settle for a
        // prefix.
        ASSERT_EQ(map->Find("k"), nullptr);
    };
    // 8 is twice the 4 of growth in step and half the 16 of growth with the square, which leaves
    // room for noise either way.
    EXPECT_LT(GrowthOfFourTimesTheInput(readAndSearch, 20'000), 8);
    EXPECT_THAT([] { Node::Parse("a: 1\nb: 2\na: 3", "kitchens/test.yaml"); },
                testing::ThrowsMessage<ContentError>("content/kitchens/test.yaml:3: 'a' is given twice"));
}

TEST_F(Data, AnObjectOfManyComponentsOrATemplateOfManyParametersIsBuiltInTimeThatGrowsWithIt) {
    const auto components = [](int count) {
        std::string yaml = "- name: Many\n";
        for (int i = 0; i < count; ++i) yaml += fmt::format("  Button#{}: {{}}\n", i);
        Content::AddFile("scenes/test", yaml);
        Scenes::Prepare("test");
    };
    EXPECT_LT(GrowthOfFourTimesTheInput(components, 5'000), 8);

    // Declares count parameters and gives a value for each, so a search through the whole list per
    // parameter would show as growth with the square.
    const auto parameters = [](int count) {
        std::string declared, given;
        for (int i = 0; i < count; ++i) {
            declared += fmt::format("    p{}: {}\n", i, i);
            given += fmt::format("    p{}: {}\n", i, -i);
        }
        Content::AddFile("templates/test", "t:\n  params:\n" + declared + "  name: T\n");
        Content::AddFile("scenes/test", "- template: test/t\n  with:\n" + given);
        Scenes::Prepare("test");
    };
    EXPECT_LT(GrowthOfFourTimesTheInput(parameters, 5'000), 8);
}

TEST(Yaml, SaysWhatIsWrongWithALongKeyOrATextWithANul) {
    // One character over the limit; the last check drops one and passes with 1024.
    const std::string key(1025, 'k');
    // The fourth case has letters of several bytes on the line before, and the line number must
    // still come out right. In the last two, YAML itself turns the escape inside the double quotes
    // into a NUL.
    const std::pair<std::string, std::string> refused[] = {
        {"a: {" + key + ": 1}", "content/kitchens/test.yaml:1: a key is longer than 1024 characters"},
        {"a:\n  " + key + ": 1", "content/kitchens/test.yaml:2: a key is longer than 1024 characters"},
        {"- {\"" + key + "\": 1}", "content/kitchens/test.yaml:1: a key is longer than 1024 characters"},
        {"t: نام\na: {" + key + ": 1}", "content/kitchens/test.yaml:2: a key is longer than 1024 characters"},
        // Whatever was passed on would end at the NUL: a sprite's name, a path, a term.
        {"name: \"A\\0B\"", "content/kitchens/test.yaml:1: a text holds a NUL character (\\0)"},
        {"\"A\\0B\": 1", "content/kitchens/test.yaml:1: a text holds a NUL character (\\0)"},
    };
    for (auto& [yaml, expected] : refused)
        EXPECT_THAT([&] { Node::Parse(yaml, "kitchens/test.yaml"); }, testing::ThrowsMessage<ContentError>(expected))
            << yaml.substr(0, 40);
    EXPECT_EQ(Node::Parse("a: {" + key.substr(1) + ": 1}", "kitchens/test.yaml")->Find("a")->AsMap()[0].key.size(),
              1024);
}

TEST(Yaml, AChainOfMergesIsAsDeepAsWhatItBuilds) {
    // Each map takes in the one before and adds a key: a hundred keys side by side, one level deep.
    std::string yaml = "m0: &m0 {k0: 0}\n";
    // The merge key takes in the map before, so m99 has its own k99 and gets k0 to k98 through the
    // chain.
    for (int i = 1; i < 100; ++i) yaml += fmt::format("m{}: &m{} {{<<: *m{}, k{}: {}}}\n", i, i, i - 1, i, i);
    const NodePtr file = Node::Parse(yaml, "kitchens/test.yaml");
    EXPECT_EQ(file->Find("m99")->AsMap().size(), 100);
    EXPECT_EQ(file->Find("m99")->Find("k0")->AsInt(), 0);

    // A longer one builds too much to be read, and is refused for that.
    for (int i = 100; i < 500; ++i) yaml += fmt::format("m{}: &m{} {{<<: *m{}, k{}: {}}}\n", i, i, i - 1, i, i);
    // Map i has i + 1 keys, so 500 maps come to 1 + 2 + ... + 500 = 125,250 values, past the
    // limit, where the first 100 had 5,050.
    EXPECT_THAT([&] { Node::Parse(yaml, "kitchens/test.yaml"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("holds more than 100000 values")));
}

TEST(Content, ALabelLargerThanTheLimitIsRefusedBeforeAnyOfItIsRead) {
    const platform::TemporaryFolder label;
    std::filesystem::create_directories(label.Path() / "scenes");
    // Comments, which would be read as empty files.
    const std::string half((ContentLimits::largestLabel + 1) / 2 + 1, '#');
    // Two halves are together at least 2 bytes over the limit, whether it is odd or even, while
    // one half and the small file fit within it.
    for (const char* name : {"scenes/a.yaml", "scenes/b.yaml"}) std::ofstream(label.Path() / name) << half;
    std::ofstream(label.Path() / "scenes/c.yaml") << "- {name: C}";
    // The 11 in the total is the length of c.yaml, so sizes are added up over the folder, not
    // judged file by file.
    EXPECT_THAT(
        [&] { Content::ReadAll(label.Path()); },
        testing::ThrowsMessage<ContentError>(HasSubstr(fmt::format(
            "hold {} bytes together, where at most {} are read", 2 * half.size() + 11, ContentLimits::largestLabel))));

    std::filesystem::remove(label.Path() / "scenes/b.yaml");
    EXPECT_NO_THROW(Content::ReadAll(label.Path()));
}

TEST(Json, MergesRecordsReplacesListsAndKeepsWhatIsUnsaid) {
    // null and the unknown field change nothing, and "9" is read as 9. side keeps its weight of 2,
    // since records are merged, but mains is replaced, so its one item has the default weight 0.1.
    const Menu merged =
        MergeJson(Menu{.side = {4, 2}},
                  R"({"title": null, "heat": 1, "side": {"count": "9"}, "mains": [{"count": 2}], "new": 1})");
    EXPECT_EQ(ToJson(merged),
              R"({"title":"Lunch","heat":1,"side":{"count":9,"weight":2.0},"mains":[{"count":2,"weight":0.1}]})");
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 3000000000 is past the largest 32-bit int, 2147483647, and 1e39 past the largest float,
    // about 3.4e38: both are refused rather than cut to fit.
    const std::string cases[] = {"",
                                 "null",
                                 "[]",
                                 R"({"mains": 3})",
                                 R"({"side": {"count": "many"}})",
                                 R"({"side": {"count": 3000000000}})",
                                 R"({"side": {"weight": 1e39}})",
                                 "{\"x\":" + std::string(100'000, '[')};
    for (auto& text : cases) EXPECT_THROW(FromJson<Menu>(text), JsonError) << text.substr(0, 40);
}

TEST(Json, TheReaderRefusesWhatIsTooDeepOrTooLongAndSaysWhy) {
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string objects;
    // Opened here and closed in equal number below, so depth is the one thing wrong with this
    // text.
    for (int i = 0; i < 90'000; ++i) objects += R"({"a":)";
    objects += "0" + std::string(90'000, '}');
    const std::pair<std::string, std::string> refused[] = {
        {R"({"labels": )" + arrays(100'000) + "}", "nested more than 64 deep"},
        {objects, "nested more than 64 deep"},
        {arrays(65), "nested more than 64 deep"},
        {std::string(JsonLimits::longestText + 1, ' '), fmt::format("longer than {} bytes", JsonLimits::longestText)},
        {"{\n\"a\": tru}", "line 2 is not valid JSON: syntax error while parsing value - invalid literal"},
    };
    for (auto& [text, expected] : refused)
        EXPECT_THAT([&] { ReadJsonText(text); }, testing::ThrowsMessage<JsonError>(expected)) << text.substr(0, 40);

    EXPECT_EQ(ReadJsonText(arrays(64)).dump(), arrays(64));
    // A key given twice takes the last value here, where YAML content refuses it.
    EXPECT_EQ(ReadJsonText(R"({"a": 1, "a": 2})").dump(), R"({"a":2})");
}

TEST(Json, TheReaderKeepsFractionsAsWrittenWhenAsked) {
    const std::string text = R"([123456789012345678901234567890, 1e300, 0.5, 7])";
    // A fraction, or an integer too long to fit, comes back as its text, so no digit is lost; 7
    // stays a number. By default, as below, 0.5 is read as a number.
    EXPECT_EQ(ReadJsonText(text, JsonLimits::longestText, JsonFractions::texts).dump(),
              R"(["123456789012345678901234567890","1e300","0.5",7])");
    EXPECT_EQ(ReadJsonText(text).at(2), 0.5);
}

TEST(Json, ManyKeysAreReadInTimeThatGrowsWithThem) {
    const auto read = [](int keys) {
        std::string json = "{";
        for (int i = 0; i < keys; ++i) json += fmt::format(R"({}"k{}": {})", i > 0 ? "," : "", i, i);
        // The extra brackets keep the comma between the map's types from splitting the macro's
        // arguments.
        ASSERT_EQ((FromJson<std::map<std::string, int>>(json + "}").size()), std::size_t(keys));
    };
    EXPECT_LT(GrowthOfFourTimesTheInput(read, 20'000), 8);
}

TEST(Curves, PassThroughTheirKeysAndHoldBeyondThem) {
    Curve curve;
    // A curve that has read nothing eases in and out: 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    curve.Read(*Node::Parse("ease_in", "curve"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f);
    curve.Read(*Node::Parse("[[1, 4], [2, 8], [4, 0]]", "curve"));
    // Time 3 is midway between the keys at 2 and 4, so the value is midway from 8 to 0. Before the
    // first key and after the last, the end values hold.
    for (auto [time, value] : {std::pair{0.f, 4.f}, {2, 8}, {3, 4}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
}

}  // namespace
