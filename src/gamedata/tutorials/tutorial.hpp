#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/tutorials/tutorial_provider.hpp"

/// Shows authored steps on the overlay, moving on each time the step's event is raised.
class Tutorial : public engine::Component {
public:
    enum class TutorialModifier { hide, doNothing, show };

    struct TutorialAction {
        void Describe(engine::Schema& schema);

        bool blockInput = false;
        float backgroundTint = 0;
        /// Unsaid, a step with a message shows it and one without hides the bubble.
        std::optional<TutorialModifier> messageMode;
        engine::Term localizedMessageContent;
        engine::Ref<engine::Object> messageTarget;
        std::vector<TutorialVisibleArea::Properties> visibleAreas;
        engine::Asset<GameEvent> goToNextEvent;
        engine::ActionList<> onRun;
    };

    /// Both count from 0; the level is the global index.
    struct SubLevelId {
        void Describe(engine::Schema& schema);
        bool IsCurrent() const;

        int level = 0, subLevel = 0;
    };

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnFirstFrame() override;

protected:
    /// Shows the next step; after the last, it clears the overlay.
    void RunNext();
    /// Set when the last step of a `runOnce` tutorial is shown.
    bool HasRun() const;

    engine::Ref<TutorialProvider> tutorialProvider;
    /// When given, the tutorial starts in that sub-level only.
    std::optional<SubLevelId> correspondingSublevel;
    bool runOnStart = false;
    /// At first the event that starts the tutorial; from then on, the one that the step on show waits for.
    engine::Asset<GameEvent> goToNextEvent;
    bool runOnce = false, sendAnalyticsEvent = false;
    std::string key;
    std::vector<TutorialAction> tutorialActions;
    int currentIndex = -1;

private:
    bool MayStart() const;
    void WaitFor(engine::Asset<GameEvent> event);
    void Show(const TutorialAction& action);
    void Finish();
    std::string AnalyticsKey() const;
};
