#pragma once
// The loaded decoration room as the map's steps see it. The decoration game's room controller
// answers it; the map only reads the room's progress, ends its inspect state and replays it.
#include <functional>
#include <memory>

#include "platform/routine/Routine.h"

namespace ombrix::data {
class ConsumableData;
}

namespace ombrix::map {

class IConceptController {
public:
    virtual ~IConceptController() = default;
    // The room's number, counted from 1.
    virtual int ConceptIndex() const = 0;
    // How many of the room's items are placed (0 right after the room opens).
    virtual int LastCompletedQuestIndex() const = 0;
    // The room asset's completion reward (its `Concept.Rewards`); none when the room has no asset.
    virtual std::shared_ptr<const data::ConsumableData> ConceptRewards() const = 0;
    // Setting it false ends the room's inspect state (the room fires its inspect-completed signal).
    virtual void SetOnInspect(bool value) = 0;
    // The room shown again item by item with its saved variations, then the callback; run by the
    // caller as a routine on its own scene object, so it stops with that object.
    virtual platform::Routine PreviewConcept(std::function<void()> callback) = 0;
};

}  // namespace ombrix::map
