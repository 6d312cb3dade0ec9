#pragma once
// A tutorial: a named, designer-made asset the controllers start and the record remembers by
// its tutorialName. Tutorials are shared for the whole run: the flags written into one while it
// runs stay in it until the game ends, and a routine of one refers to the asset itself.
//
// Its kind is fixed when it is made, so the level flow asks a tutorial whether it is hard (it
// runs alongside play and holds the boosters back) or soft (its popups show its title and
// description, and the flow waits for it) without a look at its type.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map/tutorials/TutorialReferences.h"
#include "map/tutorials/steps/TutorialStepAbstract.h"
#include "platform/routine/Routine.h"

namespace ombrix::map::tutorials {

enum class TutorialKind { Plain, Hard, Soft };

class TutorialAbstract {
public:
    virtual ~TutorialAbstract() = default;

    TutorialKind kind() const { return kind_; }
    bool isHard() const { return kind_ == TutorialKind::Hard; }
    bool isSoft() const { return kind_ == TutorialKind::Soft; }

    std::function<void()> OnTutorialStarted;
    std::function<void()> OnTutorialFinished;
    std::string tutorialName;
    bool isTutorialFinished = false;
    // False: the meta controller still offers the tutorial on later levels when it was missed.
    bool shouldOnlyBeShownOnItsLevel = true;

    virtual platform::Routine ShowTutorial(std::shared_ptr<TutorialReferences> references) = 0;
    virtual void CloseTutorial() = 0;

protected:
    explicit TutorialAbstract(TutorialKind kind) : kind_(kind) {}

private:
    TutorialKind kind_;
};

// Runs its steps one after another, each as a nested routine, and records its name once the last
// has ended, before its finished callback runs: a handler that asks for the next tutorial then
// gets the next one. A run stopped before its end records nothing, so the tutorial is offered
// again; the steps it ran have taken effect.
class TutorialMultiSteps : public TutorialAbstract {
public:
    TutorialMultiSteps() : TutorialAbstract(TutorialKind::Plain) {}

    std::vector<std::shared_ptr<TutorialStepAbstract>> tutorialSteps;

    platform::Routine ShowTutorial(std::shared_ptr<TutorialReferences> references) override;
    void CloseTutorial() override {}

protected:
    explicit TutorialMultiSteps(TutorialKind kind) : TutorialAbstract(kind) {}
};

class TutorialMultiStepsHard final : public TutorialMultiSteps {
public:
    TutorialMultiStepsHard() : TutorialMultiSteps(TutorialKind::Hard) {}
};

class TutorialMultiStepsSoft final : public TutorialMultiSteps {
public:
    TutorialMultiStepsSoft() : TutorialMultiSteps(TutorialKind::Soft) {}

    // Localization keys the tutorial popups show while it runs.
    std::string titleKey;
    std::string descriptionKey;
};

}  // namespace ombrix::map::tutorials
