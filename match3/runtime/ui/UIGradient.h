#pragma once
// Colour gradients laid over a UI element's mesh when it is rebuilt: a linear or radial one
// from a colour gradient, and the two-colour legacy one.
#include <vector>

#include "core/ranges/FloatRange.h"
#include "match3/runtime/mesh/BoundDetector.h"
#include "platform/base/Gradient.h"
#include "platform/render/Graphic.h"
#include "platform/render/VertexHelper.h"
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

class UIGradient : public platform::Cloneable<UIGradient>, public platform::IMeshModifier {
public:
    enum class Type { Linear = 0, Radial = 1 };

    Type GradientType = Type::Linear;
    platform::Vector2 offset;
    float angle = 0.0f;
    float scale = 1.0f;
    bool multiply = true;
    platform::Gradient gradient;

    void ModifyMesh(platform::VertexHelper& vh) override;
    // Rebuilds the element's mesh, and this gradient with it.
    void Refresh();

private:
    BoundDetector boundDetector;
    BoundDetector2D boundDetector2D;
};

class UIGradientLegacy : public platform::Cloneable<UIGradientLegacy>, public platform::IMeshModifier {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };

    Type GradientType = Type::Vertical;
    float Offset = 0.0f;
    bool multiply = true;
    platform::Color StartColor = platform::Color::white();
    platform::Color EndColor = platform::Color::black();

    void ModifyMesh(platform::VertexHelper& vh) override;
    void Refresh();
    // A colour close to the stored one (squared channel distance under 1e-10) changes nothing.
    void SetStartColor(const platform::Color& color);
    void SetEndColor(const platform::Color& color);
};

}  // namespace ombrix::gameplay::match3
