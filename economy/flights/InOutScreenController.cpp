/*
 * Runs the common steps of a flight that has a screen: open the screen, pop the items in on its
 * places, fly them to their counters and wait for the last to go. A kind's amount travels as a
 * share, which is applied when its item's flight reports back, or at once when no item can fly.
 * PopIn builds a list of items in the order of the kinds, and FlyItems pairs the two by index. The
 * routines are static and hold the controller through a shared pointer, so it outlives each pause.
 * They also share the flight's state, whose killed flag is tested between steps.
 */
#include "economy/flights/InOutScreenController.h"

#include <utility>

#include "foundation/common/WaitFor.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/routine/Waits.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::economy::flights {

namespace {
using platform::Ref;
}  // namespace

std::vector<InOutController::FlightKind> InOutScreenController::FlightKindsOf(const data::ConsumableData& data,
                                                                              FlightState& flight) const {
    data::ConsumableData unflown;
    auto kinds = KindsOf(data, false, unflown);
    // No item will carry these amounts, so they are written to the copy now and get no share.
    if (!unflown.ConsumableItems.empty() && _inOutControllerReferences)
        UpdateUIData(unflown, _inOutControllerReferences->UIPlayerData);
    for (const auto& kind : kinds) flight.shares.push_back(kind.share);
    return kinds;
}

platform::GameObject* InOutScreenController::OpenScreen(const platform::GameObject* screen,
                                                        platform::Transform* parent) {
    // The parent's scene does the cloning, so a parent outside a scene cannot open anything.
    if (!screen || !parent || !parent->gameObject().scene()) return nullptr;
    platform::GameObject& opened = parent->gameObject().scene()->instantiate(*screen, &parent->gameObject());
    opened.transform().setPosition(parent->position());
    // Must follow the move: callers read the places' world positions straight away, before the
    // canvas has done its own layout.
    platform::CanvasSystem::RefreshPlacement(opened);
    return &opened;
}

void InOutScreenController::SetTargets(const std::vector<Ref<platform::GameObject>>& places, size_t count,
                                       const char* who) {
    for (const auto& place : places)
        if (place) place->setActive(false);
    for (size_t i = 0; i < count && i < places.size(); ++i)
        if (places[i]) places[i]->setActive(true);
    if (count > places.size())
        platform::Log::warning(std::string(who) + " | " + std::to_string(count) + " kinds for " +
                               std::to_string(places.size()) + " places: the extra items share the last place.");
}

platform::Vector3 InOutScreenController::PlaceOf(const std::vector<Ref<platform::GameObject>>& places, size_t index,
                                                 platform::Vector3 fallback) {
    if (places.empty()) return fallback;
    // With six places, kinds 6 and 7 both get index 5. A place that no longer exists gives the
    // fallback, just as an empty list does.
    const Ref<platform::GameObject>& place = places[index < places.size() ? index : places.size() - 1];
    if (!place) return fallback;
    // Laid out now: a screen just opened has not been through the canvas's layout yet.
    platform::CanvasSystem::RefreshPlacement(*place);
    return place->transform().position();
}

Ref<ConsumableItemInOut> InOutScreenController::CreateScreenItem(const FlightKind& kind, platform::GameObject* parent,
                                                                 platform::Vector3 place) {
    Ref<ConsumableItemInOut> item = CreateItem(kind, parent, place, true);
    if (!item) return nullptr;
    // PopIn scales the item up to one, so it has to begin at nothing.
    item->transform().setLocalScale(platform::Vector3{});
    if (item->inoutText) {
        item->inoutText->gameObject().setActive(true);
        platform::Color color = item->inoutText->color();
        // Only the alpha is forced; the text keeps the template's colour.
        color.a = 1.0f;
        item->inoutText->setColor(color);
    }
    return item;
}

void InOutScreenController::EndWithoutScreen(const data::ConsumableData& data, const EndAction& onEnded,
                                             const char* who) {
    platform::Log::error(std::string(who) + " | No screen to open: the grant is shown without a flight.");
    // Routines that share this flight see the flag at their next test and stop.
    if (flight_) flight_->killed = true;
    UpdateUIData(data, _inOutControllerReferences ? _inOutControllerReferences->UIPlayerData : nullptr);
    // Called last, so the listener already finds the grant in the copy.
    if (onEnded) onEnded();
}

// The parameters are taken by value because the routine outlives the call that made it; references
// would dangle after the first pause.
platform::Routine InOutScreenController::PopIn(std::shared_ptr<InOutScreenController> self,
                                               std::vector<FlightKind> kinds,
                                               std::vector<Ref<platform::GameObject>> places,
                                               Ref<platform::GameObject> root, float spawnSeconds,
                                               std::shared_ptr<FlightState> flight,
                                               std::shared_ptr<std::vector<Ref<ConsumableItemInOut>>> items) {
    for (const auto& kind : kinds) {
        // Tested again for each kind, as the flight can be killed or the screen destroyed during
        // the pause.
        if (flight->killed || !root) co_return;
        // The list's length serves as the index of the current kind, so `items` must be empty when
        // the routine starts.
        const platform::Vector3 place = PlaceOf(places, items->size(), root->transform().position());
        const Ref<ConsumableItemInOut> item = self->CreateScreenItem(kind, root.get(), place);
        // A null item is stored too. Skipping it would shift the later items against their kinds
        // in FlyItems.
        items->push_back(item);
        if (item) {
            item->gameObject().setActive(true);
            ombrix::ui::tweens::Play(
                ombrix::ui::tweens::Scale(item->transform(), platform::Vector3::one(), spawnSeconds));
        }
        co_yield nullptr;
        // The pause follows the last item as well, so three kinds take at least 0.6 s before the
        // routine ends. When `spawnSeconds` is longer than the pause, neighbouring items grow at
        // the same time.
        const auto pause = ombrix::utilities::common::WaitFor::Seconds(kPopInPauseSeconds);
        co_yield pause;
    }
}

platform::Routine InOutScreenController::FlyItems(std::shared_ptr<InOutScreenController> self,
                                                  std::vector<FlightKind> kinds,
                                                  std::vector<Ref<ConsumableItemInOut>> items,
                                                  std::shared_ptr<FlightState> flight, bool willWait, float interval,
                                                  bool pauseBefore, const char* emptyLine, std::shared_ptr<bool> cut) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        // With `emptyLine` the asset's item list decides when to stop, and the killed flag is
        // ignored throughout; without it only the flag counts.
        if (emptyLine && self->ConsumableItemInOuts.empty()) {
            platform::Log::info(emptyLine);
            if (cut) *cut = true;
            co_return;
        }
        if (flight->killed && !emptyLine) co_return;
        auto share = kinds[i].share;
        const Ref<ConsumableItemInOut> item = i < items.size() ? items[i] : nullptr;
        const auto runner =
            self->_inOutControllerReferences ? self->_inOutControllerReferences->CoroutineRunner : nullptr;
        // With an interval of 0.3 s, three items start at about 0.3, 0.6 and 0.9 s with
        // `pauseBefore`, and at 0, 0.3 and 0.6 s without it. In the second case a pause also
        // follows the last item.
        if (!willWait && pauseBefore) {
            const auto pause = ombrix::utilities::common::WaitFor::Seconds(interval);
            co_yield pause;
            if (flight->killed && !emptyLine) co_return;
        }
        std::shared_ptr<platform::Coroutine> started;
        if (item && runner) {
            // The callback holds the controller and the share itself, so the amount can still land
            // after this routine has ended.
            auto animation = item->PlayDefaultAnimation([self, share]() { self->ApplyShare(*share); }, nullptr);
            started = runner->TryStartCoroutine(std::move(animation));
        }
        // Covers a missing item, a missing runner and a start that was refused. The share lands
        // now, so the amount is not lost, and the next kind follows without the pause after it.
        if (!started) {
            self->ApplyShare(*share);
            continue;
        }
        self->_currentCoroutine = started;
        if (willWait) {
            // Yielding the coroutine itself holds the walk until that flight is over.
            co_yield started;
        } else if (!pauseBefore) {
            const auto pause = ombrix::utilities::common::WaitFor::Seconds(interval);
            co_yield pause;
        }
    }
}

platform::Routine InOutScreenController::WaitForLastItem(std::shared_ptr<InOutScreenController> self) {
    // The list is read afresh at each test, so an item added meanwhile becomes the one waited for.
    // Only the last entry counts; earlier items do not hold the screen open.
    const auto gone = platform::waitUntil(
        [self]() { return self->ConsumableItemInOuts.empty() || !self->ConsumableItemInOuts.back(); });
    co_yield gone;
}

}  // namespace ombrix::economy::flights
