/*
 * Finds sounds in two steps, first a bank by its name and then an entry by its name inside that
 * bank. A failed lookup is logged and answered with an empty result.
 */
#include "foundation/audio/GameAudio.h"

#include <stdexcept>

#include "platform/base/Log.h"

namespace ombrix::audio {

std::any BankAudioDictionary::GetSound(const std::string& soundName) const {
    if (const auto* reference = soundDictionary.tryGet(soundName)) return *reference;
    platform::Log::error("Audio Manager || Sound does not contains in the dictionary " + soundName);
    // Wrapped in std::any like a found entry, so a caller can cast to EventReference on both
    // paths.
    return platform::audio::EventReference{};
}

void BankAudioDictionary::AddSoundToDictionary(const std::string& soundName) {
    if (soundName.empty()) {
        platform::Log::error("Sound name cannot be empty");
        return;
    }
    if (itemEventReference.IsNull()) {
        platform::Log::error("Event reference cannot be null");
        return;
    }
    // Checked before the insert, because insert_or_assign by itself does not refuse a name that is
    // taken.
    if (soundDictionary.contains(soundName))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + soundName);
    soundDictionary.insert_or_assign(soundName, itemEventReference);
}

std::shared_ptr<const AudioDictionary> GameAudio::GetAudioDictionary(const std::string& bankName) const {
    if (const auto* bank = audioListDictionary.tryGet(bankName)) return *bank;
    platform::Log::error("Audio Manager || Audio dictionary cannot found");
    return nullptr;
}

}  // namespace ombrix::audio
