#include "devtools/players/BoardSketch.h"

#include <algorithm>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/scene/Transform.h"

namespace velmora::devtools {

namespace m3 = ombrix::gameplay::match3;

namespace {

// A slot's side in the board's own units, before the board's scale.
constexpr float sketchSlotSize = m3::Slot::Offset;
// The plain chip's record id: its look is the icon of its colour.
constexpr const char* sketchPlainChip = "Chip";

float SketchBoardScale(const m3::Field& board) { return board.root ? board.root->lossyScale().x : 1.0f; }

}  // namespace

BoardSketch::BoardSketch(const m3::GameplayPrefabsContainer* container) {
    std::shared_ptr<m3::dataholders::SimpleChipData> chip;
    if (container != nullptr && container->TryGetData(sketchPlainChip, chip)) chipIcons_ = chip->Icons;
}

std::string BoardSketch::SpriteOf(const m3::SlotContent& content) const {
    const m3::ItemColorInfo colour = content.colorInfo();
    if (content.ID() == sketchPlainChip && colour.IsKnown() && colour.ID >= 0 &&
        static_cast<size_t>(colour.ID) < chipIcons_.size())
        return chipIcons_[static_cast<size_t>(colour.ID)];
    return content.ID();
}

// Where the board settles, not where it is now: it grows into place when it starts, and the
// camera fitted to it must not follow that.
platform::Rect BoardSketch::Bounds(const m3::Field& board) {
    if (!board.slots) return {};
    m3::Field::FieldTransform fitted;
    if (!board.GetTransform(fitted)) {
        if (!board.root) return {};
        fitted.position = platform::Vector2(board.root->position().x, board.root->position().y);
        fitted.scale = SketchBoardScale(board);
    }
    bool any = false;
    platform::Vector2 low;
    platform::Vector2 high;
    const float half = sketchSlotSize * 0.5f;
    for (const auto& slot : board.slots->GetAllVisible()) {
        for (const platform::Vector2 corner :
             {slot->position() - platform::Vector2(half, half), slot->position() + platform::Vector2(half, half)}) {
            const platform::Vector2 w = fitted.position + corner * fitted.scale;
            low = any ? platform::Vector2(std::min(low.x, w.x), std::min(low.y, w.y)) : w;
            high = any ? platform::Vector2(std::max(high.x, w.x), std::max(high.y, w.y)) : w;
            any = true;
        }
    }
    return any && fitted.scale > 0.0f ? platform::Rect(low.x, low.y, high.x - low.x, high.y - low.y) : platform::Rect{};
}

}  // namespace velmora::devtools
