#pragma once
// The older background of a set of board cells, written into the engine's mesh directly: square
// cells, a textured strip outside every open side and a textured piece at every convex and
// concave corner, the rounding drawn by the atlas (the second texture coordinates) rather than
// by geometry. Nothing in the game makes it; a scene that carries it gets its mesh rebuilt
// whenever it is dirty.
#include <memory>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/runtime/behaviours/SortingLayerAndOrder.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Rect.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ombrix::gameplay::match3 {

class SlotRendererLegacy : public platform::Cloneable<SlotRendererLegacy, SpaceObject> {
public:
    std::shared_ptr<platform::Mesh> mesh;
    std::shared_ptr<platform::Material> material;
    bool rewriteMaterial = false;
    platform::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    SortingLayerAndOrder sorting;
    std::vector<int2> slots;
    // In cell units: the inset of an open side, and the width of the strip outside it.
    float offsetLeft = 0.0f, offsetRight = 0.0f, offsetTop = 0.0f, offsetBottom = 0.0f;
    float sizeLeft = 0.0f, sizeRight = 0.0f, sizeTop = 0.0f, sizeBottom = 0.0f;
    bool innerMesh = true;
    platform::Rect oTL, oTR, oBL, oBR;
    platform::Rect iTL, iTR, iBL, iBR;
    platform::Rect BL, BR, BB, BT;
    bool isDirty = false;

    void AddSlot(int2 c);
    void AddSlots(const std::vector<int2>& coordinates);
    void Rebuild() { isDirty = true; }
    void Rebuild(const std::vector<int2>& coordinates);
    // Empties the cells and the mesh at once, without a rebuild.
    void Clear();
    void Test();
    void RebuildImmediate();

    float BorderSize(Side side) const;
    // A diagonal side only; a straight one is an argument error.
    const platform::Rect& OuterCornerRect(Side side) const;
    const platform::Rect& InnerCornerRect(Side side) const;
    // A straight side only.
    const platform::Rect& BorderRect(Side side) const;

protected:
    void update() override;

private:
    platform::Mesh& MeshToWrite();
};

}  // namespace ombrix::gameplay::match3
