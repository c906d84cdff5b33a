#pragma once

#include "meta/sequence/popup_queue.hpp"

class WindowController;

/// Moves the special offers on as the map opens, and shows the current one through its button and the popup queue.
class SpecialOfferManager : public engine::Component, public IQueuedPopUp {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Once a run for each offer.
    bool TryOpenPopUp() override;
    bool IsPopUpOpen() const override;
    /// Unless there is no offer, or a tutorial is running.
    void OpenSpecialOfferWindow();

private:
    void OnSpecialOfferEnded();

    engine::Ref<engine::Object> specialOfferButton;
    engine::Ref<WindowController> specialOfferWindow;
};
