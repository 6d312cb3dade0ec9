/*
 * Keeps one built sequence for each list, at the same index, and starts, loops or pauses them. The
 * start methods build when nothing is built yet and then go through At, which checks the index.
 * IsSequenceActive and GetSequenceDuration do not build, so before the first build they throw for
 * any index.
 */
#include "ui/tweens/TweenSequence.h"

#include <stdexcept>

#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace ombrix::ui::tweens {

TweenSequence::~TweenSequence() { KillBuilt(); }

void TweenSequence::onCloned(const platform::CloneMap& map) {
    for (TweenDataList& list : sequences)
        for (TweenData& entry : list.TweenDatas) {
            // Tweens bind their objects when they are built, so this has to run before the copy's
            // sequences are built.
            entry.objectToTween = map.map(entry.objectToTween);
            entry.targetTransform = map.map(entry.targetTransform);
        }
}

void TweenSequence::KillBuilt() {
    // Built sequences never end by themselves; the manager lets go of them once killed.
    for (auto& sequence : sequenceList)
        if (sequence) sequence->kill();
}

void TweenSequence::BuildSequence(int) {
    KillBuilt();
    sequenceList.clear();
    // A list whose entries were all refused still adds its empty sequence, which keeps the indices
    // in step with `sequences`.
    for (TweenDataList& list : sequences) sequenceList.push_back(list.BuildSequence());
}

void TweenSequence::BuildIfNeeded() {
    if (sequenceList.empty()) BuildSequence();
}

platform::Sequence& TweenSequence::At(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= sequenceList.size())
        throw std::out_of_range("TweenSequence: index " + std::to_string(index) + " is outside the sequences");
    return *sequenceList[static_cast<size_t>(index)];
}

float TweenSequence::StartSequence(int index) {
    BuildIfNeeded();
    platform::Sequence& sequence = At(index);
    sequence.restart();
    return sequence.fullDuration();
}

void TweenSequence::StartSequenceAsLoop(int index, int count) {
    BuildIfNeeded();
    platform::Sequence& sequence = At(index);
    // StartSequence sets no count of its own, so it does not undo this one.
    sequence.setLoops(count);
    sequence.restart();
}

void TweenSequence::StartSequenceIfInactive(int index) {
    // Must come first, since IsSequenceActive throws while nothing is built.
    BuildIfNeeded();
    if (IsSequenceActive(index)) return;
    StartSequence(index);
}

bool TweenSequence::IsSequenceActive(int index) const { return At(index).isPlaying(); }

float TweenSequence::GetSequenceDuration(int index) const { return At(index).fullDuration(); }

void TweenSequence::PauseAllSequences() {
    for (auto& sequence : sequenceList)
        if (sequence) sequence->pause();
}

void TweenSequence::TestSequence(int index, int loop) {
    BuildSequence();
    platform::Sequence& sequence = At(index);
    // Zero keeps the loop count of a freshly built sequence.
    if (loop != 0) sequence.setLoops(loop);
    sequence.restart();
}

void TweenSequence::onEnable() {
    if (sequenceOnEnable < 0) return;
    if (enableLoop)
        StartSequenceAsLoop(sequenceOnEnable, enableLoopCount);
    else
        StartSequence(sequenceOnEnable);
}

}  // namespace ombrix::ui::tweens
