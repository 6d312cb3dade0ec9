#pragma once
// The game's sound interface as the board sees it. The sound system implements it; level
// contents receive it through Construct.
#include <string>

namespace ombrix::gameplay::match3 {

class AudioController {
public:
    virtual ~AudioController() = default;
    // Plays the named sound of the category once ("GamePlaySounds" for the board's contents).
    virtual void PlayOneShot(const std::string& category, const std::string& sound) = 0;
};

}  // namespace ombrix::gameplay::match3
