#pragma once
// Builds the gathered lists into an engine mesh for a shape component's mesh renderer.
#include <memory>

#include "match3/runtime/mesh/MeshBuilderBase.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class MeshBuilder : public MeshBuilderBase {
public:
    std::shared_ptr<platform::Mesh> mesh;
    // The camera that draws the shape (the scene's main camera); none off screen.
    platform::Ref<platform::Camera> camera;

    void CreateMesh();
    void Clear() override;
    // Positions (x, y, 0), colours and both UV sets, then the triangles as the only submesh;
    // normals are recomputed from the triangles.
    std::shared_ptr<platform::Mesh> Build();
    float GetPointSize() override;
};

}  // namespace ombrix::gameplay::match3
