#pragma once
// The current decoration room as the level session's screens read it: its quest progress, its
// index and its last completed quest. The decoration meta game implements it.
#include <utility>

namespace ombrix::gameplay::integration {

class ConceptLoader {
public:
    virtual ~ConceptLoader() = default;
    // (completed quests, the room's number of quests).
    virtual std::pair<int, int> GetConceptProgress() = 0;
    virtual int ConceptIndex() const = 0;
    virtual int LastCompletedQuestIndex() const = 0;
};

}  // namespace ombrix::gameplay::integration
