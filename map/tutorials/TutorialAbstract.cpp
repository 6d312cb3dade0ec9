#include "map/tutorials/TutorialAbstract.h"

namespace ombrix::map::tutorials {

platform::Routine TutorialMultiSteps::ShowTutorial(std::shared_ptr<TutorialReferences> references) {
    // Callbacks run from copies: a handler detaches itself from the asset while it runs.
    if (const auto started = OnTutorialStarted) started();
    isTutorialFinished = false;
    // A copy of the list: a step that edits the asset's list cannot pull the run from under it.
    const auto steps = tutorialSteps;
    for (const auto& step : steps) {
        if (!step) continue;
        auto nested = step->ShowTutorialStep(references);
        co_yield nested;
    }
    isTutorialFinished = true;
    if (references && references->TutorialDataModel) references->TutorialDataModel->ShownTutorialsAdd(tutorialName);
    if (const auto finished = OnTutorialFinished) finished();
}

}  // namespace ombrix::map::tutorials
