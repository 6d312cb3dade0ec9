#pragma once
// The plates of the bubble-plate block, as components of its body: one `BubblePlateChild` per
// covered slot, standing at its offset from the block's anchor with a few layers of its own;
// each `BubblePlateChildLayer` is the look of one plate layer, closed (hidden, its particle
// shown) when the plate loses that layer; the `BubblePlateChildManager` keeps the live plates,
// wears them on the block's behalf, plays the break sound and the "_Hit" animation, and lets a
// plate go once it has no layer left. Each copies its references on clone, so a body made from a
// template wears its own plates and never the template's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "platform/anim/Animator.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class BubblePlateChildLayer final : public platform::Cloneable<BubblePlateChildLayer> {
public:
    int32_t LayerID = 0;
    platform::Ref<platform::GameObject> visualObject;
    platform::Ref<platform::GameObject> particleObject;

    void Close();
    void onCloned(const platform::CloneMap& map) override;
};

class BubblePlateChild final : public platform::Cloneable<BubblePlateChild> {
public:
    int2 ChildLocalCoordinate;
    std::vector<platform::Ref<BubblePlateChildLayer>> ChildLayers;
    int32_t Layer = 2;

    bool IsAlive() const { return Layer > 0; }
    // Closes the look of the current layer and takes the layer; false when none was left.
    bool Hit();
    void onCloned(const platform::CloneMap& map) override;
};

class BubblePlateChildManager final : public platform::Cloneable<BubblePlateChildManager> {
public:
    std::vector<platform::Ref<BubblePlateChild>> childs;
    platform::Ref<platform::Animator> animator;

    void Construct(std::shared_ptr<match3::AudioController> audio) { audio_ = std::move(audio); }
    bool HasSound() const { return audio_ != nullptr; }
    void SetSlotSound(platform::Ref<SlotContentSoundContainer> sounds) { slotSound = std::move(sounds); }

    // Wears the first listed plate at that offset from the anchor; false when there is none
    // or it has no layer left.
    bool HitAChild(int2 localCoordinate, const std::function<void()>& onBreak);
    // The listed plate at that offset, or none.
    BubblePlateChild* Find(int2 localCoordinate) const;
    bool IsAllChildsDestroyed() const;
    void onCloned(const platform::CloneMap& map) override;

    // Plates of the given offsets and layers, each layer with a look of its own, on a detached
    // object of their own: for a block whose body brings none. None for an empty list.
    struct PlateSpec {
        int2 offset;
        int32_t layers = 2;
    };
    static std::unique_ptr<platform::GameObject> MakePlatesBody(const std::vector<PlateSpec>& plates,
                                                                const std::string& kind);

    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");

private:
    platform::Ref<SlotContentSoundContainer> slotSound;
    std::shared_ptr<match3::AudioController> audio_;
};

}  // namespace ombrix::gameplay::match3
