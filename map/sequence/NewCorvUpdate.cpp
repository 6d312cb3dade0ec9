/*
 * Decides whether the announcement is due and plays its introduction. The controller weighs the
 * level, the saved preference and the popup stack, then reports to its list either at once or when
 * the popup closes. The manager chains its stages through completion callbacks: the end of the
 * slide starts the bar, the end of the bar starts the boxes. Tweens it plays go into running_,
 * which is how disabling or re-enabling the content can stop them.
 */
#include "map/sequence/NewCorvUpdate.h"

#include "map/sequence/PopupOpening.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::map::sequence {

bool NewCorvUpdateSequenceController::FirsTimeNewCorv() { return platform::PlayerPrefs::GetInt(PreferenceKey, 0) == 1; }

void NewCorvUpdateSequenceController::SetFirsTimeNewCorv(bool value) {
    platform::PlayerPrefs::SetInt(PreferenceKey, value ? 1 : 0);
}

void NewCorvUpdateSequenceController::StartElementSequence() {
    popupClosed_.disconnect();
    if (_popupManager)
        popupClosed_ = _popupManager->PopupClosed.connect(
            [this](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) { OnPopupClosed(popup); });
    // With no data model the level counts as 1, so the device is marked and the step reports no
    // action.
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 1;
    if (level <= 1) SetFirsTimeNewCorv(true);
    if (level < 2 || FirsTimeNewCorv()) {
        OnSequenceElementNoAction();
        return;
    }
    if (!PopupOpening::Open(_popupManager.get(), SequencePopup, true, StepName)) {
        popupClosed_.disconnect();
        OnSequenceElementNoAction();
    }
}

void NewCorvUpdateSequenceController::OnPopupClosed(const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
    // Compares pointers rather than names: the closed popup must be the very object the manager
    // holds under the name at this moment.
    if (!popup || !_popupManager || popup != _popupManager->GetPopupWithGiveName(SequencePopup)) return;
    CompleteSequence();
}

void NewCorvUpdateSequenceController::CompleteSequence() {
    // The mark is saved and the subscription dropped before the report, so whatever the report
    // sets off finds the preference at 1 and this step no longer listening.
    SetFirsTimeNewCorv(true);
    popupClosed_.disconnect();
    OnSequenceElementCompleted();
}

// The copy constructor leaves the references on the original's objects. Passing them through the
// map gives the clone its own counterparts; otherwise it would animate the original's parts.
void NewCorvUpdateManager::onCloned(const platform::CloneMap& map) {
    for (auto& box : itemBoxes) box = map.map(box);
    corvane = map.map(corvane);
    bar = map.map(bar);
    corvaneTargetPos = map.map(corvaneTargetPos);
    tapToContinue = map.map(tapToContinue);
}

void NewCorvUpdateManager::onEnable() {
    // The order matters: a tween left from an earlier run could go on changing the scales that
    // FirstActions is about to set to zero.
    KillIntroduction();
    FirstActions();
    CorvaneActions();
}

void NewCorvUpdateManager::onDisable() { KillIntroduction(); }

void NewCorvUpdateManager::KillIntroduction() {
    for (const auto& tween : running_)
        if (tween) tween->kill();
    running_.clear();
}

void NewCorvUpdateManager::FirstActions() {
    // The boxes stay active and are hidden by their zero scale alone, while the bar, the mascot
    // and the prompt are switched off.
    for (const auto& box : itemBoxes)
        if (box) box->transform().setLocalScale(platform::Vector3::zero());
    if (bar) {
        bar->transform().setLocalScale(platform::Vector3::zero());
        bar->setActive(false);
    }
    if (corvane) corvane->setActive(false);
    if (tapToContinue) tapToContinue->setActive(false);
}

void NewCorvUpdateManager::CorvaneActions() {
    // The slide's completion is what leads to the bar, the boxes and the prompt, so corvane has to
    // be set for them to play.
    if (!corvane) return;
    corvane->setActive(true);
    platform::Vector3 to = corvane->transform().position();
    // Takes only x from the target and keeps the mascot's own y and z, so the slide stays level
    // even if the target sits higher or lower.
    if (corvaneTargetPos) to.x = corvaneTargetPos->position().x;
    auto slide = ombrix::ui::tweens::WorldMove(corvane->transform(), to, corvaneMovementDuration);
    slide->onComplete([this] {
        if (!bar) {
            ItemBoxAnimationAction();
            return;
        }
        bar->setActive(true);
        auto grow = ombrix::ui::tweens::Scale(bar->transform(), platform::Vector3::one(), BarScaleDuration);
        grow->onComplete([this] { ItemBoxAnimationAction(); });
        running_.push_back(ombrix::ui::tweens::Play(grow));
    });
    running_.push_back(ombrix::ui::tweens::Play(slide));
}

void NewCorvUpdateManager::ItemBoxAnimationAction() {
    auto boxes = std::make_shared<platform::Sequence>();
    for (const auto& box : itemBoxes) {
        if (!box) continue;
        boxes->append(ombrix::ui::tweens::Scale(box->transform(), platform::Vector3::one(), itemBoxesScaleDuration));
        // The same delay each turn: it delays the whole sequence once and leaves no gap between boxes.
        boxes->setDelay(itemBoxesNextItemDuration);
    }
    // With no boxes set the sequence still holds this interval, so its completion goes on to bring
    // up the prompt.
    boxes->appendInterval(HoldAfterBoxes);
    boxes->onComplete([this] {
        if (bar) bar->setActive(false);
        if (tapToContinue) tapToContinue->setActive(true);
    });
    running_.push_back(ombrix::ui::tweens::Play(boxes));
}

}  // namespace ombrix::map::sequence
