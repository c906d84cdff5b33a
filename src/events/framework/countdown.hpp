#pragma once

#include "events/framework/event_data.hpp"

namespace engine {
class Text;
}

/// The text that tells how long an event still runs. It can be asked every frame, and is seldom rewritten.
class Countdown {
public:
    /// Adds `timerText` and `finishedText` to its owner's fields.
    void AddFields(engine::Schema& schema);

    void ShowRemaining(const ScriptableTimer& timer);
    /// The time left while the event runs, else the finished text. Tells whether it runs.
    bool Show(const InGameEvent::IData_TimeBased& event);

private:
    static constexpr long nothing = -2, finished = -1;

    engine::Ref<engine::Text> timerText;
    engine::Term finishedText;
    long shownSeconds = nothing;
    /// The language that the shown time is written in, as `engine::Localization::Revision` tells it apart.
    unsigned shownLanguage = 0;
};

/// A screen's countdown with the buttons that go with it: one to play while the event runs, and one for afterwards.
class CountdownWithButtons {
public:
    /// Adds `playButton` and `finishedButton` to the fields of a `Countdown`.
    void AddFields(engine::Schema& schema);
    void Show(const InGameEvent::IData_TimeBased& event);

private:
    Countdown countdown;
    engine::Ref<engine::Object> playButton, finishedButton;
};
