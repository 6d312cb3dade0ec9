#pragma once
// A ring outline for UI elements: `sides` copies of the mesh in the effect colour, pushed out
// by outlineSize in evenly spread directions around the effect distance, under the mesh itself.
#include <map>
#include <vector>

#include "platform/render/Graphic.h"

namespace ombrix::gameplay::match3 {

class UIOutline2 : public platform::Cloneable<UIOutline2, platform::Shadow> {
public:
    float outlineSize = 0.1f;
    int sides = 9;

    void ModifyMesh(platform::VertexHelper& vh) override;

    // The unit directions of a side count, made once per count for the life of the process.
    static const std::vector<platform::Vector2>& Directions(int sides);

private:
    static std::vector<platform::UIVertex>& list();
};

}  // namespace ombrix::gameplay::match3
