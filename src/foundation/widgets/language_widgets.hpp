#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/text/text.hpp"

/// A component that acts when it is activated, and whenever the language changes while it is active.
class LanguageFollower : public engine::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    virtual void Apply() = 0;
};

/// Mirrors its object in the right-to-left languages. Letters below it stay readable.
class RTLScaleReverser : public LanguageFollower {
    void Apply() override;

    bool isReversed = false;
};

/// Shows the image of its object in Arabic only.
class ArabicRestaurantName : public LanguageFollower {
    void Apply() override;
};

/// Gives a text its term.
class LocalizedTextManager : public LanguageFollower {
public:
    void Describe(engine::Schema& schema) override;

private:
    void Apply() override;

    engine::Term textTerm;
    /// By default, the one on this object.
    engine::Ref<engine::Text> targetText;
};

/// Keeps an object, which may be its own, active in one language only.
class ActiveByLanguage : public engine::Component {
public:
    enum class Languages { Native, Arabic, English };

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override { Apply(); }

private:
    void Apply();

    Languages language = Languages::Native;
    engine::Ref<engine::Object> objectToActivate;
};

/// Runs the actions listed for the current language, and again whenever it changes.
class LocalizationActionRunner : public engine::Component {
public:
    struct LanguageAction {
        void Describe(engine::Schema& schema);

        std::string language;
        engine::ActionList<> action;
    };

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void Run();

private:
    std::vector<LanguageAction> actions;
    bool runOnCreation = true, runOnFirstFrame = false, runOnActivation = true;
};
