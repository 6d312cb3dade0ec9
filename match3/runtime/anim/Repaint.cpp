/*
 * Tints visuals by combining a requested colour with a base colour under the bits of `type`, then
 * writing the result to one kind of component. Replacing modes read the base afresh at each call,
 * so unselected channels keep what is shown now. Blending modes reuse the first colour read, so
 * repeated tints start from the same base instead of piling up. The tree walk at the end passes
 * one colour to the object's own repaints before its children's.
 */
#include "match3/runtime/anim/Repaint.h"

#include "core/color/ColorExtensions.h"
#include "core/color/HSBColor.h"

namespace ombrix::gameplay::match3 {

using platform::Color;
using Type = RepaintColor::Type;

// Needs every bit of `flags`: Red (2) against RGB (14) gives 2, not 14, so it fails here while
// HasAny accepts it.
bool RepaintColor::Has(Type set, Type flags) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) == static_cast<int32_t>(flags);
}

bool RepaintColor::HasAny(Type set, Type flags) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) != 0;
}

bool RepaintColor::rememberOriginalColor() const { return HasAny(type, Type::Blending); }

Color RepaintColor::GetOriginalColor() {
    if (!rememberOriginalColor()) return GetColor();
    // The flag, not the colour's value, marks the base as read, so even a transparent black
    // original is kept.
    if (!remembered) {
        rememberedColor = GetColor();
        remembered = true;
    }
    return rememberedColor;
}

Color RepaintColor::TransformColor(const Color& base, const Color& color) const {
    if (HasAny(type, Type::Blending)) {
        // Both of these modes call the same Overlay with the arguments swapped. When several
        // blending bits are set, Overlay wins, then OverlayInverse; OverlayNatural is what
        // remains.
        if (Has(type, Type::Overlay)) return ColorExtensions::Overlay(color, base);
        if (Has(type, Type::OverlayInverse)) return ColorExtensions::Overlay(base, color);
        return ColorExtensions::OverlayNatural(color, base);
    }
    // Full sets are tested before partial ones, because RGBA (15) also contains RGB (14) and would
    // otherwise lose the new alpha.
    if (Has(type, Type::RGBA)) return color;
    if (Has(type, Type::HSBA)) return color;
    if (Has(type, Type::RGB) || Has(type, Type::HSB)) return {color.r, color.g, color.b, base.a};
    // A partial set picks channel by channel: Red with Alpha (3) takes red and alpha from the new
    // colour and keeps green and blue. One RGB bit is enough to enter here, so Red with Hue (18)
    // changes red and ignores the hue.
    if (HasAny(type, Type::RGB)) {
        return {Has(type, Type::Red) ? color.r : base.r, Has(type, Type::Green) ? color.g : base.g,
                Has(type, Type::Blue) ? color.b : base.b, Has(type, Type::Alpha) ? color.a : base.a};
    }
    if (HasAny(type, Type::HSB)) {
        HSBColor result = HSBColor::FromColor(base);
        const HSBColor wanted = HSBColor::FromColor(color);
        if (Has(type, Type::Hue)) result._h = wanted._h;
        if (Has(type, Type::Saturate)) result._s = wanted._s;
        if (Has(type, Type::Brightness)) result._b = wanted._b;
        if (Has(type, Type::Alpha)) result._a = wanted._a;
        return result.ToColor();
    }
    // Alpha alone changes nothing: it acts only together with a channel.
    return base;
}

platform::Component* RepaintTargetRepaint::FindTarget() {
    if (!target) {
        for (auto* c : gameObject().getComponents<platform::Component>()) {
            // The interfaces do not derive from Component, so a cross-cast is needed to find them;
            // the first match in component order is kept.
            if (dynamic_cast<IRepaintTargetBase*>(c)) {
                target = c;
                break;
            }
        }
    }
    return target.get();
}

void RepaintTargetRepaint::SetColor(const Color& color) {
    auto* found = FindTarget();
    if (auto* full = dynamic_cast<IRepaintTarget*>(found)) {
        full->Color(TransformColor(color));
    } else if (auto* bytes = dynamic_cast<IRepaint32Target*>(found)) {
        // A byte-colour target is blended in floats and converted only when written.
        bytes->Color(platform::Color32::FromColor(TransformColor(color)));
    }
}

Color RepaintTargetRepaint::GetColor() {
    auto* found = FindTarget();
    if (auto* full = dynamic_cast<IRepaintTarget*>(found)) return full->Color();
    if (auto* bytes = dynamic_cast<IRepaint32Target*>(found)) return bytes->Color().ToColor();
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void SpriteColorRepaint::SetColor(const Color& color) {
    if (auto* sprite = SetupComponent(*this, spriteRenderer)) sprite->color = TransformColor(color);
}

Color SpriteColorRepaint::GetColor() {
    if (auto* sprite = SetupComponent(*this, spriteRenderer)) return sprite->color;
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void GraphicUIColorRepaint::SetColor(const Color& color) {
    if (auto* target = SetupComponent(*this, graphic)) target->setColor(TransformColor(color));
}

Color GraphicUIColorRepaint::GetColor() {
    if (auto* target = SetupComponent(*this, graphic)) return target->color();
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void ParticlesColorRepaint::SetColor(const Color& color) {
    if (auto* target = SetupComponent(*this, particleSystem))
        target->startColor = platform::MinMaxGradient(TransformColor(color));
}

Color ParticlesColorRepaint::GetColor() {
    if (auto* target = SetupComponent(*this, particleSystem)) return target->startColor.color;
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void TrailColorRepaint::SetColor(const Color& color) {
    auto* trail = SetupComponent(*this, trailRenderer);
    if (!trail) return;
    // A trail keeps its own pair of originals, since GetColor has no single colour to offer as the
    // base. Both must be stored before the first write, or the tint would become the base.
    if (rememberOriginalColor()) {
        if (!remembered) {
            startColor = trail->startColor;
            endColor = trail->endColor;
            remembered = true;
        }
        trail->startColor = TransformColor(startColor, color);
        trail->endColor = TransformColor(endColor, color);
        return;
    }
    trail->startColor = TransformColor(trail->startColor, color);
    trail->endColor = TransformColor(trail->endColor, color);
}

namespace {

void RepaintTree(platform::GameObject& object, const Color& color) {
    for (auto* repaint : object.getComponents<Repaint>()) {
        // Repaints that do not take a plain colour, such as SetSpriteRepaint, fail this cast and
        // are passed over.
        if (auto* setter = dynamic_cast<IRepaintSetColor*>(repaint)) setter->SetColor(color);
    }
    for (size_t i = 0; i < object.childCount(); ++i) RepaintTree(object.child(i), color);
}

}  // namespace

void RepaintExtensions::Repaint(platform::GameObject& object, const Color& color) { RepaintTree(object, color); }

}  // namespace ombrix::gameplay::match3
