/*
 * Works out the chest's gems from the remote values and the level index, anew at each call, and
 * adds them to the currency.
 */
#include "gamedata/chest/chest.hpp"

#include "gamedata/economy/currency.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"

namespace {
const engine::Registration<Chest> registration;
}

void Chest::Describe(engine::Schema& schema) {
    schema.Required("chest_Remote", chest_Remote);
    schema.Required("gem", gem);
}

int Chest::GetRewardCount() const {
    // In single precision, where 0.7 x 30 comes to 21 and not just short of it.
    const float growth = chest_Remote->RewardPerLevel() * float(PlayerInfo::LevelIndex());
    const long reward = long(chest_Remote->MinReward()) + engine::RoundToInt(std::trunc(growth));
    // Zero is applied last, so it wins over a negative maximum. Minimum 10 plus growth 21 makes
    // 31, which a maximum of 25 cuts to 25.
    return int(std::max<long>(std::min<long>(reward, chest_Remote->MaxReward()), 0));
}

void Chest::AddReward() {
    gem->Add(GetRewardCount());
}
