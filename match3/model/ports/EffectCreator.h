#pragma once
// Visual effects of the board. The board presentation implements the creator: it makes the
// effect through the instantiator, names its body after the template, places it, hands it the
// callbacks and adds it to the field.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class Field;
class Effect;

// What an effect is told by the content that emits it.
class IEffectCallback {
public:
    virtual ~IEffectCallback() = default;
};

struct RepaintEffectLogicProvider {
    // Repaints the effect in the colour it carries.
    struct Callback final : IEffectCallback {
        explicit Callback(ItemColorInfo info) : info(info) {}
        ItemColorInfo info;
    };
};

class Slot;
class SpaceObject;

struct FlyEffectLogicProvider {
    // Flies the effect to the cell that pullTarget names, turning whenever it names another,
    // and calls onComplete once when it arrives (or has no target, or has flown for too long);
    // the presentation kills the effect then. The piece that launched the flight holds its
    // reservations until onComplete runs or the effect dies, whichever comes first.
    struct Callback final : IEffectCallback {
        std::function<void(SpaceObject&)> setupBody;
        platform::Vector2 offset;
        std::function<void()> onComplete;
        // The current target; asked at the start and every frame.
        std::function<std::shared_ptr<Slot>()> pullTarget;
        std::shared_ptr<void> RatingShapeProvider;
    };
};

class EffectCreator {
public:
    using Callbacks = std::vector<std::shared_ptr<IEffectCallback>>;

    virtual ~EffectCreator() = default;
    // None for an empty template name.
    virtual std::shared_ptr<Effect> Emit(Field& field, const std::string& templateName, platform::Vector2 position,
                                         Callbacks callbacks) = 0;
};

// No effect body exists without a window; contents that emit one get none, as they do for an
// empty template name.
class NoEffects final : public EffectCreator {
public:
    std::shared_ptr<Effect> Emit(Field&, const std::string&, platform::Vector2, Callbacks) override { return nullptr; }
};
}  // namespace ombrix::gameplay::match3
