#pragma once
// The exit of the ingredients: a modifier the designers place under a cell. An ingredient that
// comes to stand centred in its cell, while the cell is not locked, is claimed and collected; one
// held in the cell by a chip-keeping block goes as soon as the block does. Its arrow turns to
// the cell's falling direction, and its cell's rectangle reaches below the cell so the board's
// bounds take the arrow in. Hits leave it in place for the whole level.
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/SlotModifier.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class Block;
class LineCollect;

namespace dataholders {
class IngredientTargetData;
}

class Exit_LineCollect : public SlotModifier, public ISlotRectModifier {
public:
    // How far below the exit's centre its arrow reaches.
    static constexpr float ArrowReach = 0.525f;

    std::shared_ptr<const dataholders::IngredientTargetData> ingredientTargetData;
    // What stood in the cell when a content last left it.
    std::weak_ptr<LineCollect> _ingredient;
    std::weak_ptr<Block> _block;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Rect ModifySlotRect(platform::Rect rect) override;
    void OnChangeSlot() override;
    void OnRemoveFromSpace(Space& space) override;
    // Turns the arrow to the falling direction of the exit's cell: right 90, left 270, up 180;
    // a cell falling down (or nowhere, or aslant) keeps the arrow as designed.
    void RotateGravityArrows();

    std::string ClassName() const override { return "Exit_LineCollect"; }

private:
    void OnAddContent(const std::shared_ptr<SlotContent>& content, bool fromHintCalculation);
    void OnRemoveContent(const std::shared_ptr<SlotContent>& content, bool fromHintCalculation);
    void StartCollecting(const std::shared_ptr<LineCollect>& ingredient);
    static platform::Routine Collecting(std::weak_ptr<Exit_LineCollect> exit, std::weak_ptr<LineCollect> ingredient);
    bool HasGameplay() const;

    platform::Connection onAddContent;
    platform::Connection onRemoveContent;
    platform::Connection onAddGravitation;
};

}  // namespace ombrix::gameplay::match3
