#pragma once
// The chest flight: a chest screen opens over the map with its dimming, a chest falls in, "Tap to
// Open" (in the player's language) scales in, a tap opens the chest, its items come out together
// onto the screen's grid places, the chest closes and leaves, the dimming fades, and the items
// fly into their counters at an interval (the first one interval after the fade) or each
// awaited; the screen closes when the last item has gone.
//
// The chest's clips drive the steps through their events: the entry clip calls
// TriggerChestFallAction when the chest lands, the clip that "TapToOpen" plays calls
// TriggerChestOpenAction when it is open (and PlayOpenSound), the clip that "CloseChest" plays
// calls TriggerChestLeaveAction when it has left. A clip without its event leaves the flight
// waiting at that step.
//
// The animator here has no states: a trigger plays its clip at once, so a second "TapToOpen"
// would replay the opening. Only a flight's first tap sets it; later taps do nothing.
//
// A kill ends the flight: its routine stops, its items are killed, the chest and the screen go,
// the shares not yet landed are credited, the count is let go and no end action runs.
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutScreenController.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"

namespace ombrix::economy::flights {

class ChestAnimationEventTriggering final : public platform::Cloneable<ChestAnimationEventTriggering>,
                                            public platform::AnimationEventReceiver {
public:
    static constexpr const char* kOpenTrigger = "TapToOpen";
    static constexpr const char* kCloseTrigger = "CloseChest";
    static constexpr const char* kOpenSound = "chestOpenSound";

    void Construct(std::shared_ptr<audio::AudioController> audioController) {
        _audioController = std::move(audioController);
    }

    void TriggerChestOpenAction() { OnChestOpen.event.raise(); }
    void TriggerChestLeaveAction() { OnChestLeave.event.raise(); }
    void TriggerChestFallAction();
    void TriggerChestOpenAnimation();
    void TriggerChestCloseAnimation();
    void PlayOpenSound();
    void PlayIdleSound() {}
    void PlayCloseSound() {}

    bool ReceiveAnimationEvent(const platform::AnimationEvent& event) override;

    InOutEvent OnChestOpen;
    InOutEvent OnChestLeave;
    std::function<void()> OnChestFall;
    platform::Ref<platform::Animator> chestAnimator;

protected:
    void onEnable() override;

private:
    std::shared_ptr<audio::AudioController> _audioController;
};

class ChestScreenReferenceHolder final : public platform::Cloneable<ChestScreenReferenceHolder> {
public:
    std::vector<platform::Ref<platform::GameObject>> gridInoutPlaces;
    platform::Ref<InOutBackgroundController> _inOutBackgroundController;
    platform::Ref<platform::Transform> chestParent;

    void onCloned(const platform::CloneMap& map) override;
};

class ChestInOutController : public InOutScreenController {
public:
    static constexpr const char* kTapToOpenKey = "Tap to Open";

    void StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<InOutControllerReferences> references, const std::string& source = {},
                            int layerOrder = kDefaultLayerOrder) override;
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;

    const platform::GameObject* chestClaimScreen = nullptr;
    const platform::GameObject* chestObjectPrefab = nullptr;
    platform::Ref<platform::GameObject> _chestClone;
    platform::Ref<ChestScreenReferenceHolder> _chestScreenReferenceHolder;
    std::vector<FlightKind> _rewards;
    bool willWait = false;
    float inoutAnimationInterval = 0.5f;
    float exitChestAnimationDuration = 1.0f;
    // Raised when the chest has landed.
    platform::Event<> GiftInOutStart;

protected:
    // One chest flight's wiring.
    struct ChestRun {
        std::shared_ptr<FlightState> flight;
        EndAction onEnded;
        platform::Ref<ChestScreenReferenceHolder> screen;
        platform::Ref<ChestAnimationEventTriggering> chest;
        std::string tapText;
        bool tapped = false;
        bool opened = false;
        bool left = false;
        platform::Connection openConnection;
        platform::Connection leaveConnection;
        std::vector<platform::Ref<ConsumableItemInOut>> items;
    };

    // How the chest comes in once it is shown and wired: here its entry clip drops it onto the
    // screen's chest parent and calls the landing (FallStep) at its end; a flight whose chest
    // comes another way moves it itself and then calls FallStep.
    virtual void ArriveChest(const std::shared_ptr<ChestRun>& run) {}
    // The chest has landed: "Tap to Open" shows and the background's tap opens it.
    void FallStep(const std::shared_ptr<ChestRun>& run);

private:
    bool StartChestSequence(const data::ConsumableData& chestRewards, const std::shared_ptr<ChestRun>& run);
    void TapStep(const std::shared_ptr<ChestRun>& run);
    void OpenStep(const std::shared_ptr<ChestRun>& run);
    void CloseStep(const std::shared_ptr<ChestRun>& run);
    void LeaveStep(const std::shared_ptr<ChestRun>& run);
    void StartOnRunner(platform::Routine routine);
    static platform::Routine ExitFromChestAnimation(std::shared_ptr<ChestInOutController> self,
                                                    std::shared_ptr<ChestRun> run, platform::Vector3 startPosition);
    static platform::Routine CompleteChestInoutCor(std::shared_ptr<ChestInOutController> self,
                                                   std::shared_ptr<ChestRun> run);

    std::shared_ptr<ChestRun> run_;
};

}  // namespace ombrix::economy::flights
