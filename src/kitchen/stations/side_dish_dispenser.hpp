#pragma once

#include "kitchen/stations/dispenser.hpp"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine
class SideDishDispenser;

/// The machines of one side dish. Its upgrades open more of them, or more slots of a single one.
class SideDishDispenserManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    SideDishDispenserManagerParameters& MyParams() const { return *myParams; }
    const std::vector<engine::Ref<SideDishDispenser>>& Dispensers() const { return dispensers; }

    void OnPreparationBegin();
    void OnPreparationEnd();
    /// Stops the working sound unless a machine still prepares.
    void CheckIfPreparing();
    void OnClear() { CheckIfPreparing(); }

private:
    engine::Asset<SideDishDispenserManagerParameters> myParams;
    /// When set, this decides how much is open.
    engine::Asset<SideDishDispenserManagerParameters> altParams;
    std::vector<engine::Ref<SideDishDispenser>> dispensers;
    engine::Ref<engine::AudioSource> audioSource;
};

/// A machine that makes a side dish.
class SideDishDispenser : public Dispenser {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTap() override;

    DispenserParameters& MyParams() const override { return myDispenserManager->MyParams(); }
    void SetDispenserManager(SideDishDispenserManager& manager);
    bool IsLocked() const { return isLocked; }
    void SetLocked(bool locked) { isLocked = locked; }
    /// A machine that is its own serve place starts only while it has room.
    bool IsTapAllowed() const;

protected:
    engine::Routine Prepare() override;

    engine::Ref<engine::Object> idleEffect, preparationEffect;

private:
    void SetServePlaceUnlockCount(int count);

    /// Pinned to the pivot of the machine's picture.
    engine::Ref<engine::Object> preparationDisplay;
    engine::Ref<engine::Image> containerImage;
    bool dontUseSpriteFromParameters = false;

    engine::Ref<SideDishDispenserManager> myDispenserManager;
    bool isLocked = false;
};

/// Shows a side dish rising in its container, on a slot that the running preparation is going to fill.
class SlotFillingDisplay : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnLateFrame() override;

private:
    bool IsBeingFilled() const;

    engine::Ref<SideDishDispenser> dispenser;
    engine::Ref<BasePlace> slot;
    engine::Asset<SideDishIngredientParameters> sideDish;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Image> containerImage, foodImage;
};
