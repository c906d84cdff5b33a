/*
 * Plays clips by binding their tracks and events to objects once and reusing that binding whenever
 * the same clip is played again. Play restores what the previous clip changed, captures the new
 * starting point and applies the first pose; Advance then moves the time, poses, and calls the
 * events passed. Poses and events can run code that starts or stops a clip on this same player.
 * Each start and stop therefore changes the take, and code that sees a different take leaves off.
 */
#include "engine/animation/clip_player.hpp"

#include "engine/animation/track_binding.hpp"
#include "engine/core/log.hpp"
#include "engine/data/field_reader.hpp"

namespace engine {
namespace {

std::vector<AuthoredActions::Call> ReadCalls(const ClipEvent& event, Object& root) {
    ActionList<> actions;
    std::vector<std::string> errors;
    const Node text{.kind = Node::Kind::scalar, .text = event.action, .where = event.where};
    FieldReader(&root, errors).ReadValue(&actions, FieldTypeOf<ActionList<>>(), text);
    return std::move(actions.calls);
}

}  // namespace

struct ClipPlayer::BoundClip {
    struct Event {
        float time;
        AuthoredActions::Call call;
    };

    Clip clip;
    std::vector<TrackBinding> tracks;
    // In order of time, like the clip's own events, which keeps calls of one moment next to each
    // other for CallEvents.
    std::vector<Event> events;

    /// A track or event that finds no target is reported and left out: a window still closes if its shine is gone.
    template <class Report>
    BoundClip(const Clip& clip, Object& root, Report report) : clip(clip) {
        for (const ClipTrack& track : clip->tracks) {
            // Each track is tried by itself, so a failure costs only that track.
            try {
                tracks.emplace_back(track, root);
            } catch (const ContentError& error) {
                report(error);
            }
        }
        for (const ClipEvent& event : clip->events) {
            try {
                for (auto& call : ReadCalls(event, root)) events.push_back({event.time, std::move(call)});
            } catch (const ContentError& error) {
                if (!event.isOptional) report(error);
            }
        }
    }
};

// Builds a binding only to collect its errors, then drops it without capturing or posing anything.
void ClipPlayer::Check(const Clip& clip, Object& root, std::vector<std::string>& problems) {
    if (clip) BoundClip(clip, root, [&](const ContentError& error) { problems.emplace_back(error.what()); });
}

void ClipPlayer::Play(const Clip& clip, Object& root, float startTime) {
    // Must come before Capture, which would otherwise take the old clip's pose for the original
    // state.
    Stop();
    if (!clip) return;

    const auto known = std::ranges::find(bound, clip, &BoundClip::clip);
    const auto report = [&](const ContentError& error) { ReportFault(error, &root); };
    current = known != bound.end() ? *known : bound.emplace_back(std::make_shared<BoundClip>(clip, root, report));
    time = startTime;
    hasEnded = false;
    for (TrackBinding& track : current->tracks) track.Capture();
    Pose(startTime);
}

void ClipPlayer::Advance(float seconds) {
    if (!IsPlaying() || seconds <= 0) return;
    const double before = time;
    time += seconds;
    if (time < 0) return;

    const unsigned thisTake = take;
    const float length = current->clip->length;
    if (!current->clip->loops) {
        // Set before posing and calling, so an event at the end already finds the clip over. Later
        // calls to Advance return at once, so end events are not repeated.
        hasEnded = time >= length;
        Pose(float(time));
        if (take == thisTake) CallEvents(float(before), float(time), hasEnded);
        return;
    }

    // With a length of 2, going from 1.5 to 2.5 gives from 1.5 and to 0.5: events from 1.5 through
    // 2 are called, then those from 0 up to 0.5. The clamp keeps a start below 0 from counting as
    // a lap before the first.
    const double lap = std::floor(time / length), lapBefore = std::floor(std::max(before, 0.0) / length);
    const float from = float(before - lapBefore * length), to = float(time - lap * length);
    Pose(to);
    // However many laps one long frame spans, it ends one and begins one.
    if (take == thisTake && lap > lapBefore) CallEvents(from, length, true);
    if (take == thisTake) CallEvents(lap > lapBefore ? 0 : from, to, false);
}

void ClipPlayer::Stop() {
    ++take;
    // The player lets go of the clip before restoring, so a Stop caused by Restore finds nothing
    // to undo twice.
    if (const auto stopped = std::exchange(current, nullptr))
        for (TrackBinding& track : stopped->tracks) track.Restore();
}

void ClipPlayer::Unbind() {
    Stop();
    bound.clear();
}

bool ClipPlayer::IsLooping() const {
    return current && current->clip->loops;
}

// Stays true after the clip has ended, until it is stopped or replaced.
bool ClipPlayer::Holds(const Clip& clip) const {
    return current && current->clip == clip;
}

float ClipPlayer::NormalizedTime() const {
    if (!IsPlaying()) return 1;
    return time > 0 && current->clip->length > 0 ? float(time / current->clip->length) : 0;
}

void ClipPlayer::Pose(float clipTime) {
    const unsigned thisTake = take;
    // The copied pointer keeps the binding alive even if applying a track unbinds the player.
    for (const auto posed = current; TrackBinding & track : posed->tracks) {
        track.Apply(clipTime);
        if (take != thisTake) return;
    }
}

void ClipPlayer::CallEvents(float from, float to, bool includeEnd) {
    if (current->events.empty()) return;
    const unsigned thisTake = take;
    // Events of one moment belong together: all are called even if the first stops the clip.
    float moment = -1;
    for (const auto playing = current; const auto& [eventTime, call] : playing->events) {
        // An event exactly at the upper bound waits for the next call, which starts there, so it
        // is called once. Only the end of a clip or lap includes its bound.
        if (eventTime < from || (eventTime >= to && !includeEnd)) continue;
        // With events at 1, 1 and 2, a stop caused by the first still lets the second be called,
        // but not the third.
        if (take != thisTake && eventTime != moment) return;
        moment = eventTime;
        if (Entity* target = call.target.Get())
            Guarded(target, [&] { call.action.call(call.action.method, *target, call.argument.get()); });
    }
}

}  // namespace engine
