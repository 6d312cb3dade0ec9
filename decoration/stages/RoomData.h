#pragma once
// What one row of the room list is filled from: the room's catalogue entry.
#include "decoration/catalogue/ConceptAssets.h"

namespace ombrix::decoration {

struct RoomData {
    RoomData() = default;
    explicit RoomData(AddressableConcept entry) : Concept(std::move(entry)) {}

    AddressableConcept Concept;
};

}  // namespace ombrix::decoration
