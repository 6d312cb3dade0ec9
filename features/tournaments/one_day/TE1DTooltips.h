#pragma once
// The one-day tournament's reward tooltips on "Screen_TE1D".
//
// TE1DChestPopover: a tap on a board row's chest or gift shows what that place pays; a place that
// pays nothing shows nothing.
// TE1DTutorialPopover: for the tutorial level (25) only, 0.35 s after the board has started its
// motion, a tooltip shows the boosters and power-ups the tournament pays out.
#include <cstdint>
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Tween;
}  // namespace platform

namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::tournaments::endless1d {

class TE1DPlayerRankUI;

class TE1DChestPopover final : public platform::Cloneable<TE1DChestPopover> {
public:
    void Construct(std::weak_ptr<ui::popovers::PopoverProvider> provider) { _popoverProvider = std::move(provider); }
    void CreatePopover(const std::shared_ptr<const data::ConsumableData>& bundle);

    platform::Ref<TE1DPlayerRankUI> _te1DPlayerRankUI;
    platform::Ref<ui::popovers::PopoverUI> _popoverPrefab;
    platform::Ref<platform::GameObject> _popoverPosition;
    platform::Ref<platform::GameObject> _popoverArrowPosition;
    platform::Ref<platform::Button> _popoverButton;

protected:
    void start() override;

private:
    std::weak_ptr<ui::popovers::PopoverProvider> _popoverProvider;
};

class TE1DTutorialPopover final : public platform::Cloneable<TE1DTutorialPopover> {
public:
    static constexpr int32_t TutorialLevel = 25;
    static constexpr float Wait = 0.35f;

    TE1DTutorialPopover() = default;
    TE1DTutorialPopover(const TE1DTutorialPopover& other) : Cloneable(other) {}

    void Construct(std::weak_ptr<ui::popovers::PopoverProvider> provider) { _popoverProvider = std::move(provider); }
    // The given bundle gives way to the tutorial's own.
    void CreatePopover(const std::shared_ptr<const data::ConsumableData>& bundle, int32_t level);
    // What the tutorial level's tooltip shows.
    static std::shared_ptr<const data::ConsumableData> TutorialBundle();

    platform::Ref<ui::popovers::PopoverUI> _popoverPrefab;
    platform::Ref<platform::GameObject> _popoverPosition;
    platform::Ref<platform::GameObject> _popoverArrowPosition;

protected:
    void onDestroy() override;

private:
    std::weak_ptr<ui::popovers::PopoverProvider> _popoverProvider;
    std::shared_ptr<platform::Tween> _wait;
};

}  // namespace ombrix::features::tournaments::endless1d
