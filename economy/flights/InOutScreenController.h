#pragma once
// What the claim screens and the chest share: a screen opened over the map from its template,
// the grid places the items stand on, and the last steps, in which the items fly from their
// places into their counters at an interval or each awaited, and the screen closes once the
// last item has gone.
//
// A screen has a fixed number of places. A bundle with more kinds than that is logged, and the
// extra items share the last place; a screen without places shows its items where it stands.
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"

namespace ombrix::economy::flights {

class InOutScreenController : public InOutController {
public:
    static constexpr float kPopInPauseSeconds = 0.2f;

protected:
    // The kinds of a bundle, their shares joined to the flight; names without a visual reach
    // the copy at once.
    std::vector<FlightKind> FlightKindsOf(const data::ConsumableData& data, FlightState& flight) const;
    // Clones a screen template under the parent at the parent's position, without injection,
    // and lays its places out; null without a template or a parent in a scene.
    static platform::GameObject* OpenScreen(const platform::GameObject* screen, platform::Transform* parent);
    // Hides every place, then shows the first `count`; logs when the screen has too few.
    static void SetTargets(const std::vector<platform::Ref<platform::GameObject>>& places, size_t count,
                           const char* who);
    // The world position of place `index`: the last place for a kind beyond them, the fallback
    // without places.
    static platform::Vector3 PlaceOf(const std::vector<platform::Ref<platform::GameObject>>& places, size_t index,
                                     platform::Vector3 fallback);
    // A screen's item: made hidden at scale zero with its amount text shown; null when its
    // template cannot be made (its share then lands at once).
    platform::Ref<ConsumableItemInOut> CreateScreenItem(const FlightKind& kind, platform::GameObject* parent,
                                                        platform::Vector3 place);
    // No screen to show the grant on: the grant reaches the copy at once and the flight ends.
    void EndWithoutScreen(const data::ConsumableData& data, const EndAction& onEnded, const char* who);

    // Pops the kinds' items in on the places under the screen's root, one at a time: each
    // scales from zero to one over `spawnSeconds`, the next one a frame and 0.2 s later. Stops
    // when the flight is killed or the screen is gone.
    static platform::Routine PopIn(std::shared_ptr<InOutScreenController> self, std::vector<FlightKind> kinds,
                                   std::vector<platform::Ref<platform::GameObject>> places,
                                   platform::Ref<platform::GameObject> root, float spawnSeconds,
                                   std::shared_ptr<FlightState> flight,
                                   std::shared_ptr<std::vector<platform::Ref<ConsumableItemInOut>>> items);
    // The kinds' items fly in order, item i for kind i, each started `interval` seconds after
    // the one before (`pauseBefore`: the first too waits that long) or, with `willWait`, when
    // the flight before it has finished. With `emptyLine` set, a
    // kind that finds the asset's item list empty logs it and cuts the walk short (`cut`).
    static platform::Routine FlyItems(std::shared_ptr<InOutScreenController> self, std::vector<FlightKind> kinds,
                                      std::vector<platform::Ref<ConsumableItemInOut>> items,
                                      std::shared_ptr<FlightState> flight, bool willWait, float interval,
                                      bool pauseBefore, const char* emptyLine, std::shared_ptr<bool> cut);
    // Waits until the last item of the asset's list no longer exists (an empty list is done).
    static platform::Routine WaitForLastItem(std::shared_ptr<InOutScreenController> self);

    std::shared_ptr<platform::Coroutine> _currentCoroutine;
};

}  // namespace ombrix::economy::flights
