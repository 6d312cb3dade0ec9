#pragma once
// The line-collect generator: a layered two-by-two block that, when its last layer breaks,
// throws its goal items onto the board. It throws three ingredients into the replaceable cells
// that hold the board's chip generators or, when those are too few, into the nearest replaceable
// cells below them along the falling chains, the shallowest first. While it stands, the goal on
// its items cannot complete: it is announced to the goal as a source of items still to come.
//
// When no cell is left for some of its items, the goal is given them at once so it can still be
// reached: they are made and collected off the board, and no cell's contents are touched.
//
// A dynamic kind built on it (IsDynamic) raises the goal's count for each item as it lands and
// holds the gameplay's DynamicObjectAdding flag while its items fly.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/collectors/IDynamicGoal.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class CountController;
class ContentCollectionGoal;
class Field;

class Gen3_Linecollect_22 : public LayeredObstacle<BigSimpleBlockBase>, public IDynamicGoal {
public:
    static constexpr const char* EmitTicket = "Gen3_Linecollect_22_Emit";

    std::shared_ptr<const dataholders::Gen3_Linecollect_22Data> gen3Linecollect22Data;

    std::string emitContentID = "LineCollect";
    // The flight effect of a thrown piece.
    // The flight of a thrown piece, from the generator to the cell it lands in.
    static constexpr const char* TeddyEffect = "TeddyEmitEffect";
    std::string nodeEffect = TeddyEffect;
    int32_t emitCount = 3;
    // Whether a thrown piece clears what stands in its cell.
    bool destroyThrowingSlot = true;
    // Pieces of a dynamic throw still in flight.
    int32_t throwingCount = 0;
    std::shared_ptr<ContentInfo> emitContentInfo;
    // The budget of the item on the board; found or made, never drawn from by the generators.
    std::shared_ptr<CountController> countController;
    // The piece made last.
    std::weak_ptr<SlotContent> content;
    std::weak_ptr<Field> startField;
    std::weak_ptr<ContentCollectionGoal> goal;
    int32_t missingContentCount = 0;
    bool isAnyContentMissing = false;

    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    // Throws its items; ends when the throw is under way.
    platform::Enumerator Destroying() override;
    void OnAddToSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;

    bool IsDynamic() const override { return false; }
    std::shared_ptr<SlotContent> TryIncreaseGoal(const std::shared_ptr<SlotContent>& piece,
                                                 const std::shared_ptr<Slot>& slot) override;
    std::vector<std::shared_ptr<Slot>> GetTargetChip() override;
    virtual bool IsReplaceableSlot(const Slot& slot) const;
    // A layered piece starts with all its layers.
    virtual void GeneratingObjectSettings(SlotContent& piece) const;
    // Starts the flight of one piece to the slot (none: nothing).
    void Emit(const std::shared_ptr<Slot>& slot);
    // Gives the goal at once the pieces that found no cell.
    void CollectMissingContents();

    std::string ClassName() const override { return "Gen3_Linecollect_22"; }

protected:
    // The settings of the item the generator throws: its id, with the content info of its
    // stored prototype.
    void SetEmitContent(std::string contentId);
    // Drops the slots marked for a spawn; fewer than emitCount left set the missing count,
    // with a log line.
    void DropMarkedAndCountMissing(std::vector<std::shared_ptr<Slot>>& list);
    // The slots of the board in board order.
    std::vector<std::shared_ptr<Slot>> BoardSlots() const;
    // A new piece of the thrown item, set up as thrown; none when it cannot be made.
    std::shared_ptr<SlotContent> CreatePiece() const;

private:
    void Throw();
    std::shared_ptr<ContentCollectionGoal> FindGoal();
    static platform::Routine Emitting(std::shared_ptr<Gen3_Linecollect_22> self, std::shared_ptr<Slot> slot);
    void Land(const std::shared_ptr<Slot>& slot);
    // One thrown piece has landed or failed to; the last clears the board's adding flag.
    void ThrowEnded(const std::shared_ptr<Field>& board);

    ObstacleHitGuards guards{ObstacleHitGuards::OncePerHitContext};
    platform::Connection fieldInitialized_;
};

}  // namespace ombrix::gameplay::match3
