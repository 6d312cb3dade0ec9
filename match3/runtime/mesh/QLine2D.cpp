/*
 * Connects a QLine to the shape component's rebuild cycle. Edits go to the line or to a stored
 * setting and mark the shape dirty; the next rebuild copies the settings into a fresh order, lets
 * the line write into the mesh builder and then optimises the result.
 */
#include "match3/runtime/mesh/QLine2D.h"

namespace ombrix::gameplay::match3 {

void QLine2D::AddPoint(platform::Vector2 p) {
    line.AddPoint(p);
    SetDirty();
}

void QLine2D::SetPoints(std::vector<platform::Vector2> points) {
    line.SetPoints(std::move(points));
    SetDirty();
}

void QLine2D::ChangePoint(int id, platform::Vector2 p) {
    line.ChangePoint(id, p);
    SetDirty();
}

void QLine2D::Clear() {
    Shape2DBehaviour::Clear();
    line.Clear();
    // Must follow the base Clear, which resets the dirty flag; set earlier, the mark would be
    // lost.
    SetDirty();
}

void QLine2D::Thickness(float value) { Change(_Thickness, value); }

void QLine2D::Loop(bool value) { Change(_Loop, value); }

void QLine2D::Color(const platform::Color& value) {
    color = platform::Color32::FromColor(value);
    SetDirty();
}

void QLine2D::FillMesh(MeshBuilder& builder) {
    QLine::Order order;
    order.type = type;
    order.color = color;
    order.directionNormals = directionNormals;
    order.loop = _Loop;
    order.thickness = _Thickness;
    order.tileY = tileY;
    order.smooth = static_cast<float>(smooth);
    order.smoothPower = smoothPower;
    line.FillMesh(builder, order);
    // Runs last, once the line has added all its vertices and triangles.
    builder.Optimize(optimizeMesh);
}

}  // namespace ombrix::gameplay::match3
