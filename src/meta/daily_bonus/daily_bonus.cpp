#include "meta/daily_bonus/daily_bonus.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "meta/flights/prize.hpp"

namespace {

const engine::Registration<DailyBonusItemBase, DailyBonusItem, DailyBonusBase, DailyBonus> registration;

int Today(int streak, bool hasClaimed) {
    return streak - (hasClaimed ? 1 : 0);
}

engine::Sprite IconOf(const DailyBonusItemData& bonus) {
    const auto& sprites = CurrencySpriteProvider::Instance();
    switch (bonus.type) {
        case CurrencyType::Gem: return sprites.GetGemCurrencySprite(bonus.spriteIndex);
        case CurrencyType::Coin: return sprites.GetCoinCurrencySprite(bonus.spriteIndex);
        default: return sprites.GetCurrencySprite(bonus.type);
    }
}

}  // namespace

void DailyBonusItemBase::Describe(engine::Schema& schema) {
    schema.Required("background", background);
    schema.Required("rewardIcon", rewardIcon);
    schema.Required("countText", countText);
    schema.Required("claimedPanel", claimedPanel);
    schema.Required("checkSign", checkSign);
    schema.Required("todayBanner", todayBanner);
}

void DailyBonusItemBase::SetUI(int streak, engine::Sprite sprite, engine::Sprite rewardIconSprite, int count,
                               bool hasClaimed) {
    background->SetSprite(sprite);
    rewardIcon->SetSprite(rewardIconSprite);
    countText->SetNumber(count);
    claimedPanel->SetActive(Index() < Today(streak, hasClaimed));
    checkSign->SetActive(Index() < streak);
    todayBanner->SetActive(Index() == Today(streak, hasClaimed));
}

void DailyBonusItem::Describe(engine::Schema& schema) {
    DailyBonusItemBase::Describe(schema);
    schema.Required("claimButton", claimButton);
}

void DailyBonusItem::SetUI(int streak, engine::Sprite sprite, engine::Sprite rewardIconSprite, int count,
                           bool hasClaimed) {
    DailyBonusItemBase::SetUI(streak, sprite, rewardIconSprite, count, hasClaimed);
    claimButton->SetActive(Index() == streak);
}

void DailyBonusBase::ItemBackgroundSprite::Describe(engine::Schema& schema) {
    schema.Required("yellow", yellow);
    schema.Required("green", green);
}

void DailyBonusBase::Describe(engine::Schema& schema) {
    schema.Required("itemParent", itemParent);
    schema.Required("itemBackgroundSprite", itemBackgroundSprite);
    schema.Field("windowController", windowController);
    schema.Required("dailyBonus_Remote", dailyBonus_Remote);
    schema.Required("onDailyBonusClaimed", onDailyBonusClaimed);
    schema.Action("OnClick", &DailyBonusBase::OnClick);
    schema.Action("ClaimReward", &DailyBonusBase::ClaimReward);
}

void DailyBonusBase::SetUI() {
    const DailyBonusInfo& info = DailyBonusInfo::Instance();
    const auto& bonuses = dailyBonus_Remote->Bonuses();
    const int today = Today(info.Streak(), info.HasClaimed());
    for (int day = 0; DailyBonusItemBase * item : Items()) {
        const bool hasReward = day < std::ssize(bonuses);
        item->Owner().SetActive(hasReward);
        if (hasReward)
            item->SetUI(info.Streak(), day == today ? itemBackgroundSprite.green : itemBackgroundSprite.yellow,
                        IconOf(bonuses[day]), bonuses[day].amount, info.HasClaimed());
        ++day;
    }
}

void DailyBonusBase::OnClick() {
    if (DailyBonusInfo::Instance().HasClaimed())
        windowController->CloseWindow();
    else
        ClaimReward(1);
}

void DailyBonusBase::ClaimReward(int bonusMultiplier) {
    const DailyBonusInfo& info = DailyBonusInfo::Instance();
    const auto& bonuses = dailyBonus_Remote->Bonuses();
    const auto items = Items();
    const int day = info.Streak();
    if (info.HasClaimed() || day < 0 || day >= std::min(std::ssize(bonuses), std::ssize(items))) return;

    GrantPrize(bonuses[day].type, bonusMultiplier * bonuses[day].amount, items[day]->Owner().WorldPosition());
    SetInfo();
}

void DailyBonusBase::SetInfo() {
    DailyBonusInfo& info = DailyBonusInfo::Instance();
    info.SetHasClaimed(true);
    info.SetStreak(info.Streak() + 1);
    SetUI();
    onDailyBonusClaimed->Raise();
}

std::vector<DailyBonusItemBase*> DailyBonusBase::Items() const {
    return itemParent->GetAllInChildren<DailyBonusItemBase>(true);
}

void DailyBonus::SetInfo() {
    DailyBonusBase::SetInfo();
    Owner().SetActive(false);
}
