#pragma once
// The piggy bank on the map scene, built in code: its button on the map's canvas below the battle
// pass's (the piggy's pink with the bar of the step, the "!" badge, the claim badge, the countdown
// or the finished state, the coin that pops in), hidden until the bank runs; the popup and its
// info screen in the map's catalog; and the bank's map step, which flies the coins into the
// button.
#include <memory>

#include "features/live_events/piggy_bank/PiggyBankPopup.h"
#include "foundation/data/DataCarrier.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::sequence {
class FeaturesWithFlyerSequenceElement;
}

namespace ombrix::features::liveevents {

class PiggyBankMapButtonController;

struct PiggyBankMapServices {
    PiggyBankPopupServices popup;
    std::shared_ptr<data::DataCarrier<int32_t>> gameWinPiggyBankReward;
    std::shared_ptr<platform::SignalBus> signalBus;
};

struct PiggyBankMapNames {
    static constexpr const char* Button = "PiggyBankMapButton";
    static constexpr const char* Bar = "PiggyBankBar";
    static constexpr const char* Badge = "PiggyBankBadge";
    static constexpr const char* Claim = "PiggyBankClaim";
    static constexpr const char* Finished = "PiggyBankFinished";
    static constexpr const char* Timer = "PiggyBankTimer";
};

PiggyBankMapButtonController& BuildPiggyBankMapButton(platform::GameObject& parent,
                                                      const PiggyBankMapServices& services);
std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> MakePiggyBankMapStep(
    const PiggyBankMapServices& services, PiggyBankMapButtonController& button);

}  // namespace ombrix::features::liveevents
