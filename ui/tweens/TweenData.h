#pragma once
// UI animations described as data. A TweenData is one property change of one object (a move,
// rotation, scale, colour, fade or jump); a TweenDataList is an ordered list of them that
// becomes one paused, reusable sequence. Positions, offsets and jump heights are taken when the
// list is built, so a sequence restarted later replays the same path.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/UnityEvent.h"
#include "platform/base/Vector.h"
#include "platform/content/AnimationCurve.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace ombrix::ui::tweens {

enum class TweenType { Move = 0, Rotate = 1, Scale = 2, Color = 3, Fade = 4, Jump = 5 };
enum class MoveType { Absolute = 0, Offset = 1, Target = 2 };
enum class VisualType { Image = 0, Sprite = 1, TMP = 2 };

struct TweenData {
    // An editing aid; nothing reads it at run time.
    bool IsTransformAutoSet = false;
    platform::Ref<platform::Transform> objectToTween;
    TweenType tweenType = TweenType::Move;
    MoveType moveType = MoveType::Absolute;
    platform::Vector3 targetVector;
    platform::Ref<platform::RectTransform> targetTransform;
    platform::Vector2 jumpPowerRange;
    VisualType targetVisual = VisualType::Image;
    platform::Color targetColor = platform::Color::white();
    float alpha = 0.0f;
    bool useCurve = false;
    platform::Ease ease = platform::kDefaultEase;
    platform::AnimationCurve curve;
    float duration = 1.0f;
    bool join = false;
    bool insert = false;
    float insertPoint = 0.0f;
    bool callback = false;
    // Persistent listeners set in scene data; shared by copies of the entry.
    std::shared_ptr<platform::UnityEvent<>> unityEvent;

    // The entry's single tween; a given transform replaces objectToTween (and stays stored).
    // None when the object is gone or lacks what the tween animates (logged).
    std::shared_ptr<platform::Tween> GetTween(platform::Transform* transform = nullptr);
};

struct TweenDataList {
    std::string name;
    std::vector<TweenData> TweenDatas;

    // One paused sequence that is not killed at its end, so it can be restarted at will. A
    // given transform replaces objectToTween in every entry.
    std::shared_ptr<platform::Sequence> BuildSequence(platform::Transform* transform = nullptr);
};

}  // namespace ombrix::ui::tweens
