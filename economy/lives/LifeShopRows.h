#pragma once
// The map's ways to more lives: the plus button on the top bar's lives widget, which opens the
// life shop while lives are missing, and the life shop "Popup_LifeShop" itself (the lives now and
// the refill of every missing life for coins; a player short of coins is sent to the store page).
// The play button's "no lives" opens the same shop, which offers one life for a watched rewarded
// ad while none is left, and a greyed button with the time left while that refill cools down.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::economy::lives {

struct LifeShopRowNames {
    static constexpr const char* PlusButton = "LivesPlus";
    static constexpr const char* LifeIcon = "LifeIcon";
    static constexpr const char* LifeCount = "LifeCount";
    static constexpr const char* RefillButton = "RefillLife";
    static constexpr const char* CloseButton = "Close";
    // A watched ad for one life, while no life is left.
    static constexpr const char* VideoLifeButton = "VideoLife";
    // In its place while the rewarded refill cools down; its caption is the time left.
    static constexpr const char* GreyVideoLifeButton = "VideoLifeCooldown";
    static constexpr const char* GreyVideoLifeCaption = "Caption";
};

// After the top bar's counters and the map's slider are built; `livesSlot` is the top bar's lives
// widget (none: no plus button). The shop shows `banner` (an offer placed under its panel) when
// one is given.
void LifeShopRows(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer& sceneContainer,
                  platform::GameObject* livesSlot, std::shared_ptr<const platform::GameObject> banner = nullptr);

}  // namespace ombrix::economy::lives
