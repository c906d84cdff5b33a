/*
 * Turns names into sound data through a library kept in a slot, which reads a bank's index when a
 * name from it is first asked for. A SoundClip is a bare pointer into the library's map, whose
 * entries stay in place as further banks are added.
 */
#include "engine/sound/sound_clip.hpp"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/core/slot.hpp"
#include "engine/data/content.hpp"

namespace engine {
namespace {

class SoundLibrary {
public:
    const SoundData* Find(std::string_view name) {
        const std::size_t slash = name.rfind('/');
        if (slash == name.npos) return nullptr;
        const std::string group(name.substr(0, slash));
        // Each score is baked by itself, and a book of recipes as a whole.
        const bool isMusic = group == "music";
        // "ui/click" is looked for in the bank "sounds/ui", but "music/map_1" in a bank of its
        // own, "music/map_1".
        const std::string bank = isMusic ? std::string(name) : "sounds/" + group;
        // The bank is marked before it is read, so one without an index is not tried again.
        if (banksRead.insert(bank).second) ReadBank(bank, group, isMusic);

        const auto found = sounds.find(name);
        return found == sounds.end() ? nullptr : &found->second;
    }

private:
    void ReadBank(const std::string& bank, const std::string& group, bool isMusic) {
        const std::filesystem::path folder = Content::ShareFolder() / "baked" / (bank + ".bank");
        std::ifstream index(folder / "index.txt");
        std::string key, file;
        // Stops at the end of the index or at the first row that does not parse; a file that did
        // not open adds nothing.
        for (float seconds = 0; index >> key >> file >> seconds;) {
            const std::string name = fmt::format("{}/{}", group, key);
            sounds.emplace(name, SoundData{name, folder / file, seconds, isMusic});
        }
    }

    std::set<std::string> banksRead;
    std::map<std::string, SoundData, std::less<>> sounds;
};

}  // namespace

SoundClip SoundClip::Find(std::string_view name) {
    return SoundClip(Slot<SoundLibrary>().Find(name));
}

const SoundData& SoundClip::operator*() const {
    if (!data) throw std::logic_error("an empty SoundClip was used");
    return *data;
}

void SoundClip::Read(const Node& node) {
    const std::string& name = node.AsText();
    *this = Find(name);
    if (!data && name != "none") node.Fail("unknown sound '" + name + "'");
}

}  // namespace engine
