#pragma once
// How the retractors look: the body components the art puts on their templates, and the small
// rules that turn a chain's path into angles, track images and corner offsets.
//
// A piece faces the way its chain leaves the source at its cell; the track under a piece is a
// straight image or, where the path turns, a corner image turned and nudged so that its arc
// joins the two runs. The rules only read cell steps (a difference of two neighbouring cells),
// so they hold for every chain and every board size.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentBody.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class RetractorSource;

// On a chain piece's body: the part that moves and turns.
class RetractorBodyHolder : public platform::Cloneable<RetractorBodyHolder> {
public:
    platform::Ref<platform::GameObject> bodyObject;
    // Some pieces keep one look whichever way the path goes.
    bool isBodyObjectAllowRotate = true;

    void onCloned(const platform::CloneMap& map) override { bodyObject = map.map(bodyObject); }
};

// On the track underlay's body: one image template per track kind.
class RetractorUnderlayImages : public platform::Cloneable<RetractorUnderlayImages> {
public:
    static constexpr int32_t StraightTrack = 0;
    static constexpr int32_t CornerTrack = 1;

    std::map<int32_t, platform::Ref<platform::GameObject>> underlayItemImageDic;

    // A copy of the template of that key under this component's object; none without one.
    platform::GameObject* SetLayer(int32_t value);
    void onCloned(const platform::CloneMap& map) override {
        for (auto& [key, image] : underlayItemImageDic) image = map.map(image);
    }
};

// The body of a chain source: it knows the source it shows.
class RetractorSourceSlotContentBody : public SlotContentBody {
public:
    RetractorSourceSlotContentBody() = default;
    RetractorSourceSlotContentBody(const RetractorSourceSlotContentBody& other) : SlotContentBody(other) {}
    std::unique_ptr<platform::Component> clone() const override {
        return std::make_unique<RetractorSourceSlotContentBody>(*this);
    }

    std::shared_ptr<RetractorSource> CandyCaneSlotContent() const { return _candyCaneSlotContent.lock(); }
    void SetCandyCaneSlotContent(const std::shared_ptr<RetractorSource>& value) {
        _candyCaneSlotContent = value;
        OnCandyCaneSourceAdded.raise();
    }

    platform::Event<> OnCandyCaneSourceAdded;

private:
    std::weak_ptr<RetractorSource> _candyCaneSlotContent;
};

// On the bodies of the single retractors' pieces and sources.
class SingleRetractorBodyHolder : public platform::Cloneable<SingleRetractorBodyHolder> {
public:
    platform::Ref<platform::GameObject> bodyObject;
    platform::Ref<platform::SpriteRenderer> retractorBaseItemSprite;
    platform::Sprite retractorItemEndSprite;
    // On a source's body: the effect shown after each retraction step.
    std::string destroyEffect;
    bool isBodyObjectAllowRotate = true;

    // The far end of a chain shows the end image.
    void ChangeItemSprite() {
        if (retractorBaseItemSprite) retractorBaseItemSprite->sprite = retractorItemEndSprite;
    }
    void onCloned(const platform::CloneMap& map) override {
        bodyObject = map.map(bodyObject);
        retractorBaseItemSprite = map.map(retractorBaseItemSprite);
    }
};

struct RetractorLooks {
    // The way a step of the path goes: Top or Bottom by its y, else Right or Left by its x;
    // Null for no step.
    static Side CheckCandyRotation(int2 d);
    // The angle about the board's normal that faces a straight side; none for any other side.
    static std::optional<float> AngleOf(Side side);
    // Turns the transform to face the side, keeping its other angles; any other side keeps the
    // transform as it is.
    static void RotateObject(Side side, platform::Transform& transform);
    // The side a track underlay stands for, from the step into its cell (P) and the step out of
    // it (N, zero at the far end).
    static Side UnderlaySide(int2 P, int2 N);
    // The angle of the track image for that side; none where the image keeps its own.
    static std::optional<float> UnderlayAngle(Side side);
    // Where a corner image sits in its cell, so its arc meets both runs.
    static platform::Vector3 CornerOffset(Side side);
    // The z angle a linear turn from `from` to `to` has reached at `t` (0..1), the short way.
    static float TurnAngle(float from, float to, float t);
};

}  // namespace ombrix::gameplay::match3
