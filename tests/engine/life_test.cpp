/*
 * Runs scenes of probes, which log the callbacks they get, and checks the order in which objects
 * are created, activated, deactivated and destroyed. Loading a scene already plays its first
 * frame, and ProbeLog::Take hands over the lines so far, so each check covers what happened since
 * the one before. Further tests cover signals that change while being raised, routines that are
 * stopped or that fail, and the clocks. Routines report through a shared step counter, whose
 * digits tell which of them got how far.
 */
#include "engine/data/content.hpp"
#include "probe.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Life = SceneTest;

TEST_F(Life, RunsObjectByObjectAndWaitsForTheFirstActivation) {
    LoadScene(R"(
- {name: A, Probe: , children: [{name: B, Probe: }]}
- {name: Late, active: false, Probe: }
- {name: Off, Probe: {enabled: false}})");
    // A parent is activated before its children are created, and the first frame comes after the
    // whole scene is up. A disabled probe is created but gets no more, and an inactive object is
    // not even created.
    EXPECT_THAT(ProbeLog::Take(),
                ElementsAre("A.create", "A.activate", "B.create", "B.activate", "Off.create", "A.first", "B.first"));

    Named("Late").SetActive(true);
    Named("A").SetActive(false);
    Named("A").SetActive(true);
    game.Step();
    // Create and first happen once in a life, so switching A off and on repeats neither.
    EXPECT_THAT(ProbeLog::Take(), ElementsAre("Late.create", "Late.activate", "A.deactivate", "B.deactivate",
                                              "A.activate", "B.activate", "Late.first"));
}

TEST_F(Life, CallbacksMaySwitchObjectsOnAndOff) {
    // A's actions run in order during its own activation. Hidden starts completely before A goes
    // off, and A is off before its child's turn, so the child logs nothing and A has no first
    // frame.
    LoadScene(R"(
- name: A
  Probe: {onActivate: [Hidden.SetActive(true), A.SetActive(false)]}
  children: [{name: NeverStarted, Probe: }]
- {name: Hidden, active: false, Probe: })");
    EXPECT_THAT(ProbeLog::Take(), ElementsAre("A.create", "A.activate", "Hidden.create", "Hidden.activate",
                                              "A.deactivate", "Hidden.first"));
}

TEST_F(Life, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    LoadScene("- {name: A, Probe: , children: [{name: B, Probe: }]}");
    ProbeLog::Take();
    const Ref<Probe> child = Named<Probe>("B");
    Named("A").Destroy();
    // B goes down with A anyway. Asking for it twice must not log its end twice.
    Named("B").Destroy();
    EXPECT_TRUE(child);
    EXPECT_THAT(ProbeLog::Take(), IsEmpty());

    game.Step();
    EXPECT_THAT(ProbeLog::Take(), ElementsAre("A.deactivate", "B.deactivate", "A.destroy", "B.destroy"));
    EXPECT_FALSE(child);
    // A reference to a destroyed object turns empty, and using it throws.
    EXPECT_THROW(child->Note("gone"), std::logic_error);
}

TEST_F(Life, APreparedSceneSleepsAndKeptObjectsOutliveTheChange) {
    LoadScene("[{name: Old, Probe: }, {name: Keeper, Probe: }]");
    Scenes::KeepAcrossScenes(Named("Keeper"));
    Probe& keeper = Named<Probe>("Keeper");
    // Both signals pass a scene's name to Note, so the log shows where each is raised among the
    // other callbacks.
    Scenes::Unloaded().Add(&keeper, &Probe::Note);
    Scenes::Loaded().Add(&keeper, &Probe::Note);
    ProbeLog::Take();

    Content::AddFile("scenes/next", "- {name: New, Probe: }");
    PreparedScene next = Scenes::Prepare("next");
    game.Step(3);
    EXPECT_THAT(ProbeLog::Take(), IsEmpty());

    Scenes::Activate(std::move(next));
    game.Step();
    // The old scene is gone before Unloaded is raised, and Loaded comes after the new objects'
    // activation but before their first frame. Keeper logs no end and no second start.
    EXPECT_THAT(ProbeLog::Take(), ElementsAre("Old.deactivate", "Old.destroy", "Keeper.test", "New.create",
                                              "New.activate", "Keeper.next", "New.first"));
}

TEST_F(Life, AFaultIsLoggedAndTheOthersPlayOn) {
    LoadScene("[{name: Bad, Probe: {onFrame: Throw}}, {name: Good, Probe: {onFrame: Note(frame)}}]");
    EXPECT_THAT(ProbeLog::Take(), testing::Contains("Good.frame"));
    // The fault names the component and the object, and Good got its frame all the same.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty reference to Probe in Probe on Bad")));
}

TEST_F(Life, ASecondBootInOneProcessStartsCleanAndRepeatsTheFirst) {
    const auto run = [&] {
        game.Open();
        // The run before left its log lines and a time scale of zero behind, so the second call
        // proves that opening clears them.
        EXPECT_THAT(ProbeLog::Take(), IsEmpty());
        EXPECT_EQ(Time::Scale(), 1);
        LoadScene("- {name: A, Probe: }");
        Time::SetScale(0);
        Application::Current().Quit();
        // Looks into the log without taking the lines, which stay for the next opening to drop.
        EXPECT_EQ(Slot<ProbeLog>().lines.back(), "A.quit");
        return Random::Range(0, 1'000'000);
    };
    const int first = run();
    EXPECT_EQ(run(), first);
    game.options.seed = 2;
    EXPECT_NE(run(), first);
}

// Deriving from Trackable is what lets a signal pass over a listener that has been destroyed.
struct Ear : Trackable {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Signals, ARaiseKeepsItsListButSkipsTheDead) {
    Signal<int> signal;
    Ear first, removed, added;
    auto doomed = std::make_unique<Ear>();
    // Runs first and changes the list in the middle of the raise. The destroyed listener is
    // skipped, the removed one still hears 1, and the added one hears nothing until 2. It also
    // removes itself, or the second raise would add the listener again.
    signal.Add(&first, [&] {
        doomed.reset();
        signal.Remove(&removed, &Ear::Hear);
        signal.Add(&added, &Ear::Hear);
        signal.RemoveAll(&first);
    });
    signal.Add(doomed.get(), [] { ADD_FAILURE() << "a destroyed listener was called"; });
    signal.Add(&removed, &Ear::Hear);
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST(Signals, ADoubleRegistrationRunsTwiceAndGoesOneAtATime) {
    Signal<int> signal;
    Ear ear;
    signal.Add(&ear, &Ear::Hear);
    signal.Add(&ear, &Ear::Hear);
    // The values heard are 1 twice, 2 once and 3 not at all. The third Remove finds nothing left
    // and does no harm.
    for (int value : {1, 2, 3}) {
        signal.Raise(value);
        signal.Remove(&ear, &Ear::Hear);
    }
    EXPECT_THAT(ear.heard, ElementsAre(1, 1, 2));
    EXPECT_TRUE(signal.IsEmpty());
}

class Routines : public SceneTest {
protected:
    Routines() { LoadScene("- {name: Host, Probe: }"); }

    // Counts before it waits, so starting it already adds one.
    Routine Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++steps;
            co_await NextFrame();
        }
    }
    // The wait is taken by value, which keeps it in the coroutine while that is suspended.
    template <class Wait>
    Routine After(Wait wait, int add) {
        co_await wait;
        steps += add;
    }
    // The interruption ends the routine from inside. The code up to the next co_await still runs
    // and adds 1, but Count must not begin and the 100 must not be added.
    Routine Interrupted(std::function<void()> interrupt) {
        co_await NextFrame();
        interrupt();
        steps += 1;
        co_await Count(5);
        steps += 100;
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("spilt");
    }
    // Fails twice, once within the try and once outside, where the exception has no caller left to
    // go to.
    Routine Catching() {
        try {
            co_await Failing();
        } catch (const std::runtime_error&) {
            ++steps;
        }
        co_await Failing();
    }

    Probe& Host() { return Named<Probe>("Host"); }
    int steps = 0;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndStopByNameOrHandle) {
    Host().StartRoutine(Count(99), "Count");
    const RoutineHandle handle = Host().StartRoutine(Count(99));
    Host().StartRoutine(After(handle, 1000));
    // One from each Count. A frame makes it 4, and the next makes it 5 with the named one stopped.
    EXPECT_EQ(steps, 2);
    game.Step();
    Host().StopRoutine("Count");
    game.Step();
    EXPECT_EQ(steps, 5);
    handle.Stop();
    game.Step(5);
    // Stopping a routine releases whoever waits for its handle, which adds the 1000.
    EXPECT_EQ(steps, 1005);
}

TEST_F(Routines, WaitOnTheClockTheyName) {
    Time::SetScale(0);
    Host().StartRoutine(After(Seconds(1), 1));
    Host().StartRoutine(After(RealSeconds(1), 10));
    Host().StartRoutine(After(Until([] { return Time::Scale() > 0; }), 100));
    // Wait counts real time, so with the scale at zero only RealSeconds comes due.
    game.Wait(1.1f);
    EXPECT_EQ(steps, 10);
    Time::SetScale(2);
    // At double speed this is 0.9 seconds of game time, just short of the one that Seconds waits
    // for. The next 0.1 brings it to 1.1.
    game.Wait(0.45f);
    EXPECT_EQ(steps, 110);
    game.Wait(0.1f);
    EXPECT_EQ(steps, 111);
}

TEST_F(Routines, ThatEndThemselvesGoOnToTheirNextWaitAndNoFurther) {
    const std::function<void()> interruptions[] = {
        [&] { Host().StopRoutine("Self"); },
        [&] { Host().StopAllRoutines(); },
        [&] { Host().Owner().SetActive(false), Host().Owner().SetActive(true); },
    };
    for (auto& interrupt : interruptions) {
        steps = 0;
        const RoutineHandle handle = Host().StartRoutine(Interrupted(interrupt), "Self");
        game.Step(10);
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, PassFaultsToTheirCallerAndThenToTheLog) {
    Host().StartRoutine(Catching());
    game.Step(4);
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("spilt")));
}

TEST_F(Routines, DelayedCallsOutliveDeactivationButNotDestruction) {
    Host().CallAfter(1, [&] { steps += 1; });
    Host().CallAfter(2, [&] { steps += 10; });
    Named("Host").SetActive(false);
    // The first call comes due while the host is inactive and still runs. The second would be due
    // at 2 seconds, after the host is destroyed.
    game.Wait(1.5f);
    Named("Host").Destroy();
    game.Wait(1);
    EXPECT_EQ(steps, 1);
}

TEST_F(Life, TheWallClockRunsWithTheFramesAndReachesBackToYearOne) {
    Time::SetScale(0);
    // Game time stands still, yet these 61 seconds show as the 1:01 at the end of the clock's
    // time.
    game.Wait(61);
    game.ShiftClock(TimeSpan::FromDays(65));
    EXPECT_EQ(DateTime::Now().ToIso(), "2027-03-01T10:01:01");
    EXPECT_EQ(DateTime::Now().DayOfWeek(), 1);
    // Going back too far stops at the earliest date instead of overflowing.
    EXPECT_EQ(DateTime::Now().AddDays(-1e9).ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::ParseIso("2028-02-29"), DateTime(2028, 2, 29));
    EXPECT_FALSE(DateTime::ParseIso("2027-02-29"));
    // Halves round to the even neighbor, 2 + 4. Rounding them up would give 3 + 4.
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
}

}  // namespace
