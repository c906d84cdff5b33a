/*
 * Writes an event's remaining time into a text, and a finished text once it no longer runs. What
 * was last written is remembered, so calls in every frame touch the text only when the result
 * would differ. The variant with buttons switches them by the same answer.
 */
#include "events/framework/countdown.hpp"

#include "engine/text/text.hpp"
#include "foundation/time/time_span_formatter.hpp"

void Countdown::AddFields(engine::Schema& schema) {
    schema.Required("timerText", timerText);
    schema.Field("finishedText", finishedText);
}

void Countdown::ShowRemaining(const ScriptableTimer& timer) {
    long seconds = long(std::max(timer.Remaining(), 0.0f));
    // 3725 s become 3720, so above an hour the text is rewritten once a minute instead of once a
    // second.
    if (seconds >= 3600) seconds -= seconds % 60;  // beside hours, seconds are not shown
    // The time is written out in words of the language of its moment, which the text cannot follow by itself.
    const unsigned language = engine::Localization::Revision();
    if (seconds == shownSeconds && language == shownLanguage) return;
    shownSeconds = seconds;
    shownLanguage = language;
    timerText->SetText(TimeSpanFormatter::Instance().Format(engine::TimeSpan::FromSeconds(double(seconds))));
}

bool Countdown::Show(const InGameEvent::IData_TimeBased& event) {
    if (event.IsRunning()) {
        ShowRemaining(event.Timer());
        return true;
    }
    // The marker is negative, unlike any real time, so the finished text is set once and a new
    // run's first time still counts as a change.
    if (std::exchange(shownSeconds, finished) != finished) timerText->SetTerm(finishedText);
    return false;
}

void CountdownWithButtons::AddFields(engine::Schema& schema) {
    countdown.AddFields(schema);
    schema.Required("playButton", playButton);
    schema.Required("finishedButton", finishedButton);
}

void CountdownWithButtons::Show(const InGameEvent::IData_TimeBased& event) {
    const bool isRunning = countdown.Show(event);
    playButton->SetActive(isRunning);
    finishedButton->SetActive(!isRunning);
}
