#include "map/tutorials/TutorialAbstract.h"

namespace ombrix::map::tutorials {

platform::Routine TutorialMultiSteps::ShowTutorial(std::shared_ptr<TutorialReferences> references) {
    if (OnTutorialStarted) OnTutorialStarted();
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
    if (OnTutorialFinished) OnTutorialFinished();
}

}  // namespace ombrix::map::tutorials
