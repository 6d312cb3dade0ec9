#pragma once
// The scene body that draws a board's tiles and borders. The board presentation implements it;
// the grid hands itself over and asks for a rebuild whenever it bakes. Every cell has a body of
// its own on it, which carries the arrow that shows which way the cell's chips fall; the board
// collects those arrows once its falling directions are known, for the in-level UI to animate.
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/InsertionMap.h"
#include "platform/render/Renderers.h"
#include "platform/routine/IEnumerator.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class Slots;

// One cell's gravity arrow; the in-level UI turns and animates it.
class GravityHintUI : public platform::Component {
public:
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<GravityHintUI>(*this); }

    // The cell whose arrow this is; written when the cell's body is bound.
    int2 SlotCoordinates;
};

// The body of one cell of the board.
class SlotBody : public SpaceObject {
public:
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<SlotBody>(*this); }
    // A cell cloned from the template shows its own arrow and sprite, not the template's.
    void onCloned(const platform::CloneMap& map) override {
        GravityHint = map.map(GravityHint);
        SlotSpriteRenderer = map.map(SlotSpriteRenderer);
        GravityHintSpriteRenderer = map.map(GravityHintSpriteRenderer);
    }

    platform::Ref<GravityHintUI> GravityHint;
    // The cell's background sprite and its arrow's sprite.
    platform::Ref<platform::SpriteRenderer> SlotSpriteRenderer;
    platform::Ref<platform::SpriteRenderer> GravityHintSpriteRenderer;
    // The cell this body was bound to.
    int2 Coordinates;
};

class SlotsBody : public SpaceObject {
public:
    // Rebuilds the tiles of those cells (at most once a frame, never for none) and gives every
    // cell of the grid its tile.
    virtual void Rebuild(const std::vector<int2>& coordinates) = 0;
    // Animates the board's tiles away.
    virtual platform::Enumerator Hide() = 0;

    std::weak_ptr<Slots> slotsClass;
    // The body of every cell, bound by the first rebuild with cells.
    platform::InsertionMap<int2, platform::Ref<SlotBody>> SlotReferences;
};

}  // namespace ombrix::gameplay::match3
