/*
 * Decides which customer appears next and which sounds a customer may make. At creation the free
 * and purchasable packs are merged, emptied of packs without looks and shuffled once; each draw
 * then takes a random look from the current pack and moves on to the next available one. Ownership
 * is read from stored preferences at each search, so a bought pack joins the round without a
 * rebuild.
 */
#include "gamedata/customers/customer_database.hpp"

#include <strings.h>

#include "belko_assets/math/generic_tools.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "engine/animation/animator_controller.hpp"
#include "foundation/audio/audio_event.hpp"
#include "foundation/pool/pooled_component.hpp"

using CustomerPack = CustomerDatabase::CustomerPack;

namespace {

const engine::Registration<CustomerData, CustomerList, CustomerDatabase> registration;

PrefBool StoredPurchase(const CustomerPack& pack) {
    // The pack's name is part of the key, so renaming a pack loses its stored purchase.
    return PrefBool("customerPurchase_" + pack.name);
}

}  // namespace

void CustomerData::AudioData::Describe(engine::Schema& schema) {
    schema.Required("audioEvent", audioEvent);
    schema.Field("myFilterType", myFilterType);
    schema.Field("filterList", filterList);
}

void CustomerData::Describe(engine::Schema& schema) {
    schema.Required("parts", parts);
    schema.Required("controller", controller);
    schema.Field("enterAudioList", enterAudioList);
    schema.Field("pleasedAudioList", pleasedAudioList);
    schema.Field("upsetAudioList", upsetAudioList);
    schema.Field("exitAudioList", exitAudioList);
}

std::vector<engine::Asset<SimpleAudioEvent>> CustomerData::GetAudioList(AudioType type) const {
    const auto& entries = type == AudioType::upset     ? upsetAudioList
                          : type == AudioType::pleased ? pleasedAudioList
                          : type == AudioType::exit    ? exitAudioList
                                                       : enterAudioList;
    std::vector<engine::Asset<SimpleAudioEvent>> sounds;
    for (const AudioData& entry : entries) {
        const bool isListed = std::ranges::count(entry.filterList, engine::Scenes::Current().Name()) > 0;
        // A sound passes when being listed agrees with being a whitelist. An empty blacklist
        // therefore lets it play in every scene, and an empty whitelist in none.
        if (isListed == (entry.myFilterType == AudioData::FilterType::whitelist)) sounds.push_back(entry.audioEvent);
    }
    return sounds;
}

void CustomerPack::Describe(engine::Schema& schema) {
    schema.Required("name", name);
    schema.Field("customerDatas", customerDatas);
    schema.Field("icon", icon);
    schema.Field("isFree", isFree);
}

bool CustomerPack::IsPurchased() const {
    return StoredPurchase(*this);
}

void CustomerPack::Purchased() const {
    StoredPurchase(*this).Set(true);
}

bool CustomerPack::IsAvailable() const {
    const bool isPurchased = IsPurchased(), isAvailable = isFree || isPurchased;
    engine::Log::Info(">>> isAvailable {}  isPurchased {}  {}", isAvailable ? "True" : "False",
                      isPurchased ? "True" : "False", name);
    return isAvailable;
}

CustomerData& CustomerPack::GetRandom() const {
    return *engine::Random::Pick(customerDatas);
}

CustomerData& CustomerPack::GetData(int index) const {
    // Only the upper end is limited: with 3 looks, index 7 gives the last one. A negative index,
    // or an empty list, makes `at` throw.
    return *customerDatas.at(std::min(index, int(customerDatas.size()) - 1));
}

void CustomerDatabase::Describe(engine::Schema& schema) {
    schema.Required("customerList_free", customerList_free);
    schema.Required("customerList_purchasable", customerList_purchasable);
}

void CustomerDatabase::OnCreate() {
    // This is a copy, so the merging, erasing and shuffling below leave the list assets as they
    // were.
    packs = customerList_free->CustomerDatas();
    std::ranges::copy(customerList_purchasable->CustomerDatas(), std::back_inserter(packs));
    // GetRandom needs at least one look to pick from, so empty packs must go before any draw.
    std::erase_if(packs, [](const CustomerPack& pack) { return pack.customerDatas.empty(); });
    GenericTools::Shuffle(packs);
    // Positions mean something only after the shuffle, so the first search comes last.
    currentIndex = AvailableFrom(0);
}

void CustomerDatabase::Check(std::vector<std::string>& problems) {
    // A free pack is available whatever has been bought, so one is enough for AvailableFrom to
    // succeed.
    if (std::ranges::none_of(packs, &CustomerPack::isFree)) problems.emplace_back("no pack of customers is free");
}

CustomerData& CustomerDatabase::GetRandomCustomerData() {
    // The old position is used for this draw while the next is stored. A pack bought now is
    // noticed by the next search, not by this draw.
    return packs.at(std::exchange(currentIndex, AvailableFrom(currentIndex + 1))).GetRandom();
}

int CustomerDatabase::AvailableFrom(int index) const {
    const int count = int(packs.size());
    // From index 4 of 4 packs the order is 0, 1, 2, 3. After a draw the search starts one past the
    // current pack, so that pack is tried last and repeats only if no other is available.
    for (int step = 0; step < count; ++step)
        if (const int candidate = (index + step) % count; packs[candidate].IsAvailable()) return candidate;
    engine::Log::Error("CustomerDatabase: no pack of customers is available");
    return 0;
}

void CustomerList::Describe(engine::Schema& schema) {
    schema.Field("customerDatas", customerDatas);
}

const CustomerPack* CustomerList::FindCustomer(std::string_view name) const {
    for (const CustomerPack& pack : customerDatas)
        if (strcasecmp(pack.name.c_str(), std::string(name).c_str()) == 0) return &pack;
    return nullptr;
}
