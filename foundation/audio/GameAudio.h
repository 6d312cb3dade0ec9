#pragma once
// The sound banks of the game: each bank (a designer asset) maps sound names to what the audio
// engine plays. The bank the game uses is BankAudioDictionary, whose entries are event
// references of the middleware.
#include <any>
#include <memory>
#include <string>

#include "foundation/common/PairListDictionary.h"
#include "platform/audio/EventReference.h"

namespace ombrix::audio {

class AudioDictionary {
public:
    virtual ~AudioDictionary() = default;
    // The bank's entry for the name, untyped: each kind of bank knows what it holds.
    virtual std::any GetSound(const std::string& soundName) const = 0;
};

class BankAudioDictionary final : public AudioDictionary {
public:
    // An unknown name is reported and yields the empty reference.
    std::any GetSound(const std::string& soundName) const override;
    // Editing aid: adds `itemEventReference` under the name. A name already in the bank is an
    // argument error; an empty name or reference is reported and adds nothing.
    void AddSoundToDictionary(const std::string& soundName);

    utilities::common::PairListDictionary<std::string, platform::audio::EventReference> soundDictionary;
    platform::audio::EventReference itemEventReference;
};

class GameAudio {
public:
    // None, with the error reported, for a bank that is not there.
    std::shared_ptr<const AudioDictionary> GetAudioDictionary(const std::string& bankName) const;

    utilities::common::PairListDictionary<std::string, std::shared_ptr<const AudioDictionary>> audioListDictionary;
};

}  // namespace ombrix::audio
