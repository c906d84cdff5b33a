/*
 * Links a row to its places, opens the first few of them and finds those that can take food. Each
 * search goes through Qualifies, so locked places are left out everywhere and results keep the
 * order of the list. Dispensers and places in the row before use these searches to choose where
 * their food goes.
 */
#include "kitchen/stations/place_manager.hpp"

namespace {

const engine::Registration<ScriptablePlaceManager> registration;

bool Qualifies(const BasePlace& place, const BasePlaceManager::MoveCondition& condition) {
    if (place.IsLocked()) return false;
    // An empty place is all that is asked here, so the ingredient checks are skipped.
    if (condition.mustBeEmpty) return place.IsEmpty();
    if (condition.mustNotBeEmpty && place.IsEmpty()) return false;
    // Each listed ingredient must be present or absent as its mustExist says, and an empty list
    // passes.
    return std::ranges::all_of(condition.ingredientsToCheck, [&](auto& check) {
        return place.ContainsIngredient(*check.ingredient) == check.mustExist;
    });
}

}  // namespace

const BasePlaceManager::MoveCondition& BasePlaceManager::EmptyPlace() {
    static const MoveCondition condition{.mustBeEmpty = true, .ingredientsToCheck = {}};
    return condition;
}

void BasePlaceManager::Describe(engine::Schema& schema) {
    schema.Required("places", places);
    schema.Field("nextPlaceManager", nextPlaceManager);
    schema.Field("sharedAs", sharedAs);
}

void BasePlaceManager::OnCreate() {
    for (auto& place : places) place->SetPlaceManager(*this);
    SetUnlockState();
    // Published last, when the places are already linked and their locks set.
    if (sharedAs) sharedAs->SetValue(this);
}

void BasePlaceManager::OnFirstFrame() {
    if (!BaseParams().MainIngredient().IsLocked()) return;
    for (auto& place : places) place->Owner().SetActive(false);
    Owner().SetActive(false);
}

void BasePlaceManager::OverrideUnlockedCount(int count) {
    overriddenUnlockedCount = count;
    SetUnlockState();
}

void BasePlaceManager::SetUnlockState() {
    const int unlockedCount = overriddenUnlockedCount.value_or(BaseParams().UnlockedCount());
    // With a count of 2 and four places, indexes 0 and 1 open and 2 and 3 lock. A count above the
    // size opens them all, and zero locks them all.
    for (int i = 0; i < int(places.size()); ++i) places[i]->SetLocked(i >= unlockedCount);
}

BasePlace* BasePlaceManager::HasPlace(const MoveCondition& condition) const {
    const auto found = std::ranges::find_if(places, [&](auto& place) { return Qualifies(*place, condition); });
    return found == places.end() ? nullptr : found->Get();
}

std::vector<BasePlace*> BasePlaceManager::AvailablePlaces(const MoveCondition& condition) const {
    std::vector<BasePlace*> available;
    for (auto& place : places)
        if (Qualifies(*place, condition)) available.push_back(place.Get());
    return available;
}

void BasePlaceManager::ListAvailablePlaces(const MoveCondition& condition,
                                           std::vector<engine::Ref<BasePlace>>& list) const {
    // Copying everything and then erasing reuses the list's storage, and the remaining places keep
    // their order.
    list.assign(places.begin(), places.end());
    std::erase_if(list, [&](auto& place) { return !Qualifies(*place, condition); });
}

int BasePlaceManager::AvailablePlacesCount(const MoveCondition& condition) const {
    return int(std::ranges::count_if(places, [&](auto& place) { return Qualifies(*place, condition); }));
}
