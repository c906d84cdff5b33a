/*
 * Runs SequenceManager scenes frame by frame, first with timed steps that may throw or wait on
 * another step, then with a pop-up queue as the one step. The trial components stand in for real
 * steps and offers and keep flags and counts that the tests read back by object name. A sequence
 * starts from the scene's FirstFrameEvent, so whatever a test changes between LoadScene and the
 * first step is in place before it runs.
 */
#include "meta/sequence/popup_queue.hpp"
#include "meta/sequence/sequence_manager.hpp"
#include "support/game_test.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Blocks input for a second, and may then throw.
class TrialStep : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override {
        schema.Field("fails", fails);
        schema.Field("needs", needs);
    }
    // hasEnded is set after the possible throw, so a step that needs a broken one can never run.
    bool CanRun() const override { return !needs || needs->hasEnded; }
    bool BlockInput() const override { return true; }
    engine::Routine Run() override {
        co_await engine::Seconds(1);
        if (fails) throw std::runtime_error("the step broke");
        hasEnded = true;
    }

    bool fails = false, hasEnded = false;
    engine::Ref<TrialStep> needs;
};

class TrialOffer : public engine::Component, public IQueuedPopUp {
public:
    bool TryOpenPopUp() override {
        // Adds 1 for an opening that worked and 0 for a refused one, so a refusal leaves the count
        // alone.
        openings += isAvailable;
        return isOpen = isAvailable;
    }
    bool IsPopUpOpen() const override { return isOpen; }

    bool isAvailable = true, isOpen = false;
    int openings = 0;
};

const engine::Registration<TrialStep, TrialOffer> registration;

using MapSequence = SceneTest;

TEST_F(MapSequence, AsksEachStepInItsTurnAndOutlivesOneThatFails) {
    LoadScene(R"(
- {name: Blocker, active: false}
- {name: Broken, TrialStep: {fails: true}}
- {name: AfterBroken, TrialStep: {needs: Broken}}
- {name: Sound, TrialStep: {}}
- {name: AfterSound, TrialStep: {needs: Sound}}
- {name: Absent, ScrollManagerStepDelegate: {}}
- name: Sequence
  FirstFrameEvent: Run
  SequenceManager: {blockInput: Blocker.SetActive, steps: [Broken, AfterBroken, Absent, map/rating_step, Sound, AfterSound]}
)");
    std::vector<bool> blocks;
    Named<SequenceManager>("Sequence").blockInput.Add(this, [&](bool isBlocked) { blocks.push_back(isBlocked); });
    // Broken fills the first second and Sound the next, so 2.5 seconds falls inside AfterSound,
    // which ends at 3.
    game.Wait(2.5f);
    EXPECT_TRUE(game.IsActive("Blocker"));
    EXPECT_FALSE(Named<SequenceManager>("Sequence").HasRun());
    game.Wait(1);

    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("the step broke")));
    // Broken, Sound and AfterSound each block and release, the broken one too, and one more false
    // follows at the end.
    EXPECT_THAT(blocks, ElementsAre(true, false, true, false, true, false, false));
    EXPECT_FALSE(Named<TrialStep>("AfterBroken").hasEnded);
    EXPECT_TRUE(Named<TrialStep>("AfterSound").hasEnded);
    EXPECT_TRUE(Named<SequenceManager>("Sequence").HasRun());
}

class PopupQueue : public SceneTest {
protected:
    PopupQueue() {
        engine::Assets::Load<PopUpStat>("map/popups").popUp_orderList = {
            {.type = PopUpEnum::special}, {.type = PopUpEnum::character, .eachSceneOpen = true}};
    }
    void VisitMap(bool hasSpecialOffer = true) {
        LoadScene(R"(
- {name: Special, TrialOffer: {}}
- {name: Character, TrialOffer: {}}
- name: Sequence
  AllForegroundManager: {specialOfferManager: Special, characterOfferBtn: Character}
  AllOtherManager: map/menu_helper
  PopUpManager: {popUpStat: map/popups, menuHelperStat: map/menu_helper}
  FirstFrameEvent: Sequence:SequenceManager.Run
  SequenceManager: {steps: [.]}
)");
        Named<TrialOffer>("Special").isAvailable = hasSpecialOffer;
        game.Step(5);
    }
    void Close(const char* offer) {
        // Only the flag changes and nobody is told, so the queue has to notice by asking
        // IsPopUpOpen again.
        Named<TrialOffer>(offer).isOpen = false;
        game.Step(3);
    }
    // The counts belong to the components of the scene now loaded, so they start from 0 at each
    // VisitMap.
    static std::pair<int, int> Openings() {
        return {Named<TrialOffer>("Special").openings, Named<TrialOffer>("Character").openings};
    }
    static bool HasRun() { return Named<SequenceManager>("Sequence").HasRun(); }
};

TEST_F(PopupQueue, OpensOneAtATimeAndGoesOnHoweverAWindowCloses) {
    VisitMap();
    EXPECT_EQ(Openings(), std::pair(1, 0));
    Close("Special");
    EXPECT_EQ(Openings(), std::pair(1, 1));
    EXPECT_FALSE(HasRun());
    Close("Character");
    EXPECT_EQ(Openings(), std::pair(1, 1));
    EXPECT_TRUE(HasRun());

    // Special was shown on the first visit and lacks eachSceneOpen, so Character opens alone.
    VisitMap();
    EXPECT_EQ(Openings(), std::pair(0, 1)) << "only one asks for every visit";
}

TEST_F(PopupQueue, SkipsAnOfferWithNothingToShowAndStartsOverAfterAnUnfinishedVisit) {
    VisitMap(false);
    EXPECT_EQ(Openings(), std::pair(0, 1));
    // Character was still open when this visit began. The queue starts again from its first entry,
    // so Special opens and Character waits behind it.
    VisitMap();
    EXPECT_EQ(Openings(), std::pair(1, 0));
}

}  // namespace
