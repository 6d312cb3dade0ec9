#pragma once
// The battle pass on the map scene, built in code: its button on the map's canvas (the pass's
// colour with the bar of the step, the badge of rewards waiting, the countdown or the claim
// label, the pop-in icon), hidden until a pass runs; the frames of the pass's popups in the
// map's catalog, each a titled panel with a Close button (their contents are the pass's screens,
// built with them); and the pass's map step, which flies the keys into this button.
#include <memory>

#include "foundation/audio/AudioController.h"
#include "foundation/data/DataCarrier.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {
class FeaturesWithFlyerSequenceElement;
}

namespace ombrix::features::liveevents {

class BattlePassController;
class BattlePassDataModel;
class BattlePassMapButtonController;

struct BattlePassMapServices {
    std::shared_ptr<BattlePassController> battlePassController;
    std::shared_ptr<BattlePassDataModel> battlePassDataModel;
    std::shared_ptr<data::DataCarrier<int32_t>> gameWinBattlePassReward;
    std::shared_ptr<audio::AudioController> audioController;
    std::shared_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<platform::SignalBus> signalBus;
};

// The name the map's step list finds the pass's step under.
inline constexpr const char* BattlePassSequenceStepName = "BattlePass";

struct BattlePassMapNames {
    static constexpr const char* Button = "BattlePassMapButton";
    static constexpr const char* Bar = "BattlePassBar";
    static constexpr const char* Badge = "BattlePassBadge";
    static constexpr const char* Timer = "BattlePassTimer";
    static constexpr const char* ClaimLabel = "BattlePassClaim";
    static constexpr const char* CloseButton = "Close";
};

// The button under `parent` (its share of the parent between the anchors); its controller.
BattlePassMapButtonController& BuildBattlePassMapButton(platform::GameObject& parent,
                                                        const BattlePassMapServices& services);
// The popup frames in the catalog, and the component on `host` that gives their Close buttons the
// stack when a window opens.
void AddBattlePassPopupFrames(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                              const std::shared_ptr<ui::popups::PopupManager>& popupManager);
// The pass's map step over that button.
std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> MakeBattlePassMapStep(
    const BattlePassMapServices& services, BattlePassMapButtonController& button);

}  // namespace ombrix::features::liveevents
