#pragma once
// A squircle filling its object's layout rectangle (its size and pivot); rebuilt when the
// rectangle's dimensions or the shape's exponent or detail change.
#include "match3/runtime/anim/AnimatableMembers.h"
#include "match3/runtime/mesh/MeshOptimization.h"
#include "match3/runtime/mesh/QSquircle.h"
#include "match3/runtime/mesh/Shape2DBehaviour.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::gameplay::match3 {

class QSquircle2D : public platform::Cloneable<QSquircle2D, Shape2DBehaviour>, public IAnimatableMembers {
public:
    QSquircle squircle;
    platform::Color32 color{255, 255, 255, 255};
    MeshOptimization optimizeMesh = MeshOptimization::None;
    float _Power = 0.5f;
    int _Details = 32;
    platform::Ref<platform::RectTransform> rectTransform;

    float Power() const { return _Power; }
    void Power(float value);
    int Details() const { return _Details; }
    void Details(int value);

    // The colour and the exponent and detail, as fields and as the properties that mark dirty.
    const AnimatableMembers& Members() const override;

protected:
    void update() override;
    void FillMesh(MeshBuilder& builder) override;

private:
    platform::RectTransform* Layout();

    platform::Rect builtRect_;
    platform::Vector2 builtPivot_;
};

}  // namespace ombrix::gameplay::match3
