/*
 * Keeps one adapter per joined overlay and lends its raw pointer to the seamless controller. Join
 * creates and registers the adapter; the controller calls back into its SetSeamlessLooking with
 * the pieces of the same kind, which stores the side and corner flags and passes them to the
 * body's component. Leave and the destructor unregister the adapter before freeing it. The map is
 * keyed by the overlay's address, so an overlay has to leave before it is destroyed.
 */
#include "match3/presentation/seams/OverlaySeams.h"

#include <utility>

#include "match3/obstacles/slot_layers/Overlay.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

// The overlay as the controller sees it, taken when it joins: an overlay never moves and its
// mask is its record's, so its identity holds while it is registered, and the piece needs no
// hold on the overlay itself.
class OverlaySeams::Piece final : public ISeamlessable {
public:
    explicit Piece(const Overlay& overlay)
        : type_(overlay.GetType()),
          coordinate_(overlay.Coordinate()),
          group_(overlay.GroupID()),
          field_(overlay.GetField()) {
        if (const SpaceObject* body = overlay.body())
            seamlessBehaviour = body->gameObject().getComponent<SeamlessBehaviour>();
    }

    std::type_index GetType() const override { return type_; }
    int2 Coordinate() const override { return coordinate_; }
    int32_t GroupID() const override { return group_; }
    const Field* GetField() const override { return field_; }
    void SetSeamlessLooking(const SeamlessPieces& sameKind) override {
        SeamlessSideBools = ISeamlessable::SidesOf(coordinate_, sameKind);
        SeamlessCrossSideBools = ISeamlessable::CrossesOf(coordinate_, sameKind);
        if (seamlessBehaviour) seamlessBehaviour->SetSeamlessLooking(SeamlessSideBools, SeamlessCrossSideBools);
    }

    match3::SeamlessSideBools SeamlessSideBools;
    match3::SeamlessCrossSideBools SeamlessCrossSideBools;
    // The body's joined-look component; the body lives as long as the overlay stays joined.
    SeamlessBehaviour* seamlessBehaviour = nullptr;

private:
    const std::type_index type_;
    const int2 coordinate_;
    const int32_t group_;
    const Field* const field_;
};

OverlaySeams::OverlaySeams(std::shared_ptr<SeamlessController> controller) : controller_(std::move(controller)) {}

// The controller is shared and may outlive this object, so its raw pointers are withdrawn before
// the map frees the adapters. Nothing is redrawn here.
OverlaySeams::~OverlaySeams() {
    if (!controller_) return;
    for (auto& [overlay, piece] : pieces_) controller_->RemoveISeamless(piece.get());
}

// A second join of the same overlay is ignored. Until the controller calls the adapter's
// SetSeamlessLooking, SidesOf and CrossesOf return flags at their initial values.
void OverlaySeams::Join(Overlay& overlay) {
    if (!controller_ || pieces_.contains(&overlay)) return;
    auto piece = std::make_unique<Piece>(overlay);
    controller_->AddISeamless(piece.get());
    // Moving the unique_ptr leaves the adapter at the same address, so the pointer just registered
    // stays valid.
    pieces_.emplace(&overlay, std::move(piece));
}

void OverlaySeams::Leave(Overlay& overlay) {
    const auto found = pieces_.find(&overlay);
    if (found == pieces_.end()) return;
    Piece* piece = found->second.get();
    // Unregistering comes first so that the redraw no longer counts this overlay as a neighbour.
    // The adapter must stay alive through both calls, which is why the erase is last.
    controller_->RemoveISeamless(piece);
    controller_->SetSeamlessLooking(piece, false);
    pieces_.erase(found);
}

const SeamlessSideBools* OverlaySeams::SidesOf(const Overlay& overlay) const {
    const auto found = pieces_.find(&overlay);
    return found == pieces_.end() ? nullptr : &found->second->SeamlessSideBools;
}

const SeamlessCrossSideBools* OverlaySeams::CrossesOf(const Overlay& overlay) const {
    const auto found = pieces_.find(&overlay);
    return found == pieces_.end() ? nullptr : &found->second->SeamlessCrossSideBools;
}

}  // namespace ombrix::gameplay::match3
