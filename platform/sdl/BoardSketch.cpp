#include "platform/sdl/BoardSketch.h"

#include <algorithm>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/scene/Transform.h"

namespace platform::sdl {

using namespace ombrix::gameplay::match3;

namespace {

// A slot's side in the board's own units, before the board's scale.
constexpr float slotSize = Slot::Offset;
// The plain chip's record id: its look is the icon of its colour.
constexpr const char* plainChip = "Chip";

float BoardScale(const Field& board) { return board.root ? board.root->lossyScale().x : 1.0f; }

}  // namespace

BoardSketch::BoardSketch(const GameplayPrefabsContainer* container) {
    std::shared_ptr<dataholders::SimpleChipData> chip;
    if (container != nullptr && container->TryGetData(plainChip, chip)) chipIcons_ = chip->Icons;
}

std::string BoardSketch::SpriteOf(const SlotContent& content) const {
    const ItemColorInfo colour = content.colorInfo();
    if (content.ID() == plainChip && colour.IsKnown() && colour.ID >= 0 &&
        static_cast<size_t>(colour.ID) < chipIcons_.size())
        return chipIcons_[static_cast<size_t>(colour.ID)];
    return content.ID();
}

// Where the board settles, not where it is now: it grows into place when it starts, and the
// camera fitted to it must not follow that.
Rect BoardSketch::Bounds(const Field& board) {
    if (!board.slots) return {};
    Field::FieldTransform fitted;
    if (!board.GetTransform(fitted)) {
        if (!board.root) return {};
        fitted.position = Vector2(board.root->position().x, board.root->position().y);
        fitted.scale = BoardScale(board);
    }
    bool any = false;
    Vector2 low;
    Vector2 high;
    const float half = slotSize * 0.5f;
    for (const auto& slot : board.slots->GetAllVisible()) {
        for (const Vector2 corner : {slot->position() - Vector2(half, half), slot->position() + Vector2(half, half)}) {
            const Vector2 w = fitted.position + corner * fitted.scale;
            low = any ? Vector2(std::min(low.x, w.x), std::min(low.y, w.y)) : w;
            high = any ? Vector2(std::max(high.x, w.x), std::max(high.y, w.y)) : w;
            any = true;
        }
    }
    return any && fitted.scale > 0.0f ? Rect(low.x, low.y, high.x - low.x, high.y - low.y) : Rect{};
}

}  // namespace platform::sdl
