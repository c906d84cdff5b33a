/*
 * Checks that pooled copies are reused, made in batches, replaced when destroyed and dropped with
 * their scene, and that a pooled flying image completes its flight. Copies are taken from a
 * template and placed under the scene's table. Deactivating a copy is what gives it back, and its
 * return to the pool's own object follows on a later step.
 */
#include "foundation/pool/pool.hpp"

#include "engine/data/content.hpp"
#include "foundation/flying/flying_canvas_object.hpp"
#include "platform/analytics.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Object;
using engine::Vec2;

class Pools : public SceneTest {
protected:
    Pools() {
        // The number is the batch size: two copies at a time for one template, and none in advance
        // for the other.
        engine::Content::AddFile("templates/pooled", "{pair: {PooledComponent: 2}, nought: {PooledComponent: 0}}");
        LoadScene("- {name: Table, at: [300, 0]}");
    }
    static PooledComponent& Original(const std::string& name) {
        return engine::Assets::LoadTemplate("pooled/" + name).Require<PooledComponent>();
    }
    static Object& Take(const std::string& name = "pair") {
        return Original(name).Get<PooledComponent>(&Named("Table"), true).Owner();
    }
    static std::size_t Copies() { return engine::FindAll<PooledComponent>(true).size(); }
};

TEST_F(Pools, GrowByABatchOnlyWhenTheyRunDry) {
    Object& first = Take();
    Object& second = Take();
    first.SetActive(false);
    EXPECT_EQ(&Take(), &first);
    EXPECT_EQ(Copies(), 2u);

    second.SetActive(false);
    game.Step();
    EXPECT_EQ(first.Parent(), &Named("Table"));
    EXPECT_EQ(second.Parent(), &Pool::GetPool(Original("pair")).Owner());

    // The first Take gets the idle second copy. The next finds none idle and adds a batch of two,
    // which makes four with one still idle.
    Take();
    Take();
    EXPECT_EQ(Copies(), 4u);
    EXPECT_NE(&Take("nought"), &Take("nought"));
}

TEST_F(Pools, SkipDestroyedCopiesAndReportThemOnce) {
    platform::Analytics().Start(platform::OnlineService::Metrics);
    game.Step(2);
    for (int i = 0; i < 3; ++i) {
        Take().Destroy();
        game.Step(2);
    }
    EXPECT_TRUE(Take().IsActive());

    game.Quit();
    const std::string reports = ReadDataFile("analytics.jsonl");
    // This check must come with the next one: if the text were missing, find and rfind would both
    // give npos and still be equal.
    EXPECT_NE(reports.find("PoolNullReferenceException"), std::string::npos);
    EXPECT_EQ(reports.find("PoolNullReferenceException"), reports.rfind("PoolNullReferenceException"));
}

TEST_F(Pools, StartAfreshInTheNextScene) {
    const engine::Ref<Object> old = Take();
    LoadScene("- {name: Table}");
    EXPECT_FALSE(old);
    EXPECT_TRUE(Take().IsActive());
}

TEST_F(Pools, AFlightCrossesTheScreenDuringAPauseAndGoesBack) {
    using BelkoAssets::FlyingCanvasObject::FlyingImage;
    // Stops game time, so the flight can arrive only if it does not depend on the time scale.
    engine::Time::SetScale(0);
    const Vec2 start(-400, -300), target(700, 450);
    std::optional<Vec2> arrivedAt;
    // Declared ahead of the flight because the arrival callback captures it by reference and reads
    // it after the assignment below is done.
    Object* flier = nullptr;
    flier = &engine::Assets::LoadTemplate("flights/image")
                 .Require<FlyingImage>()
                 .CreateWorldToWorld(engine::Atlases::Find("ui/icon_star"), start, target,
                                     [&] { arrivedAt = flier->WorldPosition(); })
                 .Owner();
    EXPECT_LT(glm::distance(flier->WorldPosition(), start), 0.1f);

    ASSERT_TRUE(game.WaitUntil([&] { return arrivedAt.has_value(); }, 2));
    EXPECT_LT(glm::distance(*arrivedAt, target), 0.1f);
    EXPECT_FALSE(flier->IsActive());
}

}  // namespace
