/*
 * Fills and fades one copy of a popover template. Cloning points the references at the copy's own
 * parts, Construct stores the request, places the arrow and fills either the text or the reward
 * group, and start later begins the fade that onDestroy ends. Scene references a template leaves
 * empty are skipped, so a partial template still shows what it has.
 */
#include "ui/popovers/PopoverUI.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/popovers/ConsumableItemVisuals.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::ui::popovers {

namespace {

// From this many items on, the rewards take two rows.
constexpr size_t kTwoRowItems = 6;

template <class T>
void MapAll(std::vector<platform::Ref<T>>& refs, const platform::CloneMap& map) {
    // Replaced in place, so index i still means the same slot in the object, text and image lists.
    for (auto& ref : refs) ref = map.map(ref);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// Filling the copy must write to its own parts, not the template's, so a new scene reference needs
// its line here too. The helper is no scene object and stays shared.
void PopoverUI::onCloned(const platform::CloneMap& map) {
    _canvasGroup = map.map(_canvasGroup);
    _gridLayoutGroup = map.map(_gridLayoutGroup);
    _textGroup = map.map(_textGroup);
    _popoverText = map.map(_popoverText);
    _rewardGroup = map.map(_rewardGroup);
    MapAll(_rewardObjects, map);
    MapAll(_rewardTexts, map);
    MapAll(_rewardImages, map);
    _bottomArrow = map.map(_bottomArrow);
    _topArrow = map.map(_topArrow);
}

void PopoverUI::Construct(bool topPopover, std::shared_ptr<const data::ConsumableData> consumableData, std::string text,
                          bool isTextPopover, float x) {
    _topPopover = topPopover;
    _consumableData = std::move(consumableData);
    _text = std::move(text);
    _isTextPopover = isTextPopover;
    _x = x;
    // Comes after the fields are stored, since the arrow is chosen by _topPopover and moved to _x.
    PlaceArrow();
    if (_isTextPopover)
        ShowText();
    else
        ShowRewards();
}

// Switches on the chosen arrow and leaves the other as the template has it, so both must be hidden
// there for one alone to show.
void PopoverUI::PlaceArrow() {
    const platform::Ref<platform::GameObject>& arrow = _topPopover ? _topArrow : _bottomArrow;
    if (!arrow) return;
    arrow->setActive(true);
    // Placed by its anchors first, so that the layout keeps the move below rather than placing
    // the arrow again from them.
    platform::CanvasSystem::RefreshPlacement(*arrow);
    // Only the world x is replaced; y and z stay where the anchors put them.
    platform::Vector3 at = arrow->transform().position();
    at.x = _x;
    arrow->transform().setPosition(at);
}

void PopoverUI::ShowText() {
    SetActive(_rewardGroup, false);
    SetActive(_textGroup, true);
    if (_popoverText) _popoverText->text = _text;
}

void PopoverUI::ShowRewards() {
    const size_t items = _consumableData ? _consumableData->ConsumableItems.size() : 0;
    // Five items give one row and six give two; a missing bundle counts as no items and gets one.
    if (_gridLayoutGroup) _gridLayoutGroup->constraintCount = items < kTwoRowItems ? 1 : 2;
    SetActive(_rewardGroup, true);
    SetActive(_textGroup, false);
    if (!_consumableData || !_uiHelper) return;
    std::vector<ConsumableItemVisual> visuals;
    // The helper throws for a name without a visual. Caught here, the error is logged and the
    // popover still opens, its slots left as the template has them.
    try {
        visuals = _uiHelper->GetConsumableItemByData(*_consumableData, false);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("PopoverUI | the bundle cannot be shown: ") + error.what());
        return;
    }
    // A slot needs an entry in all three lists, so the shortest decides: 4 objects, 4 texts and 3
    // images make 3 slots, and a bundle of 5 then shows 3 and logs the last 2.
    const size_t slots = std::min({_rewardObjects.size(), _rewardTexts.size(), _rewardImages.size()});
    if (visuals.size() > slots)
        platform::Log::error("PopoverUI | " + std::to_string(visuals.size()) + " rewards for " + std::to_string(slots) +
                             " slots: the last " + std::to_string(visuals.size() - slots) + " are not shown.");
    for (size_t i = 0; i < std::min(visuals.size(), slots); ++i) {
        const ConsumableItemVisual& visual = visuals[i];
        if (_rewardImages[i]) _rewardImages[i]->sprite = visual.sprite;
        if (_rewardTexts[i])
            _rewardTexts[i]->text = visual.isUnlimited
                                        ? timers::TimerFormatter::GetFormattedTimeForReward(visual.amount)
                                        : std::to_string(visual.amount);
        SetActive(_rewardObjects[i], true);
    }
    // A template's places beyond the bundle would show as empty icons.
    for (size_t i = visuals.size(); i < _rewardObjects.size(); ++i) SetActive(_rewardObjects[i], false);
}

void PopoverUI::start() {
    if (!_canvasGroup) return;
    // The callbacks capture this reference rather than the component, and test it on each call, so
    // a group destroyed during the fade is left alone. The fade starts from the alpha the group
    // has, so a template already at 1 shows no change.
    platform::Ref<platform::CanvasGroup> group = _canvasGroup;
    fade_ = platform::TweenManager::main().to<float>([group] { return group ? group->alpha() : 1.0f; },
                                                     [group](const float& alpha) {
                                                         if (group) group->setAlpha(alpha);
                                                     },
                                                     1.0f, kFadeDuration);
}

void PopoverUI::onDestroy() {
    // Empty when start has not run or found no canvas group.
    if (fade_) fade_->kill();
}

}  // namespace ombrix::ui::popovers
