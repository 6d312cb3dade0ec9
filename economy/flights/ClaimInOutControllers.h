#pragma once
// The claim screens: a grant is shown on a screen over the map before it flies. The claim
// screen dims the map (unless told not to), pops in one item per kind on its grid places with
// their "+N" texts, fades the dimming out, then flies the items into their counters at an
// interval or each awaited, and closes when the last item has gone. The tap-to-claim screen
// always dims, and its items wait for a tap on its claim button before they fly one after
// another.
//
// Kills. A claim screen killed while its items fly ends its walk at the next item ("Probably
// inout sequence killed!", no end action); one killed while the walk waits for its last item
// still runs the end action and reports the screen gone. A kill before the items fly (while
// they pop in or the dimming fades) ends the walk with the same first line. A tap-to-claim
// walk killed at any step ends there, with no end action. Every kill credits the shares not
// yet landed and lets go of the running count, once.
#include <memory>
#include <vector>

#include "economy/flights/InOutScreenController.h"

namespace ombrix::economy::flights {

class MultipleInOutScreenReferenceHolder final : public platform::Cloneable<MultipleInOutScreenReferenceHolder> {
public:
    std::vector<platform::Ref<platform::GameObject>> gridInoutPlaces;
    platform::Ref<InOutBackgroundController> _inOutBackgroundController;

    void onCloned(const platform::CloneMap& map) override;
};

class TapToClaimInOutScreenReferenceHolder final : public platform::Cloneable<TapToClaimInOutScreenReferenceHolder> {
public:
    std::vector<platform::Ref<platform::GameObject>> gridInoutPlaces;
    platform::Ref<InOutBackgroundController> inOutBackgroundController;
    platform::Ref<platform::Button> tapToClaimButton;
    platform::Ref<platform::GameObject> tapToClaimText;

    void onCloned(const platform::CloneMap& map) override;
};

class MultipleInOutController final : public InOutScreenController {
public:
    static constexpr const char* kKilledLine = "Probably inout sequence killed!";
    static constexpr const char* kScreenGoneLine =
        "Probably inout sequence killed! MultipleInOutScreenReferenceHolder is null";

    void StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<InOutControllerReferences> references, const std::string& source = {},
                            int layerOrder = kDefaultLayerOrder) override;
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;
    // The kill on the runner kept at the last start.
    void KillSequence() { KillSequence(_coroutineRunner.get()); }

    const platform::GameObject* multipleClaimScreenPrefab = nullptr;
    float waitAfterOpeningBackground = 0.5f;
    platform::Ref<MultipleInOutScreenReferenceHolder> _multipleInOutScreenReferenceHolder;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> _coroutineRunner;
    bool willWait = false;
    float inoutAnimationInterval = 0.5f;
    float spawnAnimationDuration = 0.4f;
    bool UseBackground = true;

private:
    static platform::Routine StartMultipleInOutSequence(std::shared_ptr<MultipleInOutController> self,
                                                        std::shared_ptr<data::ConsumableData> data, EndAction onEnded,
                                                        std::shared_ptr<FlightState> flight);
};

class TapToClaimInOutController final : public InOutScreenController {
public:
    static constexpr float kSpawnSeconds = 0.4f;

    void StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<InOutControllerReferences> references, const std::string& source = {},
                            int layerOrder = kDefaultLayerOrder) override;
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;
    // Only the first tap of a flight counts.
    void OnTapToClaimButtonPressed();

    const platform::GameObject* tapToClaimScreenPrefab = nullptr;
    float waitAfterOpeningBackground = 0.5f;
    platform::Ref<TapToClaimInOutScreenReferenceHolder> _tapToClaimInOutScreenReferenceHolder;
    std::shared_ptr<data::ConsumableData> _data;
    bool _tappedToClaim = false;

private:
    static platform::Routine StartMultipleInOutSequence(std::shared_ptr<TapToClaimInOutController> self,
                                                        std::shared_ptr<data::ConsumableData> data, EndAction onEnded,
                                                        std::shared_ptr<FlightState> flight);
};

}  // namespace ombrix::economy::flights
