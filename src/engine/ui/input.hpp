#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/signal.hpp"

namespace engine {

class DragHandler;

/// The player's one pointer, back key and typing. Events are queued, and take effect as the next frame begins.
class Input {
public:
    enum class Key { backspace, enter };

    // What the window, or a tool in its place, reports. Pixels count from the top left.
    /// A second press while one is held, as from another finger, ends the first.
    static void Press(Vec2 pixel);
    static void Move(Vec2 pixel);
    static void Release(Vec2 pixel);
    static void Wheel(float notches);
    static void PressBack();
    static void Type(std::string text);
    static void PressKey(Key key);

    // What the game may ask.
    static bool WasBackPressed();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static bool IsPointerHeld();
    /// In world space.
    static Vec2 PointerPosition();
    static Signal<const std::string&>& TextTyped();
    static Signal<Key>& KeyPressed();
    /// Real time at which the pointer last went down.
    static double PressTime();

    /// Keeps taps meant for what was below off something that has just come up by itself, as a popup does at the
    /// buzzer: for its first 0.8 s of real time it catches every tap on its rectangle and hands none on, so only a
    /// press begun after that reaches it. A press begun before never clicks it anyway, since a release clicks only
    /// what was pressed. Nothing is held when it came up in answer to the player, as a window opened by a button of
    /// another does, or one that the back key opened in this frame, unless the game brought it up `ByItself`.
    static void HoldTaps(const Object& object);
    /// Runs `bringUp` as the game's own doing even inside a click, so that what it brings up holds taps: what a
    /// level's course brings, when the tap that puts a lesson away sets it off.
    static void ByItself(const std::function<void()>& bringUp);
    /// For a window that asks before gems, money or energy are spent: when it comes up within a double click's time of
    /// a click, the next press does not reach it if it lands where that click did, since that is the second half of a
    /// double click on its opener and not an answer to its question. A press anywhere else reaches it at once.
    static void RefuseSecondClick(const Object& window);
    static bool IsHoldingTaps(const Object& object);
    /// When the hold on it ends, in real time; 0 for an object that is not held.
    static double TapsHeldUntil(const Object& object);

private:
    friend class Application;
    struct Event {
        enum class Kind { press, move, release, wheel, back, text, key } kind;
        Vec2 value{0};
        std::string text;
        Key key = Key::enter;
    };

    void Dispatch();
    void Handle(const Event& event);
    void MoveTo(Vec2 point);
    void BeginPress();
    void EndPress(bool mayClick);
    void TryBeginDrag();
    void Hover(Object* object);

    std::vector<Event> queue, dispatching;
    Vec2 position{0}, pressPosition{0};
    Ref<Object> pressedHit, pressed, hovered;
    Ref<DragHandler> dragged;
    struct Hold {
        Ref<Object> object;
        double until;
    };
    std::vector<Hold> holds;
    struct Refusal {
        Ref<Object> window;
        Vec2 at;
        double until;
    };
    std::vector<Refusal> refusals;
    Vec2 clickPosition{0};
    double pressTime = 0, clickTime = -1e9;
    bool isHeld = false, wasPressed = false, wasReleased = false, wasBackPressed = false, isClicking = false,
         isByItself = false;
    Signal<const std::string&> textTyped;
    Signal<Key> keyPressed;
};

/// The topmost object that catches a tap at this point, or null.
Object* HitTest(Vec2 worldPoint);
/// The object whose handlers a tap on `hit` reaches, or null; null too when `hit` holds its taps.
Object* TapReceiver(Object* hit);
/// Where an object with a handler catches taps, in its own space.
Rect TapBounds(const Object& object);

}  // namespace engine
