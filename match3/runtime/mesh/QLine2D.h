#pragma once
// A line drawn as a ribbon mesh on its own object. Every change of its points or looks marks
// it for a rebuild; its colour can be repainted.
#include <vector>

#include "match3/runtime/anim/Repaint.h"
#include "match3/runtime/mesh/MeshOptimization.h"
#include "match3/runtime/mesh/QLine.h"
#include "match3/runtime/mesh/Shape2DBehaviour.h"

namespace ombrix::gameplay::match3 {

class QLine2D : public platform::Cloneable<QLine2D, Shape2DBehaviour>, public IRepaintTarget {
public:
    QLine line;
    MeshOptimization optimizeMesh = MeshOptimization::None;
    QLine::ConnectionType type = QLine::ConnectionType::Thread;
    int smooth = 0;
    bool directionNormals = false;
    platform::Color32 color{255, 255, 255, 255};
    float smoothPower = 0.33f;
    float tileY = 1.0f;
    float _Thickness = 1.0f;
    bool _Loop = false;

    void AddPoint(platform::Vector2 p);
    void SetPoints(std::vector<platform::Vector2> points);
    void ChangePoint(int id, platform::Vector2 p);
    void Clear() override;
    float GetLength() const { return line.GetLength(); }

    float Thickness() const { return _Thickness; }
    void Thickness(float value);
    bool Loop() const { return _Loop; }
    void Loop(bool value);
    platform::Color Color() const override { return color.ToColor(); }
    void Color(const platform::Color& value) override;

protected:
    void FillMesh(MeshBuilder& builder) override;
};

}  // namespace ombrix::gameplay::match3
