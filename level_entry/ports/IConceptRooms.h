#pragma once
// What the content downloads read of the decoration game: its rooms in order (the asset key of
// each room, its index from 1, the level at which it ends, its motto) and the room being
// decorated, from 1.
#include <string>
#include <vector>

namespace ombrix::systems::bundles {

struct ConceptRoom {
    std::string RuntimeKey;
    int ConceptIndex = 0;
    int EndLevel = 0;
    std::string ConceptMotto;
};

class IConceptRooms {
public:
    virtual ~IConceptRooms() = default;
    virtual std::vector<ConceptRoom> Concepts() const = 0;
    virtual int CurrentConcept() const = 0;
};

}  // namespace ombrix::systems::bundles
