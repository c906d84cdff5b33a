#pragma once

#include "engine/engine.hpp"

class PooledComponent;
class SimpleAudioEvent;
namespace engine {
class AnimatorController;
}

/// One customer's looks and voice.
class CustomerData : public engine::DataAsset {
public:
    enum class AudioType { enter, exit, pleased, upset };

    /// A sound, and the scenes that it is kept from or kept to.
    struct AudioData {
        enum class FilterType { blacklist, whitelist };

        engine::Asset<SimpleAudioEvent> audioEvent;
        FilterType myFilterType = FilterType::blacklist;
        std::vector<std::string> filterList;

        void Describe(engine::Schema& schema);
    };

    void Describe(engine::Schema& schema) override;

    const engine::Asset<engine::AnimatorController>& Controller() const { return controller; }
    const engine::Template<PooledComponent>& Parts() const { return parts; }
    /// The sounds of that kind that may be played in the current scene.
    std::vector<engine::Asset<SimpleAudioEvent>> GetAudioList(AudioType type) const;

private:
    engine::Asset<engine::AnimatorController> controller;
    engine::Template<PooledComponent> parts;
    std::vector<AudioData> enterAudioList, pleasedAudioList, upsetAudioList, exitAudioList;
};

class CustomerList;

/// Hands out looks, from one pack after another, passing over the packs that the player does not own.
class CustomerDatabase : public engine::DataAsset {
public:
    struct CustomerPack {
        std::string name;
        std::vector<engine::Asset<CustomerData>> customerDatas;
        engine::Sprite icon;
        bool isFree = true;

        void Describe(engine::Schema& schema);
        bool IsPurchased() const;
        void Purchased() const;
        bool IsAvailable() const;
        CustomerData& GetRandom() const;
        /// Beyond the list, the last look.
        CustomerData& GetData(int index) const;
    };

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void Check(std::vector<std::string>& problems) override;

    CustomerData& GetRandomCustomerData();

private:
    /// The first pack that can be drawn from, at or after that position and going round.
    int AvailableFrom(int index) const;

    engine::Asset<CustomerList> customerList_free, customerList_purchasable;
    std::vector<CustomerPack> packs;
    int currentIndex = 0;
};

class CustomerList : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    const std::vector<CustomerDatabase::CustomerPack>& CustomerDatas() const { return customerDatas; }
    /// Whatever the case; null when there is no such pack.
    const CustomerDatabase::CustomerPack* FindCustomer(std::string_view name) const;

private:
    std::vector<CustomerDatabase::CustomerPack> customerDatas;
};
