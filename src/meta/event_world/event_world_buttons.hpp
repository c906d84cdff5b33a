#pragma once

#include "gamedata/progress/current_level.hpp"

namespace engine {
class Animator;
}
class Event_Remote;
class GameEvent;
class NoticeTextManager;

/// The map's way into the event world. It is announced a few levels before it can be used.
class EventButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void SetState();
    void OnClick();

private:
    engine::Asset<Event_Remote> event_Remote;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> shineImage;
    engine::Term noticeText;  // "000" stands for the level at which it opens
    engine::Asset<NoticeTextManager> noticeTextManager;
    engine::Asset<GameEvent> eventTutorialEvent;
    bool isAvailable = false;
};

/// The way from an event's map back to the main one.
class EventWorld_BackButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnFirstFrame() override { CurrentWorld::Instance().SetWorldType(eventWorldType); }
    void OnDeactivate() override;

    void GoWorldScene();

private:
    CurrentWorld::WorldTypeEnum eventWorldType = CurrentWorld::WorldTypeEnum::Event;
    engine::Asset<GameEvent> onBackButtonClicked;
};
