#pragma once
// The scene body that draws a board's tiles and borders. The board presentation implements it;
// the grid hands itself over and asks for a rebuild whenever it bakes. Every cell has a body of
// its own on it, which carries the arrow that shows which way the cell's chips fall; the board
// collects those arrows once its falling directions are known, for the in-level UI to animate.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Color.h"
#include "platform/base/InsertionMap.h"
#include "platform/render/Renderers.h"
#include "platform/routine/IEnumerator.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::match3 {

class Slots;

// How a board's gravity arrows move: a pass slides the arrow along its fall direction while its
// colour fades; the waves repeat the pass, the last wave for as long as the arrow lives.
struct GravityHintAnimationSettings {
    struct RepeatData {
        float RepeatDelay = 0.0f;
        int32_t RepeatCount = 1;
    };
    float StartDelay = 0.0f;
    float Duration = 0.5f;
    float MoveOffset = 0.2f;
    std::vector<RepeatData> repeatData;
};

// One cell's gravity arrow; the in-level UI turns and animates it.
class GravityHintUI : public platform::Component {
public:
    // A wave plays at most this many passes: a larger count is the settings' mistake, and each
    // pass is a part of the wave's time line.
    static constexpr int32_t MaxRepeatCount = 100;

    GravityHintUI() = default;
    // A copy shows the same arrow but runs none of the original's animation.
    GravityHintUI(const GravityHintUI& other);
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<GravityHintUI>(*this); }
    void onCloned(const platform::CloneMap& map) override;

    GravityHintUI& SetActive(bool active);
    GravityHintUI& SetParent(platform::Transform* parent);
    GravityHintUI& SetLocalPosition(platform::Vector3 position);
    GravityHintUI& SetScale(platform::Vector3 scale);
    GravityHintUI& SetSpriteColor(platform::Color color);
    // Turns the arrow about the screen axis, keeping its other two angles.
    GravityHintUI& RotateZ(float z);
    void Destroy();

    // Takes the settings and makes their first wave the one in force.
    void SetLoopData(const GravityHintAnimationSettings& settings);
    // One pass at once, then the sprite back at rest.
    void DoStartAnimation();
    // The wave in force after its delay; when it is over the next wave follows.
    void DoLoopAnimation();
    void ChangeRepeatData();

    // The cell whose arrow this is; written when the cell's body is bound.
    int2 SlotCoordinates;
    platform::Ref<platform::Transform> spriteTransform;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Color startColor = platform::Color::white();
    platform::Color endColor = platform::Color::white();
    // The sequence started last.
    std::shared_ptr<platform::Sequence> animSequence;
    // Where the arrow's sequences run; the game's own manager when none is given.
    platform::TweenManager* tweens = nullptr;

    const GravityHintAnimationSettings::RepeatData& RepeatDataInForce() const { return _repeatData; }
    int32_t RepeatDataCount() const { return _repeatDataCount; }

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    platform::TweenManager& Tweens() const;
    // The slide and the fade of one pass, from rest, into the sequence.
    void AppendPass(platform::Sequence& sequence);
    void Rest();

    GravityHintAnimationSettings::RepeatData _repeatData;
    int32_t _repeatDataCount = 0;
    GravityHintAnimationSettings _gravityHintAnimationSettings;
};

// The body of one cell of the board.
class SlotBody : public SpaceObject {
public:
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<SlotBody>(*this); }
    // A cell cloned from the template shows its own arrow and sprite, not the template's.
    void onCloned(const platform::CloneMap& map) override {
        GravityHint = map.map(GravityHint);
        SlotSpriteRenderer = map.map(SlotSpriteRenderer);
        GravityHintSpriteRenderer = map.map(GravityHintSpriteRenderer);
    }

    platform::Ref<GravityHintUI> GravityHint;
    // The cell's background sprite and its arrow's sprite.
    platform::Ref<platform::SpriteRenderer> SlotSpriteRenderer;
    platform::Ref<platform::SpriteRenderer> GravityHintSpriteRenderer;
    // The cell this body was bound to.
    int2 Coordinates;
};

class SlotsBody : public SpaceObject {
public:
    // Rebuilds the tiles of those cells (at most once a frame, never for none) and gives every
    // cell of the grid its tile.
    virtual void Rebuild(const std::vector<int2>& coordinates) = 0;
    // Animates the board's tiles away.
    virtual platform::Enumerator Hide() = 0;

    std::weak_ptr<Slots> slotsClass;
    // The body of every cell, bound by the first rebuild with cells.
    platform::InsertionMap<int2, platform::Ref<SlotBody>> SlotReferences;
};

}  // namespace ombrix::gameplay::match3
