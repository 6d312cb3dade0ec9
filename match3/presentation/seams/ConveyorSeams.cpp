#include "match3/presentation/seams/ConveyorSeams.h"

#include <unordered_map>
#include <utility>

#include "match3/model/slots/Slot.h"
#include "match3/obstacles/group_blocks/Groupblock_Conveyor.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

// The piece as the controller sees it. Its cell is read live: the belt carries it on, and it
// answers for the cell it stands in now, or (0, 0) in none.
class ConveyorSeams::Piece final : public ISeamlessable {
public:
    explicit Piece(Groupblock_Conveyor& piece)
        : piece_(std::static_pointer_cast<Groupblock_Conveyor>(piece.shared_from_this())),
          group_(piece.GroupId()),
          field_(piece.field.lock().get()) {
        if (const SpaceObject* body = piece.body())
            seamlessBehaviour = body->gameObject().getComponent<SeamlessBehaviour>();
    }

    std::type_index GetType() const override { return typeid(Groupblock_Conveyor); }
    int2 Coordinate() const override {
        const auto piece = piece_.lock();
        const auto slot = piece ? piece->currentSlot() : nullptr;
        return slot ? slot->coordinate : int2(0, 0);
    }
    int32_t GroupID() const override { return group_; }
    const Field* GetField() const override { return field_; }
    void SetSeamlessLooking(const SeamlessPieces& sameKind) override {
        const int2 at = Coordinate();
        SeamlessSideBools = ISeamlessable::SidesOf(at, sameKind);
        SeamlessCrossSideBools = ISeamlessable::CrossesOf(at, sameKind);
        if (seamlessBehaviour) seamlessBehaviour->SetSeamlessLooking(SeamlessSideBools, SeamlessCrossSideBools);
    }

    match3::SeamlessSideBools SeamlessSideBools;
    match3::SeamlessCrossSideBools SeamlessCrossSideBools;
    // The body's joined-look component; the body lives as long as the piece stays joined.
    SeamlessBehaviour* seamlessBehaviour = nullptr;

private:
    const std::weak_ptr<Groupblock_Conveyor> piece_;
    const int32_t group_;
    const Field* const field_;
};

namespace {

// Drops whichever cell of the registry names this piece. The belt has carried the piece on since
// it joined, so the cell it was filed under need not be the cell it stands in now, and the entry
// at that cell may be another piece's; the registry must never keep a piece that has gone.
void Unregister(SeamlessController& controller, const ISeamlessable& piece) {
    const auto board = controller.seamlessFieldDictionary.find(piece.GetField());
    if (board == controller.seamlessFieldDictionary.end()) return;
    const auto kind = board->second.find(SeamlessIdentifier{piece.GetType(), piece.GroupID()});
    if (kind == board->second.end()) return;
    std::erase_if(kind->second, [&](const auto& entry) { return entry.second == &piece; });
}

}  // namespace

ConveyorSeams::ConveyorSeams(std::shared_ptr<SeamlessController> controller) : controller_(std::move(controller)) {}

ConveyorSeams::~ConveyorSeams() {
    if (!controller_) return;
    for (auto& [piece, joined] : pieces_) Unregister(*controller_, *joined);
}

void ConveyorSeams::Join(Groupblock_Conveyor& piece) {
    if (!controller_ || pieces_.contains(&piece)) return;
    auto joined = std::make_unique<Piece>(piece);
    controller_->AddISeamless(joined.get());
    controller_->SetSeamlessLooking(joined.get(), true);
    pieces_.emplace(&piece, std::move(joined));
}

void ConveyorSeams::Leave(Groupblock_Conveyor& piece) {
    const auto found = pieces_.find(&piece);
    if (found == pieces_.end()) return;
    Piece* joined = found->second.get();
    Unregister(*controller_, *joined);
    controller_->SetSeamlessLooking(joined, false);
    pieces_.erase(found);
}

const SeamlessSideBools* ConveyorSeams::SidesOf(const Groupblock_Conveyor& piece) const {
    const auto found = pieces_.find(&piece);
    return found == pieces_.end() ? nullptr : &found->second->SeamlessSideBools;
}

const SeamlessCrossSideBools* ConveyorSeams::CrossesOf(const Groupblock_Conveyor& piece) const {
    const auto found = pieces_.find(&piece);
    return found == pieces_.end() ? nullptr : &found->second->SeamlessCrossSideBools;
}

}  // namespace ombrix::gameplay::match3
