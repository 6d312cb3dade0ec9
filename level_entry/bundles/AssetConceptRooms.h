#pragma once
// The rooms as the room list asset "SO_DecorationReferenceHolder" gives them, and room 1 as the
// current room, until the decoration game answers for both. The asset is outside input: a room
// without a usable key or numbers is left out with one log line, and a missing or unreadable
// asset gives no rooms.
//   {"Concepts": [{"Concept": "Room_1", "ConceptMotto": "...", "ConceptIndex": 1, "EndLevel": 20}]}
#include <memory>
#include <vector>

#include "level_entry/ports/IConceptRooms.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::systems::bundles {

class AssetConceptRooms final : public IConceptRooms {
public:
    static constexpr const char* AssetKey = "SO_DecorationReferenceHolder";
    // Far more rooms than a decoration game ever has; past it the list is damage.
    static constexpr size_t MaxRooms = 1000;

    explicit AssetConceptRooms(const platform::ContentStore& store);
    std::vector<ConceptRoom> Concepts() const override { return rooms_; }
    int CurrentConcept() const override { return 1; }

private:
    std::vector<ConceptRoom> rooms_;
};

}  // namespace ombrix::systems::bundles
