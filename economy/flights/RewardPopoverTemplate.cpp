/*
 * Builds the whole popover by hand, hidden, and then wires its parts into the `PopoverUI` on the
 * bubble. The text group and the reward row are separate children over nearly the same area. Texts
 * and pictures start blank here.
 */
#include "economy/flights/RewardPopoverTemplate.h"

#include <algorithm>
#include <string>

#include "economy/flights/PopoverItemVisuals.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverUI.h"

namespace ombrix::economy::flights {

namespace {

namespace palette = ui::palette;
using platform::GameObject;
using ui::AnchoredScreenPart;

// A flat coloured picture that is no raycast target, so the bubble's fills do not catch touches
// meant for what lies behind.
platform::Image& PopoverFill(GameObject& object, platform::Color colour) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(colour);
    image.raycastTarget = false;
    return image;
}

}  // namespace

ui::popovers::PopoverUI& MakeRewardPopoverTemplate(GameObject& panel,
                                                   const std::shared_ptr<const ConsumableItemUIHelper>& visuals,
                                                   int slots) {
    // At least one place, since the width of a place below is a division by this number.
    slots = std::max(slots, 1);
    auto& bubble = ui::ScreenPart(panel, "PopoverTemplate", {0.0f, 0.0f}, {100.0f * static_cast<float>(slots), 110.0f});
    bubble.setActive(false);
    PopoverFill(bubble, palette::Panel);
    auto& fade = bubble.addComponent<platform::CanvasGroup>();
    auto& textGroup = AnchoredScreenPart(bubble, "Text", {0.05f, 0.05f}, {0.95f, 0.95f});
    auto& text = ui::ScreenLabel(textGroup, "", 20.0f, palette::Ink);
    auto& rewards = AnchoredScreenPart(bubble, "Rewards", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& popover = bubble.addComponent<ui::popovers::PopoverUI>();
    // The places share 0.93 of the width after a left margin of 0.05, and each fills nine tenths
    // of its step. With three slots the step is 0.31, the places start at 0.05, 0.36 and 0.67, and
    // the last ends at 0.949.
    const float step = 0.93f / static_cast<float>(slots);
    for (int slot = 0; slot < slots; ++slot) {
        const float left = 0.05f + step * static_cast<float>(slot);
        auto& place =
            AnchoredScreenPart(rewards, "Reward" + std::to_string(slot), {left, 0.1f}, {left + step * 0.9f, 0.9f});
        auto& icon =
            PopoverFill(AnchoredScreenPart(place, "Icon", {0.15f, 0.3f}, {0.85f, 1.0f}), platform::Color::white());
        auto& amount =
            ui::ScreenLabel(AnchoredScreenPart(place, "Amount", {0.0f, 0.0f}, {1.0f, 0.3f}), "", 18.0f, palette::Ink);
        // The three lists grow together, so one index means the same place in each of them.
        popover._rewardObjects.emplace_back(&place);
        popover._rewardImages.emplace_back(&icon);
        popover._rewardTexts.emplace_back(&amount);
    }
    // The anchors beyond 1 and below 0 put the arrows just outside the bubble's upper and lower
    // edges. Both start hidden.
    auto& top = AnchoredScreenPart(bubble, "TopArrow", {0.45f, 1.0f}, {0.55f, 1.12f});
    PopoverFill(top, palette::Panel);
    top.setActive(false);
    auto& bottom = AnchoredScreenPart(bubble, "BottomArrow", {0.45f, -0.12f}, {0.55f, 0.0f});
    PopoverFill(bottom, palette::Panel);
    bottom.setActive(false);
    if (visuals) popover._uiHelper = std::make_shared<PopoverItemVisuals>(visuals);
    popover._canvasGroup = &fade;
    popover._textGroup = &textGroup;
    popover._popoverText = &text;
    popover._rewardGroup = &rewards;
    popover._topArrow = &top;
    popover._bottomArrow = &bottom;
    return popover;
}

}  // namespace ombrix::economy::flights
