#pragma once
// The joined look of neighbouring overlays, as the overlays need it from the board's
// presentation (which stands above the obstacles): an overlay joins the registry once it stands
// in a cell, and leaves it as it is destroyed, so its former neighbours redraw without it in the
// same frame. The presentation implements it over its seamless controller and puts it in the
// board's context; a board without one shows every overlay on its own.
namespace ombrix::gameplay::match3 {

class Overlay;

class IOverlaySeams {
public:
    virtual ~IOverlaySeams() = default;
    // The overlay stands in its cell, with its body and board. Drawn later with the others.
    virtual void Join(Overlay& overlay) = 0;
    // Unregisters the overlay and redraws its eight neighbours as if it were gone.
    virtual void Leave(Overlay& overlay) = 0;
};

}  // namespace ombrix::gameplay::match3
