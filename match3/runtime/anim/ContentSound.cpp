/*
 * Resolves a name through a map filled on the first Play, then asks a limiter table shared by all
 * instances whether the path may sound now.
 */
#include "match3/runtime/anim/ContentSound.h"

#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

std::map<std::string, double>& ContentSound::limiter() {
    static std::map<std::string, double> table;
    return table;
}

bool ContentSound::Limit(const std::string& path, double now) {
    auto [it, inserted] = limiter().try_emplace(path, 0.0);
    // A path granted at 5.00 s is refused at 5.02 and granted at 5.04; a refusal leaves the stored
    // time alone, so asking often does not prolong the wait.
    if (now < it->second + limiterDelay) return false;
    it->second = now;
    return true;
}

void ContentSound::Play(const std::string& name) {
    lastPlayed_.clear();
    if (name.empty()) return;
    if (!isInitialized) {
        // Of entries with the same name the first is kept.
        for (const auto& sound : clips) _clips.emplace(sound.name, sound.clip);
        isInitialized = true;
    }
    const auto it = _clips.find(name);
    if (it == _clips.end() || it->second.empty()) return;
    const auto* loop = platform::FrameLoop::main();
    const double now = loop ? loop->time().time() : 0.0;
    if (!Limit(it->second, now)) return;
    lastPlayed_ = it->second;
}

}  // namespace ombrix::gameplay::match3
