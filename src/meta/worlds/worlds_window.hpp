/*
 * Splits the worlds screen into picture data, a provider that chooses between two lists of it, a
 * row for each world, the window that fills the rows and a popup for locked worlds. The window
 * pulls from the provider and pushes into the rows, while the popup gets its number through static
 * functions.
 */
#pragma once

#include "belko_assets/runtime/managed_handle.hpp"
#include "engine/engine.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameEvent;

struct WorldItemInfo {
    void Describe(engine::Schema& schema);
    engine::Sprite ItemSprite() const;

    engine::Sprite itemSprite, arabicSprite;
};

/// The worlds' pictures, in order.
class WorldItemInfoList : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override { schema.Field("worldItemInfos", worldItemInfos); }

    std::vector<WorldItemInfo> worldItemInfos;
};

/// Gives the downloadable list once that has arrived, and the bundled one until then.
class WorldItemInfoListProvider : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { StartRoutine(LoadRemoteList()); }
    // Gives up the hold that LoadRemoteList took, so a list reference obtained from this provider
    // must not be used after it is destroyed.
    void OnDestroy() override { worldItemInfoListHandle.Release(); }

    // Later calls may return a different list, so callers should ask again for each use instead of
    // keeping the reference.
    const WorldItemInfoList& GetWorldItemInfoList() const;

private:
    engine::Routine LoadRemoteList();

    engine::Asset<WorldItemInfoList> worldItemInfoList_Local;
    // Merely a reference: the list is held only after its content has been downloaded, unlike the
    // bundled one above.
    engine::AssetReference<WorldItemInfoList> worldItemInfoList_Remote_Ref;
    ManagedHandle<WorldItemInfoList> worldItemInfoListHandle;
};

/// One world in the worlds window; its position among its siblings says which.
class WorldItem : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void SetUI(engine::Sprite sprite, int starsCount, bool isLocked);
    void OnEnterButtonClick();
    void OnLockedPanelClicked();

private:
    // Sibling indexes count from 0 and worlds from 1. The parent must therefore hold the rows in
    // world order with nothing before them, or each row would enter the wrong world.
    int Number() const { return Owner().SiblingIndex() + 1; }
    bool CanEnter() const;

    engine::Ref<engine::Image> myImage;
    engine::Ref<engine::Text> worldNameText, starsCountText;
    engine::Ref<engine::Object> lockedPanel, enterButton, hereMarker;
    engine::Asset<GameEvent> openWorldLockedWindowEvent;
};

class WorldsWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<WorldItemInfoListProvider> worldItemInfoListProvider;
    engine::Template<WorldItem> worldItemTemplate;
    engine::Ref<engine::Object> worldItemParent;
    // Only grows. Index i is world i + 1, in step with the picture list.
    std::vector<engine::Ref<WorldItem>> worldItems;
};

/// Names the world that has to be finished first.
class WorldLockedWindow : public engine::Component {
public:
    // Static, so that a row can set the number without having the popup. It must be set before the
    // popup activates.
    static int WorldIndex();
    static void SetWorldIndex(int number);

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Ref<engine::Text> text;
};
