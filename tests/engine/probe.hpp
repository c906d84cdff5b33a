/*
 * Lets a test script a component's callbacks and read back what ran. Most callbacks append a line
 * to one shared log through Note, creation, activation and frames also run action lists filled by
 * the scene or the test, and Take hands over the log and empties it.
 */
#pragma once

#include "support/game_test.hpp"

/// What the probes have heard, as "Object.Callback".
struct ProbeLog {
    // Swapping in an empty list means that a second Take returns just what was noted after the
    // first.
    static std::vector<std::string> Take() { return std::exchange(engine::Slot<ProbeLog>().lines, {}); }
    std::vector<std::string> lines;
};

/// Notes each callback, and lets a test or a scene act inside them.
class Probe : public engine::Component {
public:
    void Describe(engine::Schema& schema) override {
        schema.Field("friend", other);
        schema.Field("onCreate", onCreate);
        schema.Field("onActivate", onActivate);
        schema.Field("onFrame", onFrame);
        schema.Action("Note", &Probe::Note);
        schema.Action("Throw", &Probe::Throw);
    }

    void Note(const std::string& what) { engine::Slot<ProbeLog>().lines.push_back(Owner().Name() + '.' + what); }
    void Throw() { other->Note("never"); }

    engine::Ref<Probe> other;
    engine::ActionList<> onCreate, onActivate, onFrame;

private:
    // The note comes first, so lines that the actions cause stand after it in the log.
    void OnCreate() override { Note("create"), onCreate.Invoke(); }
    void OnActivate() override { Note("activate"), onActivate.Invoke(); }
    void OnFirstFrame() override { Note("first"); }
    // Frames are not noted, so the log does not grow with the number of steps a test makes.
    void OnFrame() override { onFrame.Invoke(); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

inline const engine::Registration<Probe> probeRegistration;
