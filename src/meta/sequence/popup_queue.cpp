/*
 * Gives each popup on a shared list its turn within one sequence step. Run alternates between a
 * check, which goes down the list until one popup opens, and a wait until that popup has closed.
 * Progress lives in the PopUpStat asset, and ResetData decides which entries get another turn on a
 * visit.
 */
#include "meta/sequence/popup_queue.hpp"

namespace {
const engine::Registration<PopUpStat, PopUpManager, AllForegroundManager, MenuHelperStat, AllOtherManager> registration;
}

void PopUpClass::Describe(engine::Schema& schema) {
    schema.Required("type", type);
    schema.Field("eachSceneOpen", eachSceneOpen);
}

void PopUpStat::Describe(engine::Schema& schema) {
    schema.Field("popUp_orderList", popUp_orderList);
}

// OnFirstFrame passes the negated isAllDone: a queue left before its end starts over in full,
// while a finished one repeats just the entries marked eachSceneOpen.
void PopUpStat::ResetData(bool isAll) {
    isAllDone = false;
    firstSceneOpen = isAll;
    for (PopUpClass& entry : popUp_orderList)
        if (isAll || entry.eachSceneOpen) entry.isDone = false;
}

void PopUpManager::Describe(engine::Schema& schema) {
    schema.Required("popUpStat", popUpStat);
    schema.Required("menuHelperStat", menuHelperStat);
}

engine::Routine PopUpManager::Run() {
    for (PopUp_Check(); !popUpStat->isAllDone; PopUp_Check())
        co_await engine::While([this] { return opened && opened->IsPopUpOpen(); });
}

void PopUpManager::PopUp_Check() {
    engine::Log::Info(">>> PopUp : start");
    if (popUpStat->isAllDone) return;
    for (PopUpClass& entry : popUpStat->popUp_orderList) {
        // The turn is spent before the offer is asked, so an entry that declines is not asked
        // again until a reset.
        if (std::exchange(entry.isDone, true)) continue;
        const bool canOpen = PopUp_OneMenu(entry.type);
        engine::Log::Info(">>> PopUp type: {} canOpen:{}", entry.type == PopUpEnum::special ? "special" : "character",
                          canOpen ? "True" : "False");
        if (canOpen) return;
    }
    popUpStat->isAllDone = true;
    engine::Log::Info(">>> PopUp : Finish   isAllDone: True");
}

bool PopUpManager::PopUp_OneMenu(PopUpEnum type) {
    const auto& offers = menuHelperStat->allForegroundManager;
    if (!offers) return false;
    opened = type == PopUpEnum::special ? offers->specialOfferManager : offers->characterOfferBtn;
    return opened && opened->TryOpenPopUp();
}

void AllForegroundManager::Describe(engine::Schema& schema) {
    schema.Field("specialOfferManager", specialOfferManager);
    schema.Field("characterOfferBtn", characterOfferBtn);
}
