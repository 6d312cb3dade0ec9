/*
 * Turns a data entry into a tween and a list of entries into a sequence. GetTween settles the
 * object, calls the UiTween builder for the entry's type, then adds the curve or ease and the
 * completion event. An entry whose object or component is missing is logged and gives null, and
 * BuildSequence leaves it out. End values are fixed here, at build time, while the tween reads its
 * start value later, in its startup.
 */
#include "ui/tweens/TweenData.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::ui::tweens {

namespace {

using platform::Vector2;

std::shared_ptr<CurvedTween> Refused(const char* why) {
    platform::Log::error(std::string("TweenData | ") + why);
    return nullptr;
}

// Null without a RectTransform, which callers must check. The refresh comes first because an
// Offset move reads anchoredPosition right after.
platform::RectTransform* RectOf(platform::Transform& transform) {
    auto* rect = transform.gameObject().getComponent<platform::RectTransform>();
    if (rect) platform::CanvasSystem::RefreshPlacement(transform.gameObject());
    return rect;
}

// The object must carry the component that matches `visual`: an Image entry on an object with only
// a UIText is refused.
std::shared_ptr<CurvedTween> ColorTween(platform::Transform& target, VisualType visual, bool fade,
                                        platform::Color color, float alpha, float duration) {
    platform::GameObject& object = target.gameObject();
    platform::Graphic* graphic = nullptr;
    if (visual == VisualType::Image) graphic = object.getComponent<platform::Image>();
    if (visual == VisualType::TMP) graphic = object.getComponent<platform::UIText>();
    if (graphic) {
        if (fade) return FadeTo(*graphic, alpha, duration);
        return ColorTo(*graphic, color, duration);
    }
    if (visual == VisualType::Sprite) {
        if (auto* sprite = object.getComponent<platform::SpriteRenderer>()) {
            if (fade) return FadeTo(*sprite, alpha, duration);
            return ColorTo(*sprite, color, duration);
        }
    }
    return Refused("the object has no graphic of the chosen kind.");
}

// Mixes between x and y: a range of 50 to 80 and a random value of 0.5 give 65.
float DrawJumpPower(Vector2 range) { return range.x + (range.y - range.x) * platform::Random::value(); }

}  // namespace

std::shared_ptr<platform::Tween> TweenData::GetTween(platform::Transform* transform) {
    if (transform) objectToTween = transform;
    platform::Transform* target = objectToTween.get();
    if (!target) return Refused("no object to tween.");

    std::shared_ptr<CurvedTween> tween;
    switch (tweenType) {
        case TweenType::Move: {
            if (moveType == MoveType::Target) {
                platform::RectTransform* goal = targetTransform.get();
                if (!goal) return Refused("no target rectangle to move to.");
                platform::CanvasSystem::RefreshPlacement(goal->gameObject());
                // World space, because the goal may sit under another parent. Its position is
                // copied now, so a goal that moves later is not followed.
                tween = WorldMove(*target, goal->transform().position(), duration);
                break;
            }
            platform::RectTransform* rect = RectOf(*target);
            if (!rect) return Refused("a move needs a UI rectangle.");
            Vector2 to{targetVector.x, targetVector.y};
            // The offset counts from the position at build time: at (10, 20) an offset of (0, 50)
            // ends at (10, 70). Two offset entries for one object both count from that same point
            // and do not add up.
            if (moveType == MoveType::Offset) to = rect->anchoredPosition + to;
            tween = AnchorMove(*rect, to, duration);
            break;
        }
        case TweenType::Rotate: tween = Rotate(*target, targetVector, duration); break;
        case TweenType::Scale: tween = Scale(*target, targetVector, duration); break;
        case TweenType::Color:
        case TweenType::Fade:
            tween = ColorTween(*target, targetVisual, tweenType == TweenType::Fade, targetColor, alpha, duration);
            break;
        case TweenType::Jump: {
            platform::RectTransform* rect = RectOf(*target);
            if (!rect) return Refused("a jump needs a UI rectangle.");
            tween = AnchorJump(*rect, {targetVector.x, targetVector.y}, DrawJumpPower(jumpPowerRange), duration);
            break;
        }
    }
    if (!tween) return nullptr;

    if (useCurve) {
        // setCurve also makes the ease linear, so the entry's ease must not be set after it.
        tween->setCurve(curve);
    } else {
        tween->setEase(ease);
    }
    if (callback && unityEvent) {
        // The listener holds the event and not the entry, so it does not depend on the entry
        // staying in place.
        auto event = unityEvent;
        tween->onComplete([event] { event->Invoke(); });
    }
    return tween;
}

std::shared_ptr<platform::Sequence> TweenDataList::BuildSequence(platform::Transform* transform) {
    auto sequence = platform::TweenManager::main().sequence();
    sequence->pause();
    sequence->setAutoKill(false);
    for (TweenData& entry : TweenDatas) {
        auto tween = entry.GetTween(transform);
        if (!tween) continue;
        // join wins when both flags are set, and insertPoint counts only for insert.
        if (entry.join)
            sequence->join(tween);
        else if (entry.insert)
            sequence->insert(entry.insertPoint, tween);
        else
            sequence->append(tween);
    }
    return sequence;
}

}  // namespace ombrix::ui::tweens
