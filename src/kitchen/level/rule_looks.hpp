#pragma once

#include "engine/engine.hpp"
#include "gamedata/kitchen_content/level.hpp"

/// The picture and the name of each kind of goal and limit.
class RuleLooks : public engine::DataAsset {
public:
    struct Look {
        engine::Sprite sprite;
        engine::Term text;

        void Describe(engine::Schema& schema);
    };

    void Describe(engine::Schema& schema) override;

    const Look& GoalOf(const SubLevel& subLevel) const;
    const Look& LimitOf(const SubLevel& subLevel) const { return subLevel.HasTimeLimit() ? time : customerCount; }
    /// Null when it has none.
    const Look* SecondaryLimitOf(const SubLevel& subLevel) const;

private:
    Look coins, likes, dishes;
    Look time, customerCount;
    Look noBurn, noTrash, noUpsetCustomer;
};
