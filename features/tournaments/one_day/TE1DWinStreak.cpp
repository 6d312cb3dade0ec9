/*
 * The streak index in the model drives a sliding glow and a row of labels. The glow looks up a
 * position and a pair of mask insets by index, jumps to the last seen step when enabled, and on
 * PlayAnimation tweens to the present one and records it as seen. The labels compare the same
 * index with their own ranges. Glow and labels both need Construct to supply the model, and both
 * refresh at once if they are already active then.
 */
#include "features/tournaments/one_day/TE1DWinStreak.h"

#include <string>

#include "features/tournaments/one_day/TE1DDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/canvas/RectMask.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

namespace streakTweens = ui::tweens;

// A float of a scene object, tweened through its handle.
std::shared_ptr<platform::Tween> StreakValueTo(std::function<float()> get, std::function<void(float)> set, float to,
                                               float duration) {
    return std::make_shared<streakTweens::UiTween<float>>(
        std::move(get), [set = std::move(set)](const float& value) { set(value); }, to, duration);
}

}  // namespace

// Both tables must have the same keys, since the code checks an index in the position table and
// then reads both. Each step moves 200 from the right inset to the left: step 1 has 200 and 600,
// step 2 has 400 and 400. The insets add up to 800 except at the last step, where 780 leaves the
// window 20 wider.
void TE1DWinStreakAnimation::SetAnimationValues() {
    // The glow's place over each step and the window's insets; the last step's left inset is 780.
    _animationPositionValues = {{0, -386}, {1, -192}, {2, 0}, {3, 190}, {4, 386}};
    _animationPaddingValues = {{0, {0, 800}}, {1, {200, 600}}, {2, {400, 400}}, {3, {600, 200}}, {4, {780, 0}}};
}

void TE1DWinStreakAnimation::Construct(std::shared_ptr<TE1DDataModel> model) {
    _te1DDataModel = std::move(model);
    SetAnimationValues();
    // An enable that came before the model was set returned early, so its work is done here.
    if (gameObject().activeInHierarchy()) onEnable();
}

void TE1DWinStreakAnimation::onEnable() {
    if (!_te1DDataModel || _animationPositionValues.empty()) return;
    const int32_t seen = _te1DDataModel->MultiplierIndexUI();
    if (!_animationPositionValues.count(seen)) return;
    _currentPositionValue = _animationPositionValues[seen];
    _currentPaddingValue = _animationPaddingValues[seen];
    if (_imageRectTransform) _imageRectTransform->anchoredPosition = {static_cast<float>(_currentPositionValue), 0.0f};
    if (_rectMask2D)
        _rectMask2D->padding = {static_cast<float>(_currentPaddingValue.X), 0.0f,
                                static_cast<float>(_currentPaddingValue.Z), 0.0f};
    // When the steps differ, the sparks are left as they are until the slide ends and its
    // completion callback sets them.
    if (_te1DDataModel->MultiplierIndex() == seen) PlayParticle();
}

// An index without a table entry leaves the glow and the seen step untouched. Going from step 1 to
// step 3 moves the glow from -192 to 190, the left inset from 200 to 600 and the right one from
// 600 to 200, all at the same time. The current values hold the target from the start, not the
// place on screen.
void TE1DWinStreakAnimation::PlayAnimation() {
    if (!_te1DDataModel) return;
    const int32_t now = _te1DDataModel->MultiplierIndex();
    if (!_animationPositionValues.count(now)) return;
    _currentPositionValue = _animationPositionValues[now];
    _currentPaddingValue = _animationPaddingValues[now];
    // A slide still running would go on writing the same position and insets as the new one.
    Stop();
    auto slide = std::make_shared<platform::Sequence>();
    if (_imageRectTransform)
        slide->insert(0.0f, streakTweens::AnchorMove(*_imageRectTransform,
                                                     {static_cast<float>(_currentPositionValue), 0.0f}, SlideSeconds));
    if (_rectMask2D) {
        // The tween callbacks keep their own handle to the mask and test it on each call, so a
        // mask that has gone is skipped.
        platform::Ref<platform::RectMask> mask = _rectMask2D;
        slide->insert(0.0f, StreakValueTo([mask] { return mask ? mask->padding.x : 0.0f; },
                                          [mask](float value) {
                                              if (mask) mask->padding.x = value;
                                          },
                                          static_cast<float>(_currentPaddingValue.X), SlideSeconds));
        slide->insert(0.0f, StreakValueTo([mask] { return mask ? mask->padding.z : 0.0f; },
                                          [mask](float value) {
                                              if (mask) mask->padding.z = value;
                                          },
                                          static_cast<float>(_currentPaddingValue.Z), SlideSeconds));
    }
    slide->onComplete([this] { PlayParticle(); });
    _slide = streakTweens::Play(slide);
    _te1DDataModel->SetMultiplierIndexUI(now);
}

// Switches the sparks off as well as on: with five table entries, index 4 gives 4 + 1 == 5 and
// turns them on, while index 3 turns them off.
void TE1DWinStreakAnimation::PlayParticle() {
    if (!_uiParticleGo || !_te1DDataModel) return;
    _uiParticleGo->setActive(_te1DDataModel->MultiplierIndex() + 1 ==
                             static_cast<int32_t>(_animationPaddingValues.size()));
}

void TE1DWinStreakAnimation::Stop() {
    if (_slide) _slide->kill();
    _slide = nullptr;
}

// The slide's completion callback uses this, so the slide must end with the component.
void TE1DWinStreakAnimation::onDestroy() { Stop(); }

// The upper bound is excluded so that neighbouring ranges can share a border: with ranges 1 to 2
// and 2 to 3, index 2 lights the second alone. A range whose bounds are equal never lights.
// StreakValue plays no part here; it is just the number printed on the label.
bool MultiplierContainer::IsCurrentContainerActive(int32_t winStreak) {
    const bool active = MinimumStreak <= winStreak && winStreak < MaximumStreak;
    if (GroupActive) GroupActive->setActive(active);
    if (GroupInactive) GroupInactive->setActive(!active);
    return active;
}

void MultiplierContainer::SetStreakContainer() {
    const std::string text = "x" + std::to_string(StreakValue);
    if (ActiveStreakText) ActiveStreakText->text = text;
    if (InactiveStreakText) InactiveStreakText->text = text;
}

// The copied containers still refer to the source's objects; without the remapping a clone would
// switch and relabel the row it was copied from.
void TE1DWinStreakUI::onCloned(const platform::CloneMap& map) {
    for (auto& container : _multiplierContainers) {
        container.GroupActive = map.map(container.GroupActive);
        container.GroupInactive = map.map(container.GroupInactive);
        container.ActiveStreakText = map.map(container.ActiveStreakText);
        container.InactiveStreakText = map.map(container.InactiveStreakText);
    }
}

void TE1DWinStreakUI::Construct(std::shared_ptr<TE1DDataModel> model) {
    _te1DDataModel = std::move(model);
    if (gameObject().activeInHierarchy()) SetActiveContainer();
}

void TE1DWinStreakUI::SetActiveContainer() {
    if (!_te1DDataModel) return;
    const int32_t streak = _te1DDataModel->MultiplierIndex();
    // The loop goes on after a match because the other containers must be switched to their
    // inactive group.
    for (auto& container : _multiplierContainers) {
        container.IsCurrentContainerActive(streak);
        container.SetStreakContainer();
    }
}

void TE1DWinStreakPopover::OnClickListener() {
    const auto provider = _popoverProvider.lock();
    if (!provider || !PopoverPrefab || !_botPopoverRectTransform) return;
    // The tooltip is placed at the position object, while the x passed along is the button's own.
    // The text is looked up at each click.
    provider->CreatePopover(*PopoverPrefab, false,
                            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(InfoText),
                            _botPopoverRectTransform->transform(), transform().position().x);
}

}  // namespace ombrix::features::tournaments::endless1d
