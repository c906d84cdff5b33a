#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct Node;

struct SoundData {
    /// As in "ui/click" or "music/map_1".
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
    /// Music is decoded as it plays; everything else is short, and is held in memory.
    bool isMusic = false;
};

/// A baked sound or piece of music, or none. In data: "<recipe book>/<name>", "music/<score>", or `none`.
class SoundClip {
public:
    SoundClip() = default;
    /// No sound when the name is unknown. Reads an index, and none of the sound itself.
    static SoundClip Find(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    /// Throws when there is no sound.
    const SoundData& operator*() const;
    const SoundData* operator->() const { return &**this; }
    bool operator==(const SoundClip&) const = default;

    /// In seconds; 0 for no sound.
    float Length() const { return data ? data->seconds : 0; }

    void Read(const Node& node);

private:
    explicit SoundClip(const SoundData* data) : data(data) {}

    const SoundData* data = nullptr;
};

}  // namespace engine
