#pragma once

#include <functional>
#include <vector>

#include "engine/engine.hpp"

/// Something that the back key must not interrupt, such as a tutorial.
class BackKeyBlocker {
public:
    virtual bool BlocksBackKey() const = 0;

protected:
    ~BackKeyBlocker() = default;
};

/// The scene's stack of things that the back key can close. Each screen, window and popup pushes one as it opens.
class GameplayBackButton : public engine::Component {
public:
    /// True when it closed something; false passes the key on to the action below it.
    using BackAction = std::function<bool()>;

    /// Does nothing in a scene without a back button. The action lapses with its owner.
    static void TryQueueAction(const engine::Trackable* owner, BackAction action);

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Runs when there was nothing to close.
    engine::ActionList<> defaultAction;

private:
    struct Entry {
        engine::Watch owner;
        BackAction action;
    };

    static engine::Signal<const Entry&>& QueueActionEvent();
    void QueueAction(const Entry& entry) { actions.push_back(entry); }

    engine::Ref<BackKeyBlocker> tutorialProvider;
    std::vector<Entry> actions;
};
