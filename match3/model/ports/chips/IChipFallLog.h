#pragma once
// What a chip's own fall keeps, read only by the gravity processor's diagnostic text (the
// support report attaches it when a board stops moving). The chips of the pieces answer it
// beside IChipMotion; a chip without it leaves those values out of the text.
#include <memory>
#include <string>

namespace ombrix::gameplay::match3 {

class Slot;

struct ChipFallLog {
    bool simulationAllowed = false;
    float velocity = 0.0f;
    bool toLand = false;
    float deltaDistance = 0.0f;
    float lastFixTime = 0.0f;
    // Whether the chip would be handed on to its next cell now, in words.
    std::string testForLog;
    bool simulationProcessIsNull = true;
    std::shared_ptr<Slot> nextSlot;
};

class IChipFallLog {
public:
    virtual ~IChipFallLog() = default;
    virtual ChipFallLog GetFallLog() = 0;
};

}  // namespace ombrix::gameplay::match3
