#pragma once

#include <vector>

#include "belko_assets/screens/gameplay_back_button.hpp"
#include "belko_assets/screens/ui_screen.hpp"
#include "engine/engine.hpp"
#include "engine/text/localization.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ProfileChoice;
class ProfilePicture;
class TabManager;

/// A tile of the profile screen, for a picture or a frame.
class ProfilePictureSelectionDisplayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    /// The selected tile is the player's choice; the highlighted one was tapped last, and may be locked.
    void Show(const ProfilePicture& picture, bool isSelected, bool isHighlighted);

private:
    engine::Ref<engine::Image> profilePicture;
    engine::Ref<engine::Object> selectedIndicator, highlightedIndicator, lockedIndicator;
};

/// Where the player picks a picture and a frame. A choice is stored as soon as it is tapped.
class ProfileScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl, public BackKeyBlocker {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    /// The screen answers the key itself.
    bool BlocksBackKey() const override { return Screen().IsShown(); }

    /// Closes the screen, unless a locked tile is highlighted.
    void Confirm();

private:
    struct Page {
        void Describe(engine::Schema& schema);

        engine::Asset<ProfileChoice> choice;
        engine::Template<ProfilePictureSelectionDisplayer> tileTemplate;
        engine::Ref<engine::Object> tileParent;
        engine::Ref<engine::Image> preview;
        engine::Term lockedToast;

        std::vector<engine::Ref<ProfilePictureSelectionDisplayer>> tiles;
        int highlightedIndex = 0;
    };

    void CreateTiles(Page& page);
    void ResetPreviews();
    void OnTileClicked(Page& page, int index);
    void Highlight(Page& page, int index);
    Page& CurrentPage();

    /// One for each tab.
    std::vector<Page> pages;
    engine::Ref<TabManager> tabManager;
    engine::Ref<engine::Text> sourceText;
    engine::Term successToast;
};
