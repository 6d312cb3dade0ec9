#pragma once
// A procedural 2D shape drawn by a mesh renderer on its own object: the shape is gathered into
// a mesh builder whenever it is marked dirty, at most once a frame, and handed to the mesh
// filter. The renderer and the filter are made at run time and never saved with the scene.
#include <memory>

#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "match3/runtime/behaviours/SortingLayerAndOrder.h"
#include "match3/runtime/mesh/MeshBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"

namespace ombrix::gameplay::match3 {

// Lets other components (a texture scroller) reach the material an object draws with.
class IMaterialProvider {
public:
    virtual ~IMaterialProvider() = default;
    virtual std::shared_ptr<platform::Material> material() = 0;
};

class Shape2DBehaviour : public BaseBehaviour, public IMaterialProvider {
public:
    Shape2DBehaviour() = default;
    // A copy shares the designer's material and sorting, and builds a mesh of its own.
    Shape2DBehaviour(const Shape2DBehaviour& other)
        : BaseBehaviour(other), m_Material(other.m_Material), sorting(other.sorting) {}
    ~Shape2DBehaviour() override;

    std::shared_ptr<platform::Material> m_Material;
    std::shared_ptr<platform::Material> instance_Material;
    SortingLayerAndOrder sorting;
    std::unique_ptr<MeshBuilder> builder;
    bool isDirty = true;
    int64_t _lastUpdateFrame = -1;

    // The private copy, else the designer's material, else the default one.
    std::shared_ptr<platform::Material> material() override;
    void setMaterial(std::shared_ptr<platform::Material> value);
    // A private copy of the material, made and given to the renderer on first request.
    std::shared_ptr<platform::Material> InstanceMaterial();

    void SetDirty();
    void RebuildImmediate();
    virtual void Clear();
    // The engine applied animated values to the component: rebuild now, once a frame.
    void OnDidApplyAnimationProperties();
    // The designer changed the component's values: the renderer follows the component's
    // enabled state and an enabled shape, after a clip handler hands its animated fields on to
    // their properties, is rebuilt at once.
    virtual void OnValidate();

    platform::MeshRenderer* meshRendererComponent();
    platform::MeshFilter* meshFilterComponent();

    static std::shared_ptr<platform::Material> defaultMaterial();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;

    virtual void OnSetDirty() {}
    // Stores a changed look and marks the shape dirty; the same value changes nothing.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    // A shape whose mesh is kept elsewhere skips the rebuild.
    virtual bool IsCached() const { return false; }
    virtual void FillMesh(MeshBuilder& builder) = 0;

private:
    platform::Ref<platform::MeshRenderer> m_MeshRenderer;
    platform::Ref<platform::MeshFilter> m_MeshFilter;
};

}  // namespace ombrix::gameplay::match3
