/*
 * Runs the life cycle of a generated mesh. Changes only set a dirty flag; update sees it and calls
 * RebuildImmediate, which refreshes the renderer's material and sorting, has the derived class
 * fill the emptied builder, and gives the built mesh to the filter. Enabling and validation
 * rebuild directly without waiting for the flag. The builder is made at the first rebuild, and the
 * renderer and filter when first asked for.
 */
#include "match3/runtime/mesh/Shape2DBehaviour.h"

#include "match3/runtime/anim/AnimateProperty.h"
#include "match3/runtime/anim/IClipComponent.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

// onDestroy resets the pointer, so a builder already disposed there is not disposed twice.
Shape2DBehaviour::~Shape2DBehaviour() {
    if (builder) builder->Dispose();
}

std::shared_ptr<platform::Material> Shape2DBehaviour::defaultMaterial() {
    // One instance serves every shape without a material of its own, so a change to it shows on
    // all of them; InstanceMaterial copies it first.
    static const auto material = std::make_shared<platform::Material>("Sprites/Default");
    return material;
}

std::shared_ptr<platform::Material> Shape2DBehaviour::material() {
    if (instance_Material) return instance_Material;
    if (m_Material) return m_Material;
    return defaultMaterial();
}

void Shape2DBehaviour::setMaterial(std::shared_ptr<platform::Material> value) {
    if (value == m_Material) return;
    m_Material = std::move(value);
    SetDirty();
}

std::shared_ptr<platform::Material> Shape2DBehaviour::InstanceMaterial() {
    if (!instance_Material) {
        instance_Material = (m_Material ? m_Material : defaultMaterial())->instantiate();
        // Assigned directly so the copy shows without a rebuild; later rebuilds get the same copy
        // through material().
        if (auto* renderer = meshRendererComponent()) renderer->sharedMaterial = instance_Material;
    }
    return instance_Material;
}

// Reuses a renderer already on the object or adds one. The settings below are applied only once,
// before the reference is stored.
platform::MeshRenderer* Shape2DBehaviour::meshRendererComponent() {
    if (m_MeshRenderer) return m_MeshRenderer.get();
    auto* renderer = gameObject().getComponent<platform::MeshRenderer>();
    if (!renderer) renderer = &gameObject().addComponent<platform::MeshRenderer>();
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    renderer->useProbes = false;
    renderer->hideAndDontSave = true;
    renderer->sharedMaterial = m_Material;
    m_MeshRenderer = renderer;
    return renderer;
}

platform::MeshFilter* Shape2DBehaviour::meshFilterComponent() {
    if (m_MeshFilter) return m_MeshFilter.get();
    auto* filter = gameObject().getComponent<platform::MeshFilter>();
    if (!filter) filter = &gameObject().addComponent<platform::MeshFilter>();
    filter->hideAndDontSave = true;
    m_MeshFilter = filter;
    return filter;
}

void Shape2DBehaviour::SetDirty() {
    isDirty = true;
    OnSetDirty();
}

// A disabled shape drops its dirty mark without building; nothing is lost, because onEnable
// rebuilds whatever the flag says.
void Shape2DBehaviour::RebuildImmediate() {
    auto* renderer = meshRendererComponent();
    if (!enabled() || !renderer) {
        isDirty = false;
        return;
    }
    if (!builder) {
        builder = std::make_unique<MeshBuilder>();
        builder->CreateMesh();
    }
    renderer->sharedMaterial = material();
    renderer->sortingLayerID = sorting.layerID;
    renderer->sortingOrder = sorting.order;
    // Checked after the renderer is set up, so a shape with a cached mesh still follows changes of
    // material and sorting.
    if (IsCached()) {
        isDirty = false;
        return;
    }
    // The builder is reused between rebuilds and must be emptied first, or the new shape would be
    // added to the old one.
    builder->Clear();
    FillMesh(*builder);
    meshFilterComponent()->mesh = builder->Build();
    isDirty = false;
}

// Takes effect at once and leaves the shape clean. Before the first rebuild there is no builder,
// and the filter gets a null mesh.
void Shape2DBehaviour::Clear() {
    if (builder) builder->Clear();
    meshFilterComponent()->mesh = builder ? builder->mesh : nullptr;
    isDirty = false;
}

void Shape2DBehaviour::OnDidApplyAnimationProperties() {
    SetDirty();
    const auto* loop = platform::FrameLoop::main();
    const int64_t frame = loop ? loop->time().frameCount() : 0;
    // Further calls in the same frame only leave the shape dirty for the next update. With no
    // frame loop the frame is 0, so after the first call the rebuild is left to update as well.
    if (frame == _lastUpdateFrame) return;
    _lastUpdateFrame = frame;
    update();
}

void Shape2DBehaviour::OnValidate() {
    meshRendererComponent()->setEnabled(enabled());
    if (!enabled()) return;
    if (dynamic_cast<IOnAnimateHandler*>(this)) AnimateProperty::Update(*this);
    RebuildImmediate();
}

void Shape2DBehaviour::onEnable() {
    meshRendererComponent()->setEnabled(true);
    RebuildImmediate();
}

void Shape2DBehaviour::onDisable() {
    // Uses the stored reference, because meshRendererComponent would add a renderer just to switch
    // it off.
    if (auto* renderer = m_MeshRenderer.get()) renderer->setEnabled(false);
}

// Overrides that mark the shape dirty must do so before calling this, or the rebuild waits for
// another update.
void Shape2DBehaviour::update() {
    if (isDirty) RebuildImmediate();
}

void Shape2DBehaviour::onDestroy() {
    if (builder) builder->Dispose();
    builder.reset();
}

}  // namespace ombrix::gameplay::match3
