#pragma once
// A scene object's set of designer-described animations: every list is built once, when the
// object is created, into a paused sequence that stays alive at its end, and callers start
// them by index. One of them may start each time the object is enabled, looping if asked.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/TweenData.h"

namespace ombrix::ui::tweens {

class TweenSequence final : public platform::Cloneable<TweenSequence> {
public:
    TweenSequence() = default;
    // A copy builds its own sequences when it is created.
    TweenSequence(const TweenSequence& other)
        : platform::Cloneable<TweenSequence>(other),
          sequenceOnEnable(other.sequenceOnEnable),
          enableLoop(other.enableLoop),
          enableLoopCount(other.enableLoopCount),
          sequences(other.sequences) {}
    ~TweenSequence() override;
    // A copy's entries animate the copies of the objects they name.
    void onCloned(const platform::CloneMap& map) override;

    // -1: enabling starts nothing.
    int sequenceOnEnable = -1;
    bool enableLoop = false;
    int enableLoopCount = 0;
    std::vector<TweenDataList> sequences;
    std::vector<std::shared_ptr<platform::Sequence>> sequenceList;

    // Rebuilds every list (the index is not used).
    void BuildSequence(int index = 0);
    // Restarts the sequence from its beginning and answers its duration, loops included.
    float StartSequence(int index = 0);
    void StartSequenceAsLoop(int index, int count);
    void StartSequenceIfInactive(int index = 0);
    bool IsSequenceActive(int index) const;
    float GetSequenceDuration(int index = 0) const;
    void PauseAllSequences();
    void TestSequence(int index, int loop = 0);

protected:
    void awake() override { BuildSequence(); }
    void onEnable() override;

private:
    void BuildIfNeeded();
    // An index outside the built list throws std::out_of_range.
    platform::Sequence& At(int index) const;
    void KillBuilt();
};

}  // namespace ombrix::ui::tweens
