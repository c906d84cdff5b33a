/*
 * Fills the worlds window with one row for each entry of the current picture list, and carries a
 * tap on a row to a world change or to the locked-world popup. The provider starts with the
 * bundled list and switches to the downloaded one if that arrives. On each activation the window
 * takes the list anew and works out every row's stars and lock from the player's progress. The
 * rows themselves decide whether their world may be entered.
 */
#include "meta/worlds/worlds_window.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/region/language_info.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/worlds/world_button.hpp"
#include "platform/content_delivery.hpp"

namespace {

const engine::Registration<WorldItemInfoList, WorldItemInfoListProvider, WorldItem, WorldsWindow, WorldLockedWindow>
    registration;

// Carries the number from the tapped row to the popup, which have no reference to each other.
struct WorldToFinish {
    int number = 0;
};

}  // namespace

void WorldItemInfo::Describe(engine::Schema& schema) {
    schema.Required("itemSprite", itemSprite);
    schema.Field("arabicSprite", arabicSprite);
}

// The Arabic picture is optional, so an entry without one shows the ordinary picture in Arabic
// too.
engine::Sprite WorldItemInfo::ItemSprite() const {
    return arabicSprite && LanguageInfo::IsArabicLanguage() ? arabicSprite : itemSprite;
}

void WorldItemInfoListProvider::Describe(engine::Schema& schema) {
    schema.Required("worldItemInfoList_Local", worldItemInfoList_Local);
    schema.Required("worldItemInfoList_Remote_Ref", worldItemInfoList_Remote_Ref);
}

engine::Routine WorldItemInfoListProvider::LoadRemoteList() {
    const auto download = platform::Delivery().Download(worldItemInfoList_Remote_Ref.address);
    co_await download.Wait();
    // The handle is filled only after a successful download. Until then, and after a failure, it
    // stays invalid, and GetWorldItemInfoList keeps returning the bundled list.
    if (download.Succeeded()) worldItemInfoListHandle.SetHandle(worldItemInfoList_Remote_Ref.Hold());
}

const WorldItemInfoList& WorldItemInfoListProvider::GetWorldItemInfoList() const {
    const bool isRemote = worldItemInfoListHandle.IsValid();
    engine::Log::Info("WorldItemInfoListProvider: returning {}", isRemote ? "remote" : "local");
    return isRemote ? worldItemInfoListHandle.Result() : *worldItemInfoList_Local;
}

void WorldItem::Describe(engine::Schema& schema) {
    schema.Required("myImage", myImage);
    schema.Required("worldNameText", worldNameText);
    schema.Required("starsCountText", starsCountText);
    schema.Required("lockedPanel", lockedPanel);
    schema.Required("enterButton", enterButton);
    schema.Required("hereMarker", hereMarker);
    schema.Required("openWorldLockedWindowEvent", openWorldLockedWindowEvent);
    schema.Action("OnEnterButtonClick", &WorldItem::OnEnterButtonClick);
    schema.Action("OnLockedPanelClicked", &WorldItem::OnLockedPanelClicked);
}

// The lock and the enter button follow separate rules, so both can be off: the current world is
// unlocked but cannot be entered again.
void WorldItem::SetUI(engine::Sprite sprite, int starsCount, bool isLocked) {
    myImage->SetSprite(sprite);
    worldNameText->SetTerm(engine::Term(fmt::format("UI/WorldName_{}", Number())));
    starsCountText->SetText(fmt::format("{}/{}", starsCount, LevelList::count));
    lockedPanel->SetActive(isLocked);
    enterButton->SetActive(CanEnter());
    hereMarker->SetActive(Number() == CurrentWorld::Instance().CurrentWorldNumber());
}

// With world 1 shown and 2 the last unlocked, world 2 can be entered, world 3 only once the keys
// of worlds 1 and 2 are held, and world 4 not at all.
bool WorldItem::CanEnter() const {
    const CurrentWorld& world = CurrentWorld::Instance();
    const int last = world.LastUnlockedWorld();
    if (Number() == world.CurrentWorldNumber() || Number() > CurrentWorld::WORLD_COUNT) return false;
    return Number() <= last || (Number() == last + 1 && IsWorldPlayedThrough(last));
}

void WorldItem::OnEnterButtonClick() {
    // Asked again because the button's visibility dates from the last SetUI.
    if (CanEnter()) EnterWorld(Number());
}

void WorldItem::OnLockedPanelClicked() {
    // Stores the number of the world before this one: a tap on world 4 stores 3. It must precede
    // the event, since the popup reads it on activation.
    WorldLockedWindow::SetWorldIndex(Number() - 1);
    openWorldLockedWindowEvent->Raise();
}

void WorldsWindow::Describe(engine::Schema& schema) {
    schema.Required("worldItemInfoListProvider", worldItemInfoListProvider);
    schema.Required("worldItemTemplate", worldItemTemplate);
    schema.Required("worldItemParent", worldItemParent);
}

void WorldsWindow::OnActivate() {
    const auto& worlds = worldItemInfoListProvider->GetWorldItemInfoList().worldItemInfos;
    while (worldItems.size() < worlds.size()) {
        worldItems.emplace_back(engine::Instantiate(*worldItemTemplate, worldItemParent.Get()));
        worldItems.back()->Owner().SetName(fmt::format("World{}", worldItems.size()));
    }

    const int newest = PlayerInfo::LevelIndex(), keys = PlayerInfo::Instance().AllKeys();
    // Goes over the rows, not the worlds, because the list may be shorter than on an earlier
    // activation. Surplus rows are hidden and kept for reuse.
    for (int i = 0; i < std::ssize(worldItems); ++i) {
        worldItems[i]->Owner().SetActive(i < std::ssize(worlds));
        if (i >= std::ssize(worlds)) continue;
        const int first = i * LevelList::count;
        // If a world had 10 levels, a level index of 23 with 23 keys would give rows 0 and 1 all
        // 10, row 2 the remainder 3 and row 3 none. Row 3 would also be locked, since 23 < 30. At
        // index 20 row 2 would show 0 but be open.
        const int count = newest >= first + LevelList::count ? LevelList::count
                          : newest > first                   ? keys % LevelList::count
                                                             : 0;
        worldItems[i]->SetUI(worlds[i].ItemSprite(), count, newest < first);
    }
}

int WorldLockedWindow::WorldIndex() {
    return engine::Slot<WorldToFinish>().number;
}

void WorldLockedWindow::SetWorldIndex(int number) {
    engine::Slot<WorldToFinish>().number = number;
}

void WorldLockedWindow::Describe(engine::Schema& schema) {
    schema.Required("text", text);
}

void WorldLockedWindow::OnActivate() {
    text->SetParameter("WorldIndex", WorldIndex());
}
