#pragma once

#include "engine/engine.hpp"
#include "foundation/sequence/sequence_step.hpp"

class MenuHelperStat;
class PopUpManager;

enum class PopUpEnum { special, character };

/// An offer that the map may push at the player. The offers live in a higher layer.
class IQueuedPopUp {
public:
    /// Opens its window if it has something to offer now, and tells whether it did.
    virtual bool TryOpenPopUp() = 0;
    /// The queue watches this, so a window need not report that it has closed, however that came about.
    virtual bool IsPopUpOpen() const = 0;

protected:
    ~IQueuedPopUp() = default;
};

struct PopUpClass {
    void Describe(engine::Schema& schema);

    PopUpEnum type = PopUpEnum::special;
    /// Gets a turn on every visit of the map, rather than once a run.
    bool eachSceneOpen = false;
    bool isDone = false;
};

/// The order of the popups, and which of them have had their turn in this run.
class PopUpStat : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    /// Unless `isAll`, only the entries that ask for it get another turn.
    void ResetData(bool isAll);
    /// Seconds for a popup to wait on a visit that started the queue over.
    float FunctionDelay() const { return firstSceneOpen ? 0.5f : 0; }

    std::vector<PopUpClass> popUp_orderList;
    bool isAllDone = false, firstSceneOpen = true;
};

/// The step that gives each popup its turn, one at a time.
class PopUpManager : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override { popUpStat->ResetData(!popUpStat->isAllDone); }

    bool CanRun() const override { return true; }
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

private:
    /// Goes down the list until a popup opens or all are done.
    void PopUp_Check();
    bool PopUp_OneMenu(PopUpEnum type);

    engine::Asset<PopUpStat> popUpStat;
    engine::Asset<MenuHelperStat> menuHelperStat;
    engine::Ref<IQueuedPopUp> opened;
};

/// Names the map's offers for the queue.
class AllForegroundManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    engine::Ref<IQueuedPopUp> specialOfferManager, characterOfferBtn;
};

/// Lets the queue reach offers that belong to another template.
class MenuHelperStat : public engine::DataAsset {
public:
    void FindScripts() { allForegroundManager = engine::FindFirst<AllForegroundManager>(); }

    engine::Ref<AllForegroundManager> allForegroundManager;
};

class AllOtherManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Required("menuHelperStat", menuHelperStat); }
    void OnCreate() override { menuHelperStat->FindScripts(); }

private:
    engine::Asset<MenuHelperStat> menuHelperStat;
};
