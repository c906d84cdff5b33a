/*
 * Plays clips and state machines written as scene text and compares poses, events and state
 * changes with worked-out values. A scene is loaded first, then game time is moved on by hand, 60
 * steps to a second. Notes written by NoteTaker and CountsEntries gather in one shared slot, and
 * TakeNotes empties it, so an assertion sees what has happened since the one before.
 */
#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "support/game_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Notes {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeNotes() {
    return std::exchange(Slot<Notes>().lines, {});
}

struct NoteTaker : Component {
    void Describe(Schema& schema) override { schema.Action("Note", &NoteTaker::Note); }
    void Note(const std::string& line) { Slot<Notes>().lines.push_back(line); }
};

// Notes the state's name and how many states this instance has entered. The count lives in the
// instance, so a return to 1 shows that the behaviour was made anew.
struct CountsEntries : StateBehaviour {
    void OnStateEnter(Animator& animator, int stateHash) override {
        EXPECT_EQ(stateHash, Animator::Hash(animator.StateName()));
        Slot<Notes>().lines.push_back(fmt::format("{} {}", animator.StateName(), ++entries));
    }
    int entries = 0;
};

const Registration<NoteTaker, CountsEntries> registration;

using Clips = SceneTest;
using Animators = SceneTest;

TEST(Easing, StaysContinuousFromZeroToOne) {
    // Stops before step, which is bound to jump; an ease listed after it in the enum would go
    // unchecked here.
    for (int ease = 0; ease < int(Ease::step); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), float(i) / 1000), Eased(Ease(ease), float(i + 1) / 1000), 0.02) << ease;
    EXPECT_GT(Eased(Ease::overshoot, 0.6f), 1);
    EXPECT_LT(Eased(Ease::anticipate, 0.4f), 0);
}

TEST_F(Clips, PoseOnActivationRelativeToRestAndAreUndoneOnDeactivation) {
    LoadScene(R"(
- name: Card
  active: false
  at: [100, 0]
  scale: [-2, 2]
  Animation:
    play: {ease: linear, offset: {0: [10, 0], 1: [30, 0]}, scale: {0: 0.5, 1: 1.5}, Bar.fill: {0: 0, 1: 0.5},
           Bar.sprite: {0: ui/disc, 0.75: ui/ring}, Bar.skew: {0: 0, 1: [20, 0]}, Shine.active: {0: false, 1: true}}
  children: [{name: Bar, Image: ui/solid}, {name: Shine}]
)");
    Object& card = Named("Card");
    auto& bar = Named<Image>("Bar");
    card.SetActive(true);
    // Rest plus the offset's first key: 100 + 10. The scale multiplies the rest instead, -2 * 0.5,
    // so the mirroring stays.
    EXPECT_EQ(card.Position(), Vec2(110, 0));
    EXPECT_EQ(card.Scale(), Vec2(-1, 1));

    game.Step(30);
    // Half a second in, the offset is halfway from 10 to 30, so 100 + 20. Numbers blend like this,
    // but a sprite or an active flag holds its last key until the next is reached.
    EXPECT_NEAR(card.Position().x, 120, 0.01);
    EXPECT_NEAR(bar.FillAmount(), 0.25, 0.001);
    EXPECT_EQ(bar.GetSprite()->name, "ui/disc");
    EXPECT_FALSE(Named("Shine").IsActiveSelf());

    card.SetPosition({500, 0});
    game.Wait(2);
    EXPECT_EQ(card.Position(), Vec2(530, 0)) << "the offset follows an object that was moved";
    EXPECT_EQ(bar.GetSprite()->name, "ui/ring");
    EXPECT_TRUE(Named("Shine").IsActiveSelf());

    bar.SetFillAmount(0.9f);
    card.SetActive(false);
    // Back to where the game last put it, 500, not to the 100 it was loaded with.
    EXPECT_EQ(card.Position(), Vec2(500, 0));
    EXPECT_EQ(card.Scale(), Vec2(-2, 2));
    EXPECT_EQ(bar.GetSprite()->name, "ui/solid");
    EXPECT_EQ(bar.FillAmount(), 0.9f) << "what the game set since is kept";
}

TEST_F(Clips, CallEachEventOnceALapAndMayEndThemselves) {
    LoadScene(R"(
- name: Host
  NoteTaker: {}
  children:
    - name: Toy
      Animation:
        clips:
          Loop: {loop: true, length: 1, events: {0: Note(start), 0.5: [Note(half), "Nobody.Listens?"], end: Note(end)}}
          Quit: {alpha: {0: 1, 0.5: 0}, events: {0.2: [SetActive(false), Note(gone)], 0.201: Note(never)}}
          Vanish: {active: {0: true, 0.1: false}}
)");
    auto& toy = Named<Animation>("Toy");
    EXPECT_FALSE(toy.Play("Unknown"));
    toy.Play("Loop");
    game.Wait(1.6f);
    // 1.6 seconds cover one lap and half of the next; the end and the new start fall together at
    // 1.
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "half", "end", "start", "half"));

    toy.Play("Quit");
    game.Wait(1);
    // SetActive(false) ends the clip, yet the rest of the list at 0.2 still runs. The event just
    // after it, at 0.201, does not.
    EXPECT_THAT(TakeNotes(), ElementsAre("gone"));
    EXPECT_EQ(toy.Owner().Alpha(), 1);

    toy.Owner().SetActive(true);
    toy.Play("Vanish");
    game.Wait(1);
    // A pose is undone on deactivation, but a clip that turns its own object off leaves it off.
    EXPECT_FALSE(toy.Owner().IsActiveSelf());
}

TEST_F(Clips, FreezeWithTheGameOnlyOnTheGameClock) {
    Time::SetScale(0);
    LoadScene(R"(
- {name: Popup, Animation: motion/fade_in}
- {name: Pan, Animation: {play: motion/fade_in, clock: game}}
- {name: Late, Animation: {play: motion/fade_in, delay: 2}}
)");
    game.Wait(1);
    EXPECT_EQ(Named("Popup").Alpha(), 1);
    EXPECT_EQ(Named("Pan").Alpha(), 0);
    // Still in its delay, and already showing the clip's first pose.
    EXPECT_EQ(Named("Late").Alpha(), 0);
}

TEST_F(Clips, ReportBrokenTracksAndPlayTheRest) {
    LoadScene("- {name: Toy, Animation: {play: {Gone.alpha: 0, wobble: 1, alpha: 0.5, events: {0: Explode}}}}");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Gone"), HasSubstr("wobble"), HasSubstr("Explode")));
    EXPECT_EQ(Named("Toy").Alpha(), 0.5f);

    // A missing target or an unknown action is reported and left out, but a clip that cannot be
    // read stops the load.
    for (std::string clip : {"motion/nothing", "{alpha: {soon: 1}}", "{alpha: {1 wildly: 1}}", "{loop: true}",
                             "{length: 1, alpha: {2: 1}}", "{alpha: {}}"})
        EXPECT_THROW(LoadScene("- {name: Toy, Animation: {play: " + clip + "}}"), ContentError) << clip;
}

// Open runs for half a second and leads to Idle, which has no clip and waits on its conditions.
// The controller's own `on` sends Hide to Closing without naming a state to come from; the first
// test takes it from Glow.
constexpr std::string_view window = R"(
- name: Window
  active: false
  Animator:
    controller:
      start: Open
      on: {Hide: Closing}
      behaviours: CountsEntries
      states:
        Open: {clip: {scale: {0: 0, 0.5: 1}}, on: {end: Idle}}
        Idle: {on: {IsNew and not Locked: Glow, State > 1: Bake}}
        Glow: {clip: motion/glow, on: {not IsNew: Idle}}
        Bake: {clip: {length: 1}, speedParameter: Speed}
        Closing: {clip: {alpha: {0: 1, 0.5: 0}, events: {end: SetActive(false)}}}
)";

TEST_F(Animators, FollowTriggersConditionsAndClipEnds) {
    LoadScene(window);
    Object& object = Named("Window");
    auto& animator = object.Require<Animator>();
    animator.SetBool("IsNew", true);
    animator.SetBool("Locked", true);
    object.SetActive(true);
    EXPECT_EQ(object.Scale(), Vec2(0));
    game.Wait(1);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetBool("Locked", false);
    game.Wait(0.5f);
    EXPECT_LT(object.Alpha(), 1);
    animator.SetEnabled(false);
    EXPECT_EQ(object.Alpha(), 1) << "a loop that is switched off leaves no half pose";
    // Glow is taken up again without being entered anew, which is why the notes below have it
    // once.
    animator.SetEnabled(true);

    animator.SetTrigger("Hide");
    game.Wait(0.4f);
    EXPECT_TRUE(object.IsActiveSelf());
    game.Wait(0.2f);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_THAT(TakeNotes(), ElementsAre("Open 1", "Idle 2", "Glow 3", "Closing 4"));

    object.SetActive(true);
    animator.SetTrigger("Hide");
    object.SetActive(false);
    object.SetActive(true);
    game.Step();
    EXPECT_EQ(animator.StateName(), "Open") << "an unused trigger does not outlive deactivation";
    EXPECT_EQ(object.Alpha(), 1);
}

TEST_F(Animators, ObeyTheSpeedParameterAndForgetEverythingWhenRebound) {
    LoadScene(window);
    auto& animator = Named<Animator>("Window");
    animator.Owner().SetActive(true);
    // Played before the first step, so Open leaves no note and the count starts at Bake.
    animator.Play("Bake");
    struct {
        float speed, reached;
    } cases[] = {{0.5f, 0.25f}, {0, 0.25f}, {-1, 0.25f}, {1, 0.75f}, {std::numeric_limits<float>::infinity(), 1}};
    // Each case goes on from where the last one ended: 30 steps at 0.5 add 0.25, at 0 or -1
    // nothing, at 1 another 0.5. Infinity ends at 1 and goes no further.
    for (auto [speed, reached] : cases) {
        animator.SetFloat("Speed", speed);
        game.Step(30);
        EXPECT_NEAR(animator.NormalizedTime(), reached, 0.001) << "speed " << speed;
    }

    animator.SetInteger("State", 2);
    animator.Rebind();
    game.Wait(1);
    // With State still 2, Idle would have gone on to Bake; the counts start over as well.
    EXPECT_THAT(TakeNotes(), ElementsAre("Bake 1", "Open 1", "Idle 2"));
}

TEST_F(Animators, RejectBrokenControllers) {
    const auto load = [&](const std::string& states) {
        LoadScene("- {name: Toy, Animator: {controller: {states: " + states + "}}}");
    };
    EXPECT_THROW(load("{A: {on: {Mood==1: A}}}"), ContentError);
    EXPECT_THROW(load("{A: {behaviours: Image}}"), ContentError);
    // A way to an unknown state does not stop the load; it is reported as a fault.
    load("{A: {on: {end: Nowhere}}}");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
