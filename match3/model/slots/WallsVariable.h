#pragma once
// The walls of a board, by cell. Each wall edge is kept once: a Horizontal mark at a cell is the
// wall on its left edge, a Vertical mark the wall on its bottom edge. Walls have no level-file
// form yet, so saving or loading one is a programming error.
#include "core/geometry/int2.h"
#include "core/utilities/CodeLocker.h"
#include "match3/model/contents/ContentInfoVariable.h"
#include "match3/model/contents/IFieldSensitiveVariable.h"
#include "platform/base/InsertionMap.h"

namespace brintel::utilities {

// A cell may carry both walls; the enumeration is used as flags here.
constexpr OrientationLine operator|(OrientationLine a, OrientationLine b) {
    return static_cast<OrientationLine>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(OrientationLine value, OrientationLine flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

}  // namespace brintel::utilities

namespace ombrix::gameplay::match3 {

class WallsVariable : public ContentInfoVariable, public IFieldSensitiveVariable {
public:
    platform::InsertionMap<int2, brintel::utilities::OrientationLine> orientations;

    // Both throw std::logic_error.
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;

    void MoveSlot(int2 from, int2 to) override;
    void RemoveSlot(int2 from) override;
};

}  // namespace ombrix::gameplay::match3
