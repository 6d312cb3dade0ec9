#pragma once
// The game's shipped sound banks ("GameAudio", assets/sounds/GameAudio.json, made by
// tools/sound_art): the banks' table as GameAudio reads it, and the file of each event, which
// an audio engine that really plays registers as the event's sound.
//
//   {"audioListDictionary": {"keyData": [bank ...],
//                            "valueData": [{"soundDictionary": {"keyData": [sound ...],
//                                                               "valueData": [event id ...]}} ...]},
//    "eventFiles": {"keyData": [event id ...], "valueData": [file relative to the table ...]}}
//
// An event id is 32 hexadecimal digits, dashes between them allowed ("1b4e28ba-2fa1-...").
// The table is outside input: the lists pair up to the shorter one, a bank or sound without a
// name, an id that is no id or a file that would leave the table's folder is left out with one
// log line each, and the counts are bounded. Without a table the game has no banks (each sound
// then logs its missing bank, as the sound interface does).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/audio/GameAudio.h"
#include "platform/audio/EventReference.h"
#include "platform/json/Json.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::audio {

struct GameAudioAsset {
    static constexpr const char* AssetKey = "GameAudio";
    static constexpr size_t MaxBanks = 64;
    static constexpr size_t MaxSounds = 4096;

    struct EventFile {
        platform::audio::EventReference event;
        std::filesystem::path file;
    };

    std::shared_ptr<GameAudio> audio = std::make_shared<GameAudio>();
    std::vector<EventFile> files;

    // The table of the store's "GameAudio" asset; an empty one (logged) when there is none or
    // it cannot be read.
    static GameAudioAsset Read(const platform::ContentStore& store);
    // The table from its JSON, its files under `folder`.
    static GameAudioAsset FromJson(const platform::Json& json, const std::filesystem::path& folder);
    static std::optional<platform::audio::EventReference> ParseEventId(const std::string& text);
};

}  // namespace ombrix::audio
