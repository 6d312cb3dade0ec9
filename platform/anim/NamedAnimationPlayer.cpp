/*
 * Times named animations on numbered tracks without showing them: SetAnimation puts an entry on a
 * track, and Advance moves the clocks and raises onComplete at the end of each run. Every accepted
 * start is also added to a record.
 */
#include "platform/anim/NamedAnimationPlayer.h"

#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

void NamedAnimationPlayer::SetLength(const std::string& name, float seconds) {
    // The negated test rejects NaN along with zero and negative lengths.
    if (!(seconds > 0.0f)) {
        Log::warning("NamedAnimationPlayer: the length of " + name + " must be above 0");
        return;
    }
    lengths_[name] = seconds;
}

float NamedAnimationPlayer::Length(const std::string& name) const {
    const auto found = lengths_.find(name);
    return found == lengths_.end() ? DefaultLength : found->second;
}

void NamedAnimationPlayer::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= MaxTracks) {
        Log::warning("NamedAnimationPlayer: there is no track " + std::to_string(track));
        return;
    }
    // Starting track 2 on an empty player also creates tracks 0 and 1, which stay empty and read
    // as null in Current.
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    // Replaces whatever the track held, without raising onComplete. The length is copied now, so a
    // later SetLength affects just later starts.
    tracks_[static_cast<size_t>(track)] = {Entry{name, loop, Length(name), 0.0f}};
    record_.push_back({track, name, loop});
}

void NamedAnimationPlayer::ClearTracks() { tracks_.clear(); }

const NamedAnimationPlayer::Entry* NamedAnimationPlayer::Current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || tracks_[static_cast<size_t>(track)].empty())
        return nullptr;
    return &tracks_[static_cast<size_t>(track)].front();
}

void NamedAnimationPlayer::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    for (size_t track = 0; track < tracks_.size(); ++track) {
        if (tracks_[track].empty()) continue;
        Entry& entry = tracks_[track].front();
        entry.time += seconds;
        if (entry.time < entry.length) continue;
        // Copied because clearing the track, or a handler that replaces the animation, destroys
        // the entry.
        const std::string name = entry.name;
        // A loop restarts at 0 and drops the excess: length 1, at 0.9, advanced by 0.3 gives 0,
        // not 0.2. One call therefore completes a track at most once.
        if (entry.loop)
            entry.time = 0.0f;
        else
            tracks_[track].clear();
        // A handler may start or clear animations: the loop reads the tracks anew.
        onComplete.raise(static_cast<int>(track), name);
        if (track >= tracks_.size()) break;
    }
}

void NamedAnimationPlayer::update() {
    const auto* loop = FrameLoop::main();
    Advance(loop ? loop->time().deltaTime() : 0.0f);
}

}  // namespace platform
