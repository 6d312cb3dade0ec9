/*
 * Keeps the counters' texts in step with the interface's copy of the player data and gives
 * counters a short pulse. The flight targets write the amount once, when CompleteActions is
 * called. The top bar counters instead listen to their item from enable to disable: the coin
 * counter runs up to a new amount over time, and the star counter shows it at once. Changes made
 * while a counter is disabled raise no update there, so enabling it subscribes and then runs
 * CompleteActions.
 */
#include "economy/flights/InOutTargets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "foundation/data/ConsumableItemNames.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::economy::flights {

namespace {

using platform::Ref;
using platform::Vector3;

// Pulses scale to fixed values around one, not around the present scale, so they suit objects that
// rest at scale one.
constexpr float kFlightPulseScale = 1.2f;
constexpr float kFlightPulseSeconds = 0.1f;

platform::Routine PulseARoutine(Ref<platform::Transform> target) {
    auto sequence = platform::TweenManager::main().sequence();
    auto out = ombrix::ui::tweens::Scale(*target, Vector3::one() * kFlightPulseScale, kFlightPulseSeconds);
    // Two yoyo loops go out to 1.2 and back, 0.1 s each way.
    out->setLoops(2, platform::LoopType::Yoyo);
    sequence->append(out);
    sequence->onComplete([target]() {
        // The object may be destroyed before the sequence completes, so the reference is tested
        // again.
        if (!target) return;
        auto back = ombrix::ui::tweens::Scale(*target, Vector3::one(), kFlightPulseSeconds);
        back->setLoops(2, platform::LoopType::Yoyo);
        ombrix::ui::tweens::Play(back);
    });
    co_yield sequence;
}

platform::Routine PulseBRoutine(Ref<platform::Transform> target) {
    auto grow = ombrix::ui::tweens::Play(
        ombrix::ui::tweens::Scale(*target, Vector3::one() * kFlightPulseScale, kFlightPulseSeconds));
    // A killed tween never completes; without the second test the routine would wait for ever.
    const auto grown = platform::waitUntil([grow]() { return grow->isComplete() || grow->isKilled(); });
    co_yield grown;
    // Only started, not awaited: the routine ends a frame later while the object is still
    // shrinking back.
    if (target) ombrix::ui::tweens::Play(ombrix::ui::tweens::Scale(*target, Vector3::one(), kFlightPulseSeconds));
    co_yield nullptr;
}

}  // namespace

void PulseA(platform::RoutineBehaviour& owner) { owner.StartCoroutine(PulseARoutine(&owner.transform())); }
void PulseB(platform::RoutineBehaviour& owner) { owner.StartCoroutine(PulseBRoutine(&owner.transform())); }

int64_t UiAmount(const std::shared_ptr<ui::timers::UIPlayerData>& copy, const char* name) {
    // No copy, no player data and an item the player does not have all read as 0, so callers need
    // no test of their own.
    if (!copy || !copy->playerData) return 0;
    const auto item = (*copy->playerData->consumableData())[name];
    return item ? item->amount() : 0;
}

void CurrencyInOutTarget::CompleteActions() {
    if (coinCountText)
        coinCountText->text =
            std::to_string(UiAmount(_pelltideUIPlayerData, data::ConsumableItemNames::VirtualCurrency));
}

void MetaCurenncyInOutTarget::CompleteActions() {
    if (starCountText)
        starCountText->text = std::to_string(UiAmount(_pelltideUIPlayerData, data::ConsumableItemNames::MetaCurrency));
}

void EnergyInOutTarget::CompleteActions() {
    throw std::logic_error("EnergyInOutTarget.CompleteActions is not implemented");
}

void TopBarCounter::ShowAmount(int64_t amount) {
    if (countText) countText->text = std::to_string(amount);
}

void TopBarCounter::onEnable() {
    // Dropping the old connection first keeps a counter from handling each change twice.
    subscription_.connection.disconnect();
    if (_uiPlayerData && _uiPlayerData->playerData) {
        if (const auto item = (*_uiPlayerData->playerData->consumableData())[itemName()]) {
            subscription_.connection =
                item->OnChanged().connect([this](data::ConsumableItem& now, const data::ConsumableItem& before) {
                    UpdateCountText(now, before);
                });
        }
    }
    CompleteActions();
}

void TopBarCounter::onDisable() {
    // The handler holds a bare `this`, so it must not stay connected once the counter is disabled.
    subscription_.connection.disconnect();
    RoutineBehaviour::onDisable();
}

const char* CoinTopBarUI::itemName() const { return data::ConsumableItemNames::VirtualCurrency; }

void CoinTopBarUI::onEnable() {
    TopBarCounter::onEnable();
    OpenPlusButton();
}

void CoinTopBarUI::OpenPlusButton() {
    if (plusButton) plusButton->setActive(true);
}
void CoinTopBarUI::ClosePlusButton() {
    if (plusButton) plusButton->setActive(false);
}

void CoinTopBarUI::UpdateCountText(data::ConsumableItem& newItem, const data::ConsumableItem& oldItem) {
    // The amounts are passed as numbers because the routine goes on after the two item references
    // have ended.
    StartCoroutine(CountUp(this, oldItem.amount(), newItem.amount()));
}

platform::Routine CoinTopBarUI::CountUp(Ref<CoinTopBarUI> self, int64_t from, int64_t to) {
    // Elapsed game time is read from the clock rather than summed from frame times, so the
    // frame that reaches the second shows the end amount.
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    const double started = loop ? loop->time().time() : 0.0;
    float elapsed = 0.0f;
    while (elapsed < kCountSeconds) {
        co_yield nullptr;
        // The counter may be destroyed between frames; the routine then ends without touching it.
        if (!self) co_return;
        loop = platform::FrameLoop::main();
        // The tiny addition keeps rounding from leaving the time just short of the end, which
        // would cost another frame. Without a frame loop the count jumps straight to its end.
        elapsed = loop ? static_cast<float>(loop->time().time() - started + 1e-6) : kCountSeconds;
        const float t = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
        const float start = static_cast<float>(from);
        // Rounded down on the way: from 100 to 110, a quarter of the time gives 102.5 and shows
        // 102. At t = 1 the end amount is shown.
        const float value = std::floor(start + (static_cast<float>(to) - start) * t);
        self->ShowAmount(static_cast<int32_t>(value));
    }
}

const char* StarTopBarUI::itemName() const { return data::ConsumableItemNames::MetaCurrency; }

void StarTopBarUI::UpdateCountText(data::ConsumableItem& newItem, const data::ConsumableItem&) {
    // The old amount is not needed, as there is no count between the two.
    ShowAmount(newItem.amount());
}

void StarTopBarUI::OpenPlusButton() {
    if (plusButton) plusButton->setActive(true);
}
void StarTopBarUI::ClosePlusButton() {
    if (plusButton) plusButton->setActive(false);
}

}  // namespace ombrix::economy::flights
