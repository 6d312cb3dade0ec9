#pragma once
// A character's named animations on numbered tracks, the small stand-in for a skeletal runtime:
// each track plays one entry at a time, once or looped, for the length its data gives it (1 s
// for a name it has no length for). A finished entry raises onComplete with its track and name;
// a looped entry raises it at the end of every loop and goes on, a one-shot entry leaves its
// track empty. Every SetAnimation is recorded in order, so what a scene played can be read back.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {

class NamedAnimationPlayer final : public Cloneable<NamedAnimationPlayer> {
public:
    struct Played {
        int track = 0;
        std::string name;
        bool loop = false;
    };
    struct Entry {
        std::string name;
        bool loop = false;
        float length = 1.0f;
        float time = 0.0f;
    };
    static constexpr float DefaultLength = 1.0f;
    // Tracks beyond this are refused (logged): a track number is data, not a size.
    static constexpr int MaxTracks = 8;

    NamedAnimationPlayer() = default;
    // A copy has the lengths and what plays, not the record or the listeners.
    NamedAnimationPlayer(const NamedAnimationPlayer& other)
        : Cloneable(other), lengths_(other.lengths_), tracks_(other.tracks_) {}

    // The length of an animation, in seconds; 0 or less is refused (logged) and keeps the old one.
    void SetLength(const std::string& name, float seconds);
    float Length(const std::string& name) const;

    // Starts `name` on `track` in place of what plays there.
    void SetAnimation(int track, const std::string& name, bool loop);
    void ClearTracks();
    // What plays on the track, or null.
    const Entry* Current(int track) const;
    // Advances every track by `seconds`; the frame's update calls it with the frame time.
    void Advance(float seconds);

    const std::vector<Played>& Record() const { return record_; }
    void ClearRecord() { record_.clear(); }

    Event<int, const std::string&> onComplete;

protected:
    void update() override;

private:
    std::unordered_map<std::string, float> lengths_;
    std::vector<std::vector<Entry>> tracks_;
    std::vector<Played> record_;
};

}  // namespace platform
