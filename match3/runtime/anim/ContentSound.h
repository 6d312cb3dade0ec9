#pragma once
// Maps the sound names a clip calls for to sound-event paths and keeps one path from sounding
// twice within 0.03 s of game time, however many objects ask for it. Playing the resolved
// event is the audio service's work; Play answers what passed.
#include <map>
#include <string>
#include <vector>

#include "match3/runtime/anim/IClipComponent.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"

namespace ombrix::gameplay::match3 {

class ContentSound : public platform::Cloneable<ContentSound, BaseBehaviour>, public IClipComponent {
public:
    struct Sound {
        std::string name;
        std::string clip;
    };
    struct Parameter {
        std::string name;
        float value = 0.0f;
    };

    static constexpr float limiterDelay = 0.03f;

    std::vector<Sound> clips;

    void Play(const std::string& name) override;
    void PlayWithParameters(const std::string&, const std::vector<Parameter>&) {}
    // The path the last Play let through the limiter; empty when it was refused.
    const std::string& lastPlayed() const { return lastPlayed_; }

    // Grants a path at most once per limiterDelay of game time.
    static bool Limit(const std::string& path, double now);

private:
    std::map<std::string, std::string> _clips;
    bool isInitialized = false;
    std::string lastPlayed_;

    static std::map<std::string, double>& limiter();
};

}  // namespace ombrix::gameplay::match3
