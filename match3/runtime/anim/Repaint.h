#pragma once
// Recolouring: one way to tint any visual through a combination rule (replace RGB or HSB
// channels, or overlay), and RepaintExtensions::Repaint to tint a whole object tree.
#include <cstdint>

#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/base/Color.h"
#include "platform/render/Graphic.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class Repaint : public BaseBehaviour {};

class IRepaintSetColor {
public:
    virtual ~IRepaintSetColor() = default;
    virtual void SetColor(const platform::Color& color) = 0;
};

class IRepaintTargetBase {
public:
    virtual ~IRepaintTargetBase() = default;
};

class IRepaintTarget : public virtual IRepaintTargetBase {
public:
    virtual platform::Color Color() const = 0;
    virtual void Color(const platform::Color& color) = 0;
};

class IRepaint32Target : public virtual IRepaintTargetBase {
public:
    virtual platform::Color32 Color() const = 0;
    virtual void Color(const platform::Color32& color) = 0;
};

class RepaintColor : public Repaint, public IRepaintSetColor {
public:
    enum class Type : int32_t {
        Alpha = 1,
        Red = 2,
        Green = 4,
        Blue = 8,
        RGB = 14,
        RGBA = 15,
        Hue = 16,
        Saturate = 32,
        Brightness = 64,
        HSB = 112,
        HSBA = 113,
        Overlay = 128,
        OverlayInverse = 256,
        OverlayNatural = 512,
        Blending = 896,
    };

    Type type = Type::RGB;
    bool remembered = false;
    platform::Color rememberedColor;

    void SetColor(const platform::Color& color) override = 0;
    virtual platform::Color GetColor() = 0;

    bool rememberOriginalColor() const;
    // The colour a new colour is combined with: an overlay keeps the first one it read.
    platform::Color GetOriginalColor();
    platform::Color TransformColor(const platform::Color& base, const platform::Color& color) const;
    platform::Color TransformColor(const platform::Color& color) { return TransformColor(GetOriginalColor(), color); }

    static bool Has(Type set, Type flags);
    static bool HasAny(Type set, Type flags);
};

// Finds the component of the target's type on the repaint's own object when none is set.
template <class Target>
Target* SetupComponent(const platform::Component& owner, platform::Ref<Target>& field) {
    if (!field) field = owner.gameObject().getComponent<Target>();
    return field.get();
}

class RepaintTargetRepaint final : public platform::Cloneable<RepaintTargetRepaint, RepaintColor> {
public:
    // A component of the object that is an IRepaintTarget or an IRepaint32Target.
    platform::Ref<platform::Component> target;

    void SetColor(const platform::Color& color) override;
    platform::Color GetColor() override;

private:
    platform::Component* FindTarget();
};

class SpriteColorRepaint final : public platform::Cloneable<SpriteColorRepaint, RepaintColor> {
public:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    void SetColor(const platform::Color& color) override;
    platform::Color GetColor() override;
};

class GraphicUIColorRepaint final : public platform::Cloneable<GraphicUIColorRepaint, RepaintColor> {
public:
    platform::Ref<platform::Graphic> graphic;

    void SetColor(const platform::Color& color) override;
    platform::Color GetColor() override;
};

class ParticlesColorRepaint final : public platform::Cloneable<ParticlesColorRepaint, RepaintColor> {
public:
    platform::Ref<platform::ParticleSystem> particleSystem;

    // The start colour becomes one constant colour.
    void SetColor(const platform::Color& color) override;
    platform::Color GetColor() override;
};

class TrailColorRepaint final : public platform::Cloneable<TrailColorRepaint, RepaintColor> {
public:
    platform::Ref<platform::TrailRenderer> trailRenderer;
    platform::Color startColor;
    platform::Color endColor;

    void SetColor(const platform::Color& color) override;
    // A trail has two colours and no one colour to report.
    platform::Color GetColor() override { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

struct RepaintExtensions {
    // Every repaint component on the object and below it, inactive ones included.
    static void Repaint(platform::GameObject& object, const platform::Color& color);
};

}  // namespace ombrix::gameplay::match3
