/*
 * Builds a list of five feature steps, completes it with a win streak step when a scene load is
 * reported, and runs it as one step of an outer list. The object must therefore exist before the
 * map's load event, or the win streak step is missing from the run.
 */
#include "map/sequence/FeaturesWithFlyerSequenceController.h"

#include <utility>

namespace ombrix::map::sequence {

FeaturesWithFlyerSequenceController::FeaturesWithFlyerSequenceController(
    Step battlePassSequenceControllerNew, Step piggyBankSequenceControllerNew,
    Step tournamentEndless2DSequenceControllerNew, Step tournament15LevelUnlimitedSequenceControllerNew,
    Step winStreakMapSequenceControllerNew, Step winStreakSessionSequenceControllerNew, Step te1DMapSequence,
    ombrix::systems::SceneLoader& sceneLoader, platform::FrameTasks& tasks)
    : SubSequenceManager(tasks),
      winStreakMapSequenceElement(std::move(winStreakMapSequenceControllerNew)),
      winStreakSessionSequenceElement(std::move(winStreakSessionSequenceControllerNew)) {
    *_sequenceElements = {std::move(battlePassSequenceControllerNew), std::move(piggyBankSequenceControllerNew),
                          std::move(tournamentEndless2DSequenceControllerNew), std::move(te1DMapSequence),
                          std::move(tournament15LevelUnlimitedSequenceControllerNew)};
    // The handler captures this, so the connection must not outlive the object; the destructor
    // cuts it through Dispose.
    sceneLoaded_ = sceneLoader.OnSceneLoaded.connect(
        [this](const ombrix::systems::SceneLoadEventArgs& args) { OnSceneLoaded(args); });
}

// Appends behind the five fixed steps, which makes the win streak the sixth and last.
void FeaturesWithFlyerSequenceController::OnSceneLoaded(const ombrix::systems::SceneLoadEventArgs& args) {
    _sequenceElements->push_back(args.OldScene == kSessionScene ? winStreakSessionSequenceElement
                                                                : winStreakMapSequenceElement);
}

bool FeaturesWithFlyerSequenceController::HasAction() {
    // An empty entry counts as having no news.
    for (const auto& element : *_sequenceElements)
        if (element && element->HasAction()) return true;
    return false;
}

platform::Task<> FeaturesWithFlyerSequenceController::StartTaskAsync(platform::CancellationToken cToken) {
    co_await StartSequence(_sequenceElements, cToken, kDelayBeforeEachStepMS);
    // Starts once the inner run has returned: six steps give 6 x 100 + 600 = 1200 ms of waiting.
    co_await tasks_.delayMilliseconds(kWaitAfterGroupMS, platform::DelayType::DeltaTime, cToken);
}

}  // namespace ombrix::map::sequence
