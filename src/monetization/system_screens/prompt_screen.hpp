#pragma once

#include "engine/engine.hpp"
#include "platform/prompt.hpp"

/// A screen that a phone's system or an ad kit would draw. It stays for the run, over every scene, and shows its
/// content from the moment it is asked until the player answers.
template <class Request>
class PromptScreen : public engine::Component {
public:
    void Describe(engine::Schema& schema) override {
        schema.Required("content", content);
        schema.Action("Accept", &PromptScreen::Accept);
        schema.Action("Decline", &PromptScreen::Decline);
    }
    void OnCreate() override { Prompt().asked.Add(this, &PromptScreen::Open); }

    void Accept() { Close(true); }
    void Decline() { Close(false); }

private:
    virtual platform::Prompt<Request>& Prompt() const = 0;
    virtual void Present(const Request&) {}

    void Open(const Request& request) {
        content->SetActive(true);
        Present(request);
    }
    void Close(bool isAccepted) {
        StopAllRoutines();
        content->SetActive(false);
        Prompt().Answer(isAccepted);
    }

    engine::Ref<engine::Object> content;
};
