/*
 * Queues reports of pointer, wheel, back key and typing, and turns them once a frame into hover,
 * press, click and drag calls on components. The reporting calls only append to the queue;
 * `Dispatch` drains it through `Handle`, which updates the pointer's position and the state of the
 * press. A press belongs to `pressed` until it is released or `TryBeginDrag` hands it to
 * `dragged`, so it ends in a click or in a drag, not in both. Windows that come up leave holds and
 * refusals here, which later presses are checked against.
 */
#include "engine/ui/input.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/slot.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
namespace {

/// How far, in canvas units, a press may wander and still be a click.
constexpr float dragThreshold = 18;
/// Longer than any window takes to appear, and long enough for a hand that was tapping to notice and stop.
constexpr double holdSeconds = 0.8;
/// As a system's double click: how soon, and how near in canvas units, a second click follows the first.
constexpr double doubleClickSeconds = 0.5;
constexpr float doubleClickReach = 48;

// An object counts as within itself, and null is within nothing.
bool IsWithin(const Object* object, const Object& ancestor) {
    for (; object; object = object->Parent())
        if (object == &ancestor) return true;
    return false;
}

void Send(Object* receiver, void (PointerHandler::*event)()) {
    // Goes by index and reads the size anew each time, since a handler may add components while
    // this runs. Liveness too is checked just before each call, so a handler that an earlier one
    // switched off hears nothing.
    for (std::size_t i = 0; receiver && i < receiver->Components().size(); ++i) {
        Component& component = *receiver->Components()[i];
        if (auto* handler = dynamic_cast<PointerHandler*>(&component); handler && component.IsLive())
            Guarded(&component, [&] { (handler->*event)(); });
    }
}

template <class Test>
DragHandler* FindDragHandler(Object* from, Test accepts) {
    // An object that holds its taps ends the search, so neither it nor anything above it can take
    // the drag or the wheel.
    for (; from && !Input::IsHoldingTaps(*from); from = from->Parent())
        for (auto& component : from->Components())
            if (auto* handler = dynamic_cast<DragHandler*>(component.get()))
                if (component->IsLive() && accepts(*handler)) return handler;
    return nullptr;
}

}  // namespace

void Input::Press(Vec2 pixel) {
    Slot<Input>().queue.push_back({.kind = Event::Kind::press, .value = pixel});
}

void Input::Move(Vec2 pixel) {
    Slot<Input>().queue.push_back({.kind = Event::Kind::move, .value = pixel});
}

void Input::Release(Vec2 pixel) {
    Slot<Input>().queue.push_back({.kind = Event::Kind::release, .value = pixel});
}

void Input::Wheel(float notches) {
    Slot<Input>().queue.push_back({.kind = Event::Kind::wheel, .value = {0, notches}});
}

void Input::PressBack() {
    Slot<Input>().queue.push_back({.kind = Event::Kind::back});
}

void Input::Type(std::string text) {
    Slot<Input>().queue.push_back({.kind = Event::Kind::text, .text = std::move(text)});
}

void Input::PressKey(Key key) {
    Slot<Input>().queue.push_back({.kind = Event::Kind::key, .key = key});
}

bool Input::WasBackPressed() {
    return Slot<Input>().wasBackPressed;
}

bool Input::WasPointerPressed() {
    return Slot<Input>().wasPressed;
}

bool Input::WasPointerReleased() {
    return Slot<Input>().wasReleased;
}

bool Input::IsPointerHeld() {
    return Slot<Input>().isHeld;
}

Vec2 Input::PointerPosition() {
    return Slot<Input>().position;
}

Signal<const std::string&>& Input::TextTyped() {
    return Slot<Input>().textTyped;
}

Signal<Input::Key>& Input::KeyPressed() {
    return Slot<Input>().keyPressed;
}

double Input::PressTime() {
    return Slot<Input>().pressTime;
}

void Input::HoldTaps(const Object& object) {
    auto& input = Slot<Input>();
    // A click, or the back key in this frame, is the player's: what it brings up is theirs to tap at once.
    if ((input.isClicking || input.wasBackPressed) && !input.isByItself) return;
    // Drops holds whose object is gone, and an earlier one on this object, so there is at most one
    // per object and a repeated call starts the time afresh.
    std::erase_if(input.holds, [&](const Hold& hold) { return !hold.object || hold.object == &object; });
    input.holds.push_back({const_cast<Object*>(&object), Time::RealNow() + holdSeconds});
}

void Input::ByItself(const std::function<void()>& bringUp) {
    auto& input = Slot<Input>();
    // The former value is put back on both ways out, so a nested call does not end the outer one's
    // effect and an exception does not leave the flag set.
    const bool wasByItself = std::exchange(input.isByItself, true);
    try {
        bringUp();
    } catch (...) {
        input.isByItself = wasByItself;
        throw;
    }
    input.isByItself = wasByItself;
}

void Input::RefuseSecondClick(const Object& window) {
    auto& input = Slot<Input>();
    // A window that the game brought up by itself answers no click of the player's, and one that comes up after the
    // next press has begun is too late for that press.
    if (input.isByItself || input.pressTime > input.clickTime || Time::RealNow() > input.clickTime + doubleClickSeconds)
        return;
    std::erase_if(input.refusals, [&](const Refusal& refusal) { return !refusal.window || refusal.window == &window; });
    input.refusals.push_back({const_cast<Object*>(&window), input.clickPosition, input.clickTime + doubleClickSeconds});
}

bool Input::IsHoldingTaps(const Object& object) {
    // A hold that has run out may still be listed, so its end is compared with the clock.
    return TapsHeldUntil(object) > Time::RealNow();
}

double Input::TapsHeldUntil(const Object& object) {
    for (const Hold& hold : Slot<Input>().holds)
        if (hold.object == &object) return hold.until;
    return 0;
}

void Input::Dispatch() {
    // These flags last until the next `Dispatch`. A press and release that arrive in the same
    // frame set both of them, though `isHeld` is false again by the end.
    wasPressed = wasReleased = wasBackPressed = false;
    // What handlers queue while events are being handled lands in the other vector and waits for
    // the next frame, so the loop neither grows nor has its events moved under it.
    std::swap(queue, dispatching);
    for (std::size_t i = 0; i < dispatching.size(); ++i) {
        // A mouse reports far more often than frames come; only where it ended up matters.
        const auto isMove = [&](std::size_t at) {
            return at < dispatching.size() && dispatching[at].kind == Event::Kind::move;
        };
        // Skips a move only when another follows directly. Of move, move, press, move, the second,
        // third and fourth are handled, so the press still comes after the pointer has reached its
        // place.
        if (!isMove(i) || !isMove(i + 1)) Guarded(nullptr, [&] { Handle(dispatching[i]); });
    }
    dispatching.clear();
}

void Input::Handle(const Event& event) {
    switch (event.kind) {
        case Event::Kind::press:
            // Ends the old press before `position` changes and without a click, so the object
            // under the first finger gets its pointer up but no tap.
            if (isHeld) EndPress(false);
            position = Screen::ToWorld(event.value);
            BeginPress();
            break;
        case Event::Kind::move: MoveTo(Screen::ToWorld(event.value)); break;
        case Event::Kind::release:
            // Moves first, so that `hovered` is right when `EndPress` compares it with the pressed
            // object, and a drag receives its last stretch before it ends.
            MoveTo(Screen::ToWorld(event.value));
            if (isHeld) EndPress(true);
            break;
        case Event::Kind::wheel:
            // Wheel events carry no place of their own, so the search starts from what lies under
            // the last known position.
            if (auto* handler = FindDragHandler(HitTest(position), [](auto&) { return true; }))
                handler->OnWheel(event.value.y);
            break;
        case Event::Kind::back: wasBackPressed = true; break;
        case Event::Kind::text: textTyped.Raise(event.text); break;
        case Event::Kind::key: keyPressed.Raise(event.key); break;
    }
}

void Input::MoveTo(Vec2 point) {
    const Vec2 movement = point - std::exchange(position, point);
    // Hovering rests while a drag goes on, and catches up with the first move after it.
    if (dragged) return dragged->OnDrag(movement);
    // Tried again on every move beyond the threshold while no handler accepts, so a press that
    // wandered sideways can still become a drag once its overall direction suits one.
    if (isHeld && glm::distance(position, pressPosition) > dragThreshold) TryBeginDrag();
    Hover(TapReceiver(HitTest(position)));
}

void Input::BeginPress() {
    isHeld = wasPressed = true;
    pressTime = Time::RealNow();
    pressPosition = position;
    // Kept apart from `pressed`, as a drag may start on an object that no tap handler answers for.
    pressedHit = HitTest(position);
    // Only the press that follows the click can finish a double click with it.
    const bool isSecondClick = std::ranges::any_of(std::exchange(refusals, {}), [&](const Refusal& refusal) {
        return refusal.window && pressTime <= refusal.until &&
               glm::distance(position, refusal.at) <= doubleClickReach && IsWithin(pressedHit.Get(), *refusal.window);
    });
    pressed = isSecondClick ? nullptr : TapReceiver(pressedHit.Get());
    Hover(pressed.Get());
    Send(pressed.Get(), &PointerHandler::OnPointerDown);
}

// State is cleared before the handlers are called, so one that asks `IsPointerHeld` already finds
// the press over.
void Input::EndPress(bool mayClick) {
    isHeld = false;
    wasReleased = true;
    if (const auto handler = std::exchange(dragged, nullptr)) handler->OnEndDrag();
    Object* receiver = std::exchange(pressed, nullptr).Get();
    Send(receiver, &PointerHandler::OnPointerUp);
    // After a drag has begun `receiver` is null, so no click follows.
    if (mayClick && receiver && hovered == receiver) {
        // Set before `OnClick`, because a window opened by the handler may call
        // `RefuseSecondClick`, which reads them.
        clickPosition = position;
        clickTime = Time::RealNow();
        isClicking = true;
        Send(receiver, &PointerHandler::OnClick);
        isClicking = false;
    }
}

void Input::TryBeginDrag() {
    const Vec2 direction = position - pressPosition;
    dragged = FindDragHandler(pressedHit.Get(), [&](auto& handler) { return handler.AcceptsDrag(direction); });
    if (!dragged) return;
    // Takes the press from its object, which hears a pointer up and can no longer be clicked by
    // this press.
    Send(std::exchange(pressed, nullptr).Get(), &PointerHandler::OnPointerUp);
    dragged->OnBeginDrag();
    // Hands over the whole way from the press, so what was moved below the threshold is not lost:
    // with moves to 10 and then 20 units, the first call gets 20.
    dragged->OnDrag(direction);
}

void Input::Hover(Object* object) {
    if (hovered == object) return;
    // `hovered` changes before either call, and the old object hears its exit before the new one
    // hears its enter.
    Send(std::exchange(hovered, object).Get(), &PointerHandler::OnPointerExit);
    Send(object, &PointerHandler::OnPointerEnter);
}

}  // namespace engine
