#pragma once
// The game's sound interface as the board sees it. The sound system implements it; level
// contents receive it through Construct. Without a window the sounds are only written down, so
// that a run can say what it would have played.
#include <functional>
#include <string>
#include <vector>

namespace ombrix::gameplay::match3 {

// The category of every sound the board's contents play.
inline constexpr const char* BoardSoundBank = "GamePlaySounds";

class AudioController {
public:
    virtual ~AudioController() = default;
    // Plays the named sound of the category once (BoardSoundBank for the board's contents).
    virtual void PlayOneShot(const std::string& category, const std::string& sound) = 0;
};

// Keeps every sound asked for, in order, as "category/sound", and hands it on to `forward`
// when one is set (the game's sound interface, which plays it).
class RecordingAudio final : public AudioController {
public:
    void PlayOneShot(const std::string& category, const std::string& sound) override {
        played.push_back(category + "/" + sound);
        if (forward) forward(category, sound);
    }
    // How often the sound of that name was played, in any category.
    int Count(const std::string& sound) const {
        int count = 0;
        for (const auto& entry : played)
            if (const auto slash = entry.find('/');
                slash != std::string::npos && entry.compare(slash + 1, std::string::npos, sound) == 0)
                ++count;
        return count;
    }
    std::vector<std::string> played;
    std::function<void(const std::string&, const std::string&)> forward;
};
}  // namespace ombrix::gameplay::match3
