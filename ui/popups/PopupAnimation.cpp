#include "ui/popups/PopupAnimation.h"

#include <stdexcept>

namespace ombrix::ui::popups {

namespace {

// Built sequences are never killed by their end; one nobody can restart any more goes when it
// has finished playing.
void LetGo(const std::shared_ptr<platform::Sequence>& sequence) {
    if (!sequence) return;
    if (!sequence->isPlaying()) {
        sequence->kill();
        return;
    }
    platform::Sequence* raw = sequence.get();
    sequence->onComplete([raw] { raw->kill(); });
}

}  // namespace

PopupAnimation::~PopupAnimation() { LetGo(_sequence); }

void PopupAnimation::BuildAnimation(platform::Transform& popupTransform) {
    LetGo(_sequence);
    _sequence = tweenAnimation.BuildSequence(&popupTransform);
}

float PopupAnimation::PlayAnimation(platform::Transform& popupTransform) {
    BuildAnimation(popupTransform);
    const float duration = _sequence->fullDuration();
    _sequence->restart();
    return duration;
}

float PopupAnimation::GetDuration() const {
    if (!_sequence) throw std::logic_error("Build animation first!");
    return _sequence->fullDuration();
}

}  // namespace ombrix::ui::popups
