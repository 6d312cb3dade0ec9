#pragma once
// The body part of the drill collector (and the curtain's, which builds on it): the transform
// turned to the way the drill faces, the image of the goal item it collects, and where its
// counter sits after a turn. The item images are designer data, by item id.
#include <cstdint>
#include <map>
#include <string>

#include "core/geometry/Side.h"
#include "platform/render/Renderers.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class CollectorBodyHolder : public platform::Cloneable<CollectorBodyHolder> {
public:
    using DrillItemImage = std::map<int32_t, platform::Sprite>;

    platform::Ref<platform::Transform> bodyObject;
    platform::Ref<platform::SpriteRenderer> objectSprite;
    platform::Ref<platform::Transform> collectItems;
    platform::Ref<platform::Transform> collectItemsPositionHolder;
    DrillItemImage collectorItemImages;

    // Shows the item's image; an id without one leaves the image as it is.
    void SetCollectorImage(int32_t itemId);
    // Turns the body about the view axis to face `side`, then moves the counter to its holder.
    void RotateObject(Side side);
    // Degrees about the view axis for a facing: right -90, left 90, down 180, up 0.
    static int32_t GetRotationValue(Side side);

    void onCloned(const platform::CloneMap& map) override {
        bodyObject = map.map(bodyObject);
        objectSprite = map.map(objectSprite);
        collectItems = map.map(collectItems);
        collectItemsPositionHolder = map.map(collectItemsPositionHolder);
    }
};

// The drill's sounds, played from the board's bank "GamePlaySounds".
class E_Collector_21ItemSoundContainer : public platform::Cloneable<E_Collector_21ItemSoundContainer> {
public:
    // The drill starts its flight.
    std::string itemLaunchSound;
    // An item was counted.
    std::string itemCollectSound;
};

}  // namespace ombrix::gameplay::match3
