#pragma once
// Whether a room's scripted dialogue with at least one line exists for a room and placed-item
// count (the key "{room}.{count}"). The dialogue database's checker answers it.
#include <cstdint>

namespace ombrix::map {

class IDialogueChecker {
public:
    virtual ~IDialogueChecker() = default;
    virtual bool IsDialogueExists(int32_t conceptIndex, int32_t sequenceIndex) const = 0;
};

}  // namespace ombrix::map
