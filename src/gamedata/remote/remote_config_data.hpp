#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/json.hpp"
#include "engine/engine.hpp"

/// A record of tunables. Its values are the authored ones, then those cached on an earlier run, then this run's
/// remote ones. A remote value is taken whole or not at all.
class AnyRemoteConfigData : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    const std::string& RemoteKey() const { return remote_key; }
    std::string PreferenceKey() const { return "remote" + remote_key; }
    /// Whether this run's remote value has been merged.
    bool IsFetched() const { return isFetched; }
    /// Raised after each successful update.
    engine::Signal<>& Fetched() { return fetched; }

    /// Replaces the data with the cached copy, if there is one.
    virtual void LoadData();
    /// Whether the fetched configuration holds a value for this record.
    bool HasRemoteValue() const;
    /// Merges the remote value over the data, announces it and caches it. False when it was refused or there was
    /// none, which is logged as an error.
    bool UpdateDataFromFirebase();
    void SaveData();
    /// Each member of the data, as JSON text.
    std::map<std::string, std::string> ToDictionary() const;

private:
    virtual std::string ToJson() const = 0;
    virtual void ReplaceWith(std::string_view json) = 0;
    virtual void MergeIn(std::string_view json) = 0;

    std::string remote_key;
    bool isFetched = false;
    engine::Signal<> fetched;
};

/// Updates each record from the fetched configuration. Those that it has no value for keep theirs; besides the
/// failure that each logs, they are named together in one line.
void UpdateEachFromFirebase(const std::vector<engine::Asset<AnyRemoteConfigData>>& records);

/// Gives a price that a remote value has made negative the value that it had, since spending it would pay the
/// player. The same holds a reward, whose payment would take from the player. Tells whether it did.
template <class Number>
bool KeepPrice(Number& price, Number had) {
    if (price >= 0) return false;
    price = std::max(had, Number(0));
    return true;
}

/// Holds the prices of each entry of a list with the entry in the same place before. An entry that had none before
/// is held at nothing.
template <class Entry>
bool KeepPricesOfEach(std::vector<Entry>& entries, const std::vector<Entry>& had) {
    bool kept = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry before = i < had.size() ? had[i] : Entry{};
        if constexpr (std::is_arithmetic_v<Entry>)
            kept |= KeepPrice(entries[i], before);
        else
            kept |= entries[i].KeepPricesOf(before);
    }
    return kept;
}

/// `T` is a plain record with a `Describe`, whose field names are the JSON members. In data, its defaults are
/// `remoteObject`. A record with prices or rewards has `bool KeepPricesOf(const T& had)`, which holds them with
/// `KeepPrice`.
template <class T>
class RemoteConfigData : public AnyRemoteConfigData {
public:
    void Describe(engine::Schema& schema) override {
        AnyRemoteConfigData::Describe(schema);
        schema.Field("remoteObject", remoteObject);
    }

    /// It is replaced in mid-run: keep no pointer into it beyond the frame.
    const T& Data() const { return remoteObject; }
    void SetData(T data) { remoteObject = std::move(data); }

private:
    std::string ToJson() const override { return engine::ToJson(remoteObject, true); }
    void ReplaceWith(std::string_view json) override { remoteObject = WithPricesKept(engine::FromJson<T>(json)); }
    void MergeIn(std::string_view json) override {
        remoteObject = WithPricesKept(engine::MergeJson(remoteObject, json));
    }
    T WithPricesKept(T data) const {
        if constexpr (requires { data.KeepPricesOf(remoteObject); }) {
            if (data.KeepPricesOf(remoteObject))
                engine::Log::Error("RemoteConfig {} kept the prices and rewards that it had in place of negative ones",
                                   RemoteKey());
        }
        return data;
    }

    T remoteObject;
};
