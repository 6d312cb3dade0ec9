#pragma once
// The look of one blind part or of the roller at a run's fixed end, as a component of its body.
// A part's sprite depends on which of its neighbours belong to the same run (its side flags,
// already turned to the run's direction): the designers draw one sprite per combination for the
// moving parts, one for the fixed end and one for the tail under a part with no neighbour below.
// The part's moving object is turned to the run's direction, and parts farther from the fixed end
// are drawn behind nearer ones.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3::obstacles {

// Which straight neighbours of a part belong to its run.
struct SideBools {
    bool Up = false;
    bool Down = false;
    bool Right = false;
    bool Left = false;

    bool operator==(const SideBools&) const = default;
};

struct BlindsSeamlessDictionaryKey {
    obstacles::SideBools SideBools;

    bool operator==(const BlindsSeamlessDictionaryKey&) const = default;
};

// The designers' sprites of one look, by side flags.
class BlindsSeamlessSpriteHolder {
public:
    using BlindsSeamlessSerializedDictionary = std::vector<std::pair<BlindsSeamlessDictionaryKey, platform::Sprite>>;

    BlindsSeamlessSerializedDictionary SpriteContainer;

    // The sprite drawn for these flags; none when the designers drew none.
    std::optional<platform::Sprite> Find(const SideBools& sides) const;
};

class BlindsSeamlessLookingHandler final : public platform::Cloneable<BlindsSeamlessLookingHandler> {
public:
    platform::Ref<platform::GameObject> MoveObject;
    platform::Ref<platform::SpriteRenderer> imageBaseRenderer;
    std::shared_ptr<const BlindsSeamlessSpriteHolder> blindsSeamlessMovingSpriteHolder;
    std::shared_ptr<const BlindsSeamlessSpriteHolder> blindsSeamlessFixedSpriteHolder;
    std::shared_ptr<const BlindsSeamlessSpriteHolder> blindsSeamlessTailSpriteHolder;
    platform::Ref<platform::SpriteRenderer> tailSpriteRenderer;

    // Flags without a drawn sprite change nothing: the part keeps its look.
    void SetLooking(const SideBools& sides, bool isFixedPart, float zRotation);
    void SetLayerOrder(int32_t distance);

    void onCloned(const platform::CloneMap& map) override;
};

}  // namespace ombrix::gameplay::match3::obstacles
