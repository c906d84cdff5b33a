/*
 * Asks the player for a star rating and remembers that one was given. RateUsWindowController
 * checks the last result and the level, opens the window and waits for it to close. Meanwhile the
 * stars report to RateStar_Click, which keeps the count that Btn_Submit judges. The stored
 * isRateDone flag ends the asking: closing the window without a rating leaves it unset, so another
 * listed level can ask again.
 */
#include "meta/rating/rate_us.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "engine/ui/image.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/map_records.hpp"
#include "platform/device.hpp"
#include "platform/links.hpp"
#include "platform/settings.hpp"

namespace {

const engine::Registration<RateUs, RateUsStar, RateUsWindowController> registration;

constexpr int fullStars = 5, waves = 2;
constexpr float secondsBetweenStars = 0.08f, secondsLit = 0.4f;

PrefBool IsRateDone() {
    return PrefBool("isRateDone");
}

}  // namespace

void RateUs_Store::RateInStore() {
    const std::string& page = platform::Config().storePageUrl;
    // The id and language are appended as the query, so the configured page must not bring a query
    // of its own.
    if (!page.empty()) platform::OpenUrl(fmt::format("{}?id={}&hl=en_US", page, platform::appId));
}

void RateUs::Describe(engine::Schema& schema) {
    schema.Required("windowController", windowController);
    schema.Field("starImages", starImages);
    schema.Required("rateUs_Remote", rateUs_Remote);
    schema.Field("color_selectd", color_selectd);
    schema.Field("color_notSelcted", color_notSelcted);
    schema.Action("Btn_Submit", &RateUs::Btn_Submit);
}

bool RateUs::RateUs_Availability(int currentLevel, bool isPlayerClick) const {
    const bool isDone = IsRateDone().Get();
    engine::Log::Info(">> rateUs. isDone:{}  ", isDone ? "True" : "False");
    // A player's click gets past the level list but not past the flag. With levels 10 and 25
    // listed, level 11 is available by a click alone, and after a rating no level is.
    return !isDone && (isPlayerClick || std::ranges::count(rateUs_Remote->RateLevels(), currentLevel) > 0);
}

bool RateUs::RateUs_IsRateTime(int currentLevel) const {
    const bool isDue = RateUs_Availability(currentLevel, false);
    if (isDue) windowController->OpenWindow();
    return isDue;
}

void RateUs::RateUs_ActiveMenu(bool isActive) const {
    if (!isActive) windowController->CloseWindow();
}

void RateUs::RateStar_Click(int starNum) {
    // A running wave would go on recolouring the stars over the new choice.
    wave.Stop();
    starCount = starNum;
    RateStar_ChangeColor();
}

void RateUs::RateStar_ChangeColor() {
    // A count of 3 lights the images at 0, 1 and 2, so starImages must be in the order of the
    // stars' numbers.
    for (int i = 0; i < std::ssize(starImages); ++i)
        starImages[i]->SetColor(i < starCount ? color_selectd : color_notSelcted);
}

void RateUs::Btn_Submit() {
    if (starCount <= 0) {
        engine::Log::Info(">>> RateUs - didant Rate. star: {}", starCount);
        // The window stays open and the flag unset. Tapping again during the hint does not start a
        // second wave over the first.
        if (!wave.IsRunning()) wave = StartRoutine(WaveStars());
        return;
    }
    if (IsRateDone().Get()) return;  // a second tap on the closing window
    engine::Log::Info("{}", starCount == fullStars ? ">>> Rate_FullStar" : ">>> Rate_LowStar");
    // Set for a low rating as well as a full one, so neither player is asked again. The count
    // decides just whether the store page opens.
    IsRateDone().Set(true);
    if (starCount == fullStars) RateUs_Store::RateInStore();
    engine::Log::Info(">>> RateUs - backMenu");
    windowController->CloseWindow();
    engine::Log::Info(">>> RateUs - Toast Rate Done. star: {}", starCount);
}

engine::Routine RateUs::WaveStars() {
    // With five stars, one wave takes 5 * 0.08 + 0.4 = 0.8 seconds, and both take 1.6. Choosing a
    // star stops the routine, so while it runs the count is still 0 and the recolouring at the end
    // of each wave dims all the stars.
    for (int i = 0; i < waves; ++i) {
        for (const auto& star : starImages) {
            co_await engine::Seconds(secondsBetweenStars);
            star->SetColor(color_selectd);
        }
        co_await engine::Seconds(secondsLit);
        RateStar_ChangeColor();
    }
}

void RateUsStar::Describe(engine::Schema& schema) {
    schema.Required("rateUs_script", rateUs_script);
    schema.Field("starNum", starNum);
}

void RateUsWindowController::Describe(engine::Schema& schema) {
    schema.Required("rateUsWindow", rateUsWindow);
    schema.Required("rateUs", rateUs);
}

bool RateUsWindowController::CanRun() const {
    // The index counts from 0, while RateUs_Availability expects a level number, hence the + 1.
    return LevelResultManager::LastResult() == LevelResultManager::ResultState::Win &&
           rateUs->RateUs_Availability(PlayerInfo::LevelIndex() + 1, false);
}

engine::Routine RateUsWindowController::Run() {
    rateUsWindow->OpenWindow();
    // Holds this step until the window is closed, whether or not a rating was submitted.
    co_await engine::While([this] { return rateUsWindow->IsOpen(); });
}
