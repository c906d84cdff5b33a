/*
 * Drives the restaurants on a map: whether a kitchen's content is on the device, whether progress
 * has opened it, and where a tap leads. A building starts as checking, asks for its download size
 * on the first frame, and moves through SetStatus until it is finished. That state calls
 * OnDownloadFinished and lets OnClick reach Enter, the two steps that RestaurantBuilding overrides
 * to add its lock. A building's place among its siblings picks its kitchen and its unlock level,
 * so the order of the scene's objects matters.
 */
#include "meta/restaurants/restaurant_building.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/region/language_info.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/player_info.hpp"
#include "meta/restaurants/restaurant_windows.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"
#include "platform/content_delivery.hpp"

namespace {

const engine::Registration<RestaurantBuilding, RestaurantBuilding_Event> registration;

// The first world's first forty levels are shared by two restaurants.
constexpr int levelsPerRestaurant = 40, secondRestaurantLevel = 15;

}  // namespace

// In later worlds a restaurant opens every 40 levels from the world's start: position 1 of world 2
// opens at 40 + LevelList::count. In world 1, position 1 opens at 15, position 2 at 40 * (2 - 1) =
// 40 and position 3 at 80. Position 0 there gives -40, which lies below any level index, so that
// restaurant is open from the start.
int RestaurantUnlockLevel(int worldNumber, int position) {
    if (worldNumber > 1) return levelsPerRestaurant * position + LevelList::count * (worldNumber - 1);
    return position == 1 ? secondRestaurantLevel : levelsPerRestaurant * (position - 1);
}

// Must agree with RestaurantUnlockLevel. For the later worlds that holds as long as
// LevelList::count is a multiple of 40, since their unlock levels are offset by it.
bool RestaurantOpensAt(int levelIndex) {
    return levelIndex == secondRestaurantLevel || levelIndex % levelsPerRestaurant == 0;
}

void KitchenBuilding::Describe(engine::Schema& schema) {
    schema.Required("levelList", levelList);
    schema.Required("upgradeObject", upgradeObject);
    schema.Required("downloadButton", downloadButton);
    schema.Required("downloadProgressFill", downloadProgressFill);
    schema.Action("OnClick", &KitchenBuilding::OnClick);
}

void KitchenBuilding::OnCreate() {
    upgradeObject->SetActive(false);
    SetStatus(DownloadStatus::checking);
}

KitchenInfo& KitchenBuilding::Kitchen() const {
    // The map needs a kitchen for each sibling, as at() throws when the index is past the list.
    return *levelList->Kitchens().at(Owner().SiblingIndex());
}

// Taps while checking or downloading do nothing, so a running download is not started twice.
void KitchenBuilding::OnClick() {
    if (downloadStatus == DownloadStatus::finished)
        Enter();
    else if (downloadStatus == DownloadStatus::pending)
        StartRoutine(DownloadDependencies());
}

void KitchenBuilding::Enter() {
    UpgradingKitchenHolder::Instance().SetKitchenInfo(Kitchen());
    LoadingManager::LoadScene(GameScene::Upgrade);
}

engine::Routine KitchenBuilding::CheckDownloadSize() {
    const auto size = platform::Delivery().GetDownloadSize(Kitchen().DownloadLabel());
    co_await size.Wait();
    // A size of 0 means that nothing is left to fetch, so the building skips the download button
    // and is finished at once.
    if (size.Succeeded()) SetStatus(size.Result() > 0 ? DownloadStatus::pending : DownloadStatus::finished);
}

engine::Routine KitchenBuilding::DownloadDependencies() {
    SetStatus(DownloadStatus::downloading);
    const auto download = platform::Delivery().Download(Kitchen().DownloadLabel());
    while (!download.IsDone()) {
        downloadProgressFill->SetFillAmount(download.Progress());
        co_await engine::NextFrame();
    }
    // A failed download goes back to pending, which shows the button again and lets the next tap
    // retry.
    SetStatus(download.Succeeded() ? DownloadStatus::finished : DownloadStatus::pending);
}

void KitchenBuilding::SetStatus(DownloadStatus status) {
    downloadStatus = status;
    downloadButton->SetActive(status == DownloadStatus::pending);
    downloadProgressFill->Owner().Parent()->SetActive(status == DownloadStatus::downloading);
    if (status == DownloadStatus::finished) OnDownloadFinished();
}

void KitchenBuilding::OnDownloadFinished() {
    upgradeObject->SetActive(true);
}

void RestaurantBuilding::Describe(engine::Schema& schema) {
    KitchenBuilding::Describe(schema);
    schema.Required("sprite", sprite);
    schema.Field("restSprite_arabic", restSprite_arabic);
    schema.Required("requiredKeyCardsText", requiredKeyCardsText);
    schema.Required("greetingBlocker", greetingBlocker);
    schema.Required("restaurantWindowManager", restaurantWindowManager);
    schema.Required("onChestRewardCollectedEvent", onChestRewardCollectedEvent);
}

void RestaurantBuilding::OnCreate() {
    // Comes first, because the greeting checks below compare against it.
    requiredKeyCards = RestaurantUnlockLevel(CurrentWorld::Instance().CurrentWorldNumber(), Owner().SiblingIndex());
    requiredKeyCardsText->Owner().Parent()->SetActive(false);
    // Only the first sibling does this, so the flag shared by the worlds is handled once per map.
    // It may record a greeting as owed, after which IsOwed alone would start the same one again;
    // the IsGreeting test below prevents that.
    if (Owner().SiblingIndex() == 0) GreetNewWorld();
    // The game was closed between the chest and its greeting.
    if (NewRestaurantWindowManager::IsOwed(requiredKeyCards) && !NewRestaurantWindowManager::Instance().IsGreeting())
        NewRestaurantWindowManager::Instance().GreetSoon(*this, greetingBlocker);
    KitchenBuilding::OnCreate();
}

void RestaurantBuilding::OnActivate() {
    onChestRewardCollectedEvent->Register(this, &RestaurantBuilding::OnChestRewardCollected);
}

void RestaurantBuilding::OnDeactivate() {
    onChestRewardCollectedEvent->UnRegister(this, &RestaurantBuilding::OnChestRewardCollected);
}

bool RestaurantBuilding::IsLocked() const {
    // A restaurant that requires 40 is locked at index 39 and open at index 40.
    return PlayerInfo::LevelIndex() < requiredKeyCards;
}

engine::Sprite RestaurantBuilding::RestSprite() const {
    return restSprite_arabic && LanguageInfo::IsArabicLanguage() ? restSprite_arabic : sprite;
}

void RestaurantBuilding::GreetNewWorld() {
    // One flag serves all worlds: it is cleared again at each world's second level.
    SavedBool hasGotNewWorldRestaurantReward{"HasGotNewWorldRestaurantReward"};
    const int firstOfWorld = LevelList::count * (CurrentWorld::Instance().CurrentWorldNumber() - 1);
    // The flag keeps the greeting from starting at each visit while the player is still on the
    // world's first level. In world 1 the first restaurant requires -40, so OnChestRewardCollected
    // finds no match there and just the flag is set.
    if (!hasGotNewWorldRestaurantReward.Get() && PlayerInfo::LevelIndex() == firstOfWorld) {
        OnChestRewardCollected();
        hasGotNewWorldRestaurantReward.Set(true);
    }
    if (PlayerInfo::LevelIndex() % LevelList::count == 1) hasGotNewWorldRestaurantReward.Set(false);
}

void RestaurantBuilding::OnChestRewardCollected() {
    // Each active building hears the event. Testing for equality picks the one that opens at
    // exactly this level, where >= would also greet those opened long ago.
    if (requiredKeyCards == PlayerInfo::LevelIndex())
        NewRestaurantWindowManager::Instance().GreetSoon(*this, greetingBlocker);
}

// Does not call the base version, which would show upgradeObject on a locked restaurant too.
void RestaurantBuilding::OnDownloadFinished() {
    requiredKeyCardsText->SetText(fmt::format("{}/{}", PlayerInfo::Instance().AllKeys(), requiredKeyCards));
    requiredKeyCardsText->Owner().Parent()->SetActive(IsLocked());
    upgradeObject->SetActive(!IsLocked());
}

// OnClick gets here once the download is finished, so even the window of a locked restaurant waits
// for its kitchen.
void RestaurantBuilding::Enter() {
    if (MapTutorialManager::IsTutorialRunning()) return;
    if (IsLocked())
        restaurantWindowManager->OpenRestaurantWindow(requiredKeyCards, RestSprite());
    else
        KitchenBuilding::Enter();
}
