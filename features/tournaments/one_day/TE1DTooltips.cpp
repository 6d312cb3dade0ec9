/*
 * Two tooltips go through a popover provider that is held weakly and locked at the moment of
 * showing, so once the provider is gone no tooltip appears. The chest one runs on a tap and takes
 * its bundle from the rank row; the tutorial one runs from a delayed sequence and builds its own
 * bundle. Both pass a position object and a separate x for the arrow, which falls back to the
 * position object's x.
 */
#include "features/tournaments/one_day/TE1DTooltips.h"

#include <utility>

#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "platform/canvas/Button.h"
#include "platform/tween/Sequence.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

void TE1DChestPopover::start() {
    if (!_popoverButton) return;
    // The bundle is asked for at each tap, not once at start, so the tooltip follows what the rank
    // row holds by then.
    _popoverButton->onClick.AddListener([this] {
        if (_te1DPlayerRankUI) CreatePopover(_te1DPlayerRankUI->GetConsumableData());
    });
}

void TE1DChestPopover::CreatePopover(const std::shared_ptr<const data::ConsumableData>& bundle) {
    if (!bundle || bundle->ConsumableItems.empty()) return;
    const auto provider = _popoverProvider.lock();
    if (!provider || !_popoverPrefab || !_popoverPosition) return;
    // The arrow points at the chest that was tapped.
    const auto* arrow = _popoverArrowPosition ? _popoverArrowPosition.get() : _popoverPosition.get();
    provider->CreatePopover(*_popoverPrefab, false, bundle, _popoverPosition->transform(),
                            arrow->transform().position().x);
}

std::shared_ptr<const data::ConsumableData> TE1DTutorialPopover::TutorialBundle() {
    auto bundle = std::make_shared<data::ConsumableData>();
    for (const auto& [name, amount] : {std::pair<const char*, int>{"GPBooster4", 3},
                                       {"GPBooster3", 3},
                                       {"GPBooster2", 3},
                                       {"GPBooster1", 3},
                                       {"MPPowerUp1", 2},
                                       {"MPPowerUp2", 2}})
        bundle->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, amount));
    return bundle;
}

// A second call restarts the delay instead of stacking a second tooltip. The level is tested after
// the wait, so other levels run the timer too but show nothing.
void TE1DTutorialPopover::CreatePopover(const std::shared_ptr<const data::ConsumableData>&, int32_t level) {
    if (_wait) _wait->kill();
    auto wait = std::make_shared<platform::Sequence>();
    wait->appendInterval(Wait);
    wait->appendCallback([this, level] {
        _wait = nullptr;
        if (level != TutorialLevel) return;
        const auto provider = _popoverProvider.lock();
        if (!provider || !_popoverPrefab || !_popoverPosition) return;
        const auto* arrow = _popoverArrowPosition ? _popoverArrowPosition.get() : _popoverPosition.get();
        provider->CreatePopover(*_popoverPrefab, false, TutorialBundle(), _popoverPosition->transform(),
                                arrow->transform().position().x);
    });
    _wait = ui::tweens::Play(wait);
}

void TE1DTutorialPopover::onDestroy() {
    // The waiting callback holds a bare this, so it must not outlive the component.
    if (_wait) _wait->kill();
    _wait = nullptr;
}

}  // namespace ombrix::features::tournaments::endless1d
