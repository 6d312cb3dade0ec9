#pragma once
// The joined look of the overlays over pieces, drawn by the board's seamless controller: each
// overlay that joins is registered as a joinable piece of its board, kind (whether matches may
// break it) and cell, and draws its sprite and corner fillers on its body's SeamlessBehaviour
// when it has one. Leaving unregisters it and redraws its eight former neighbours at once.
//
// The obstacles ask for it through their own interface, IOverlaySeams, found in the board's
// context; a board without it shows every overlay on its own.
#include <memory>
#include <unordered_map>

#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/slot_layers/IOverlaySeams.h"

namespace ombrix::gameplay::match3 {

class OverlaySeams final : public IOverlaySeams {
public:
    explicit OverlaySeams(std::shared_ptr<SeamlessController> controller);
    ~OverlaySeams() override;

    void Join(Overlay& overlay) override;
    void Leave(Overlay& overlay) override;

    // The flags the overlay was last drawn with; none while it is not joined.
    const SeamlessSideBools* SidesOf(const Overlay& overlay) const;
    const SeamlessCrossSideBools* CrossesOf(const Overlay& overlay) const;

private:
    class Piece;

    std::shared_ptr<SeamlessController> controller_;
    std::unordered_map<const Overlay*, std::unique_ptr<Piece>> pieces_;
};

}  // namespace ombrix::gameplay::match3
