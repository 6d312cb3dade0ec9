#pragma once
// The group "MapFlayer": the features whose map buttons pop in, shown one after the other as
// one step of the map's lists. The group, in order:
//   1. battle pass, piggy bank, the endless 2D, endless 1D and fifteen-level tournaments, and
//      the win streak, whose step is chosen when the map has loaded: the session's after the
//      boot scene ("Main"), the map's after a level or with no previous scene;
//   2. 100 ms of scaled game time before each of them;
//   3. 600 ms after the last one.
// So the group takes at least 1.2 s even when no feature has news. A cancel of the outer run
// before an inner step ends the group quietly; during one of the waits it surfaces as a
// cancellation error, which the outer runner takes as a cancel.
#include <memory>
#include <string>

#include "foundation/scenes/SceneLoader.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "map/sequence/SubSequenceManager.h"
#include "platform/base/Event.h"

namespace ombrix::map::sequence {

class FeaturesWithFlyerSequenceController final : public SubSequenceManager {
public:
    using Step = std::shared_ptr<FeaturesWithFlyerSequenceElement>;

    static constexpr const char* kName = "MapFlayer";
    static constexpr const char* kSessionScene = "Main";
    static constexpr int kDelayBeforeEachStepMS = 100;
    static constexpr int kWaitAfterGroupMS = 600;

    // Made before the map's own controller, so on the map's load it hears the scene first and
    // its list is whole when the controller asks it.
    FeaturesWithFlyerSequenceController(Step battlePassSequenceControllerNew, Step piggyBankSequenceControllerNew,
                                        Step tournamentEndless2DSequenceControllerNew,
                                        Step tournament15LevelUnlimitedSequenceControllerNew,
                                        Step winStreakMapSequenceControllerNew,
                                        Step winStreakSessionSequenceControllerNew, Step te1DMapSequence,
                                        ombrix::systems::SceneLoader& sceneLoader, platform::FrameTasks& tasks);
    ~FeaturesWithFlyerSequenceController() override { Dispose(); }

    std::string Name() const override { return kName; }
    // Whether any inner step has news; asked in order, up to the first that has.
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

    void OnSceneLoaded(const ombrix::systems::SceneLoadEventArgs& args);
    void Dispose() { sceneLoaded_.disconnect(); }

    const SequenceElements& sequenceElements() const { return *_sequenceElements; }

private:
    std::shared_ptr<SequenceElements> _sequenceElements = std::make_shared<SequenceElements>();
    Step winStreakMapSequenceElement;
    Step winStreakSessionSequenceElement;
    platform::Connection sceneLoaded_;
};

}  // namespace ombrix::map::sequence
