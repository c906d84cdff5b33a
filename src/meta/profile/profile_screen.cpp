/*
 * Runs the screen where pictures and frames are previewed and chosen. Showing the screen or
 * changing the tab leads to ResetPreviews, which makes the missing tiles and puts each page's
 * highlight back on the stored choice. A tap goes through OnTileClicked, which stores an unlocked
 * entry and highlights the tile in either case. After a tap, the highlighted and stored indexes
 * therefore differ only if the tile was locked, and Confirm relies on that.
 */
#include "meta/profile/profile_screen.hpp"

#include "belko_assets/toasts/toast.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/widgets/tabs.hpp"
#include "meta/profile/player_profile.hpp"

using BelkoAssets::ToastSystem::Toast;

namespace {
const engine::Registration<ProfilePictureSelectionDisplayer, ProfileScreen> registration;
}

void ProfilePictureSelectionDisplayer::Describe(engine::Schema& schema) {
    schema.Required("profilePicture", profilePicture);
    schema.Required("selectedIndicator", selectedIndicator);
    schema.Required("highlightedIndicator", highlightedIndicator);
    schema.Required("lockedIndicator", lockedIndicator);
}

void ProfilePictureSelectionDisplayer::Show(const ProfilePicture& picture, bool isSelected, bool isHighlighted) {
    profilePicture->SetSprite(picture.Sprite());
    lockedIndicator->SetActive(!picture.IsUnlocked());
    selectedIndicator->SetActive(isSelected);
    highlightedIndicator->SetActive(isHighlighted);
}

void ProfileScreen::Page::Describe(engine::Schema& schema) {
    schema.Required("choice", choice);
    schema.Required("tileTemplate", tileTemplate);
    schema.Required("tileParent", tileParent);
    schema.Required("preview", preview);
    schema.Required("lockedToast", lockedToast);
}

void ProfileScreen::Describe(engine::Schema& schema) {
    schema.Required("pages", pages);
    schema.Required("tabManager", tabManager);
    schema.Required("sourceText", sourceText);
    schema.Required("successToast", successToast);
    schema.Action("Confirm", &ProfileScreen::Confirm);
}

void ProfileScreen::OnCreate() {
    Screen().onShow.Add(this, &ProfileScreen::ResetPreviews);
    tabManager->tabIndexChanged.Add(this, &ProfileScreen::ResetPreviews);
}

void ProfileScreen::Confirm() {
    const Page& page = CurrentPage();
    // With choice 2 stored and locked tile 5 tapped, highlightedIndex is 5 while Index() is still
    // 2, so the toast appears and the screen stays open.
    if (page.highlightedIndex != page.choice->Index()) return Toast::TryShow(page.lockedToast);
    Toast::TryShow(successToast);
    Screen().Hide();
}

void ProfileScreen::CreateTiles(Page& page) {
    // Starts at the number of tiles already made, so calling it on every reset adds nothing until
    // the list has grown.
    for (int index = int(page.tiles.size()); index < page.choice->Choices().Count(); ++index) {
        auto& tile = engine::Instantiate(*page.tileTemplate, page.tileParent.Get());
        tile.Owner().SetName(fmt::format("Tile{}", index));
        // The handler keeps a reference to the page, so the pages vector must not grow or be
        // replaced once tiles exist.
        tile.Owner().Require<engine::Button>().onClick.Add(this, [this, &page, index] { OnTileClicked(page, index); });
        page.tiles.emplace_back(tile);
    }
}

void ProfileScreen::ResetPreviews() {
    for (Page& page : pages) {
        // The tiles must come first: Highlight calls tiles.at(i) for each choice, which throws if
        // one is missing.
        CreateTiles(page);
        Highlight(page, page.choice->Index());
    }
}

void ProfileScreen::OnTileClicked(Page& page, int index) {
    // Stored before Highlight runs, because that reads Index() again to mark the selected tile.
    if (page.choice->Choices().GetAt(index)->IsUnlocked()) page.choice->SetIndex(index);
    Highlight(page, index);
}

void ProfileScreen::Highlight(Page& page, int index) {
    const ProfilePictureList& choices = page.choice->Choices();
    page.highlightedIndex = index;
    for (int i = 0; i < choices.Count(); ++i)
        page.tiles.at(i)->Show(*choices.GetAt(i), i == page.choice->Index(), i == index);
    page.preview->SetSprite(choices.GetAt(index)->Sprite());
    // The pages share one source text. ResetPreviews highlights them all, so without this test the
    // last page would overwrite the text of the open tab.
    if (&page == &CurrentPage()) sourceText->SetText(choices.GetAt(index)->Source());
}

ProfileScreen::Page& ProfileScreen::CurrentPage() {
    return pages.at(tabManager->TabIndex());
}
