/*
 * Pictures messages and overlays without going through the game's scenes. The tour opens the game
 * but doesn't boot it, so it sets the language itself, then adds one template after another and
 * drives it through its component or a loaded asset. Objects stay on the canvas unless a tap
 * closes them, and the tutorial overlay relies on that, as it points at the popup added earlier.
 */
#include "belko_assets/toasts/toast.hpp"
#include "dev/gallery/gallery.hpp"
#include "engine/engine.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "foundation/windows/notice.hpp"

namespace dev {
namespace {

// Returns the new object, so that a caller can go on to require a component of it.
engine::Object& Add(std::string_view address) {
    return engine::Instantiate(engine::Assets::LoadTemplate(address));
}

// What every scene shares, each on an empty canvas.
const GalleryTour tour("messages", [](GameDriver& game, const Shoot& shoot) {
    game.Open();
    engine::Localization::SetCurrentLanguage(game.options.language);
    const engine::Term longMessage("Notice/NoNetwork");
    const auto settleAndShoot = [&](const std::string& name) {
        game.Wait(2);
        shoot(name);
    };

    Add("top_bar/bar");
    settleAndShoot("top_bar");

    Add("screens/exit_window");
    game.Back();
    settleAndShoot("exit_window");
    game.Tap("Stay");

    Add("screens/notice_window");
    // The window is added first, then the manager, a separate asset, is asked for the texts. One
    // window serves all the notices up to the tap on OK.
    auto& notices = engine::Assets::Load<NoticeTextManager>("notices/manager");
    notices.ShowNoNetworkNotice();
    settleAndShoot("notice_window");
    // The longest that the game says by itself.
    for (const std::string key : {"Notice/SaveNoSpace", "Notice/SaveDenied", "Notice/SaveFailed"}) {
        notices.ShowNotice(engine::Term(key).Translate());
        // Names the picture by what follows the slash: "Notice/SaveDenied" gives
        // notice_SaveDenied.
        settleAndShoot("notice_" + key.substr(key.find('/') + 1));
    }
    game.Tap("OK");

    // Kept by reference, because the overlay below uses the popup's owner as the target of its
    // circle and hand.
    auto& popup = Add("screens/toast_popup").Require<ToastPopup>();
    popup.ShowPopup({0, -200}, "x5");
    Add("screens/toast").Require<BelkoAssets::ToastSystem::Toast>().Show(longMessage);
    settleAndShoot("toast");

    auto& overlay = Add("tutorials/overlay").Require<TutorialProvider>();
    overlay.SetBackground(true, 1);
    overlay.ShowMessage(longMessage.Translate(), overlay.Owner().Find("MessageTop"));
    overlay.ShowVisibleAreas({{.target = popup.Owner(), .showCircle = true, .showHand = true}});
    settleAndShoot("tutorial_overlay");

    // The lessons that no other tour comes to.
    for (const std::string key : {"Lesson/Juice", "Lesson/Combo", "Lesson/ComboTip", "Lesson/NoBurn", "Lesson/NoTrash",
                                  "Lesson/NoUpsetCustomer", "WaterPark/TutorialBalls"}) {
        overlay.ShowMessage(engine::Term(key).Translate(), overlay.Owner().Find("MessageTop"));
        // Adds to the two seconds in settleAndShoot, so a lesson stands for four before its
        // picture.
        game.Wait(2);
        settleAndShoot("lesson_" + key.substr(key.find('/') + 1));
    }
});

}  // namespace
}  // namespace dev
