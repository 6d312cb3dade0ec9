#pragma once
// The game's sound interface as the board sees it. The sound system implements it; level
// contents receive it through Construct. Without a window the sounds are only written down, so
// that a run can say what it would have played.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/RecentList.h"

namespace ombrix::gameplay::match3 {

// The category of every sound the board's contents play.
inline constexpr const char* BoardSoundBank = "GamePlaySounds";

class AudioController {
public:
    virtual ~AudioController() = default;
    // Plays the named sound of the category once (BoardSoundBank for the board's contents).
    virtual void PlayOneShot(const std::string& category, const std::string& sound) = 0;
};

// Keeps the sounds asked for, in order, as "category/sound" (the latest ones: at least
// `playedKept`, the older ones counted in `playedDropped`), and hands each on to `forward` when
// one is set (the game's sound interface, which plays it).
class RecordingAudio final : public AudioController {
public:
    void PlayOneShot(const std::string& category, const std::string& sound) override {
        platform::AppendRecent(played, category + "/" + sound, playedKept, playedDropped);
        if (forward) forward(category, sound);
    }
    // How often the sound of that name was played, in any category, among the sounds kept.
    int Count(const std::string& sound) const {
        int count = 0;
        for (const auto& entry : played)
            if (const auto slash = entry.find('/');
                slash != std::string::npos && entry.compare(slash + 1, std::string::npos, sound) == 0)
                ++count;
        return count;
    }
    static constexpr size_t playedKept = 4096;
    std::vector<std::string> played;
    uint64_t playedDropped = 0;
    std::function<void(const std::string&, const std::string&)> forward;
};
}  // namespace ombrix::gameplay::match3
