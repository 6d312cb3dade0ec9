#pragma once
// The tutorial controllers: one per scene that shows tutorials, on a scene object that runs the
// tutorial's routine, so a tutorial stops when its scene goes. The game controller (match-3
// scene) takes the player's level's tutorials from the game container; the meta controller (map)
// takes them from the schedule, resolved through the meta container, and falls back to earlier
// levels' tutorials the player missed.
//
// A tutorial is pending when it is in the level's list and its name is not in the shown-tutorial
// record. Callers ask whether one is pending (of any kind, hard or soft), start the first pending
// one with TryShowCurrentLevelTutorial, and wait for OnTutorialFinished, which comes after the
// tutorial has been recorded. Starting does not look at the kind that was asked for: a caller
// told a soft tutorial is pending starts a hard one when that comes first in the list. A tutorial
// whose steps never wait starts, is recorded and finishes inside TryShowCurrentLevelTutorial.
// The controller does not guard against a second start while one runs: callers start once.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "map/tutorials/TutorialAbstract.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/TutorialReferences.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "map/tutorials/containers/TutorialsContainers.h"
#include "match3/pieces/ports/TutorialControllerAbstract.h"
#include "platform/base/Event.h"
#include "platform/routine/IEnumerator.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::map::tutorials {

class IGetCurrentTutorial {
public:
    virtual ~IGetCurrentTutorial() = default;
    // The running tutorial, or none.
    virtual std::shared_ptr<TutorialAbstract> GetCurrentTutorial() const = 0;
};

// Which tutorials a question counts: any, or only those of one kind (set when each was made).
enum class TutorialKindFilter { Any, Hard, Soft };

class TutorialControllerBase : public platform::RoutineBehaviour,
                               public IGetCurrentTutorial,
                               public gameplay::match3::TutorialControllerAbstract {
public:
    using TutorialList = std::vector<std::shared_ptr<TutorialAbstract>>;

    TutorialControllerBase() = default;
    // A copy keeps the scene's setting only: the run's tutorial and listeners are the original's.
    TutorialControllerBase(const TutorialControllerBase& other)
        : platform::RoutineBehaviour(other),
          IGetCurrentTutorial(),
          gameplay::match3::TutorialControllerAbstract(),
          disableTutorials(other.disableTutorials) {}

    // Scene setting: no tutorial is ever pending.
    bool disableTutorials = false;

    void Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<TutorialDataModel> tutorialDataModel,
                   std::shared_ptr<TutorialReferences> tutorialReferences);

    platform::Event<> OnTutorialStarted;
    platform::Event<> OnTutorialFinished;

    // The first pending tutorial of the level of the kind; false and none when there is none.
    bool WillShowTutorial(TutorialKindFilter kind, std::shared_ptr<TutorialAbstract>& tutorialToShow) const;
    template <class Kind>
    bool WillShowTutorial(std::shared_ptr<TutorialAbstract>& tutorialToShow) const {
        return WillShowTutorial(FilterOf<Kind>(), tutorialToShow);
    }
    // Starts the first pending tutorial of any kind; false when there is none.
    bool TryShowCurrentLevelTutorial();
    // A hard tutorial is pending for the level, even when another one comes first.
    bool IsCurrentTutorialHard() const override;
    // A tutorial of any kind is pending (the board's question).
    bool WillShowTutorial() const override;
    bool HasShownGivenTutorial(const std::string& tutorialName) const;
    std::shared_ptr<TutorialAbstract> GetCurrentTutorial() const override { return _tutorialToShow; }
    // The level the tutorial is configured at.
    virtual bool TryGetTutorialLevel(const TutorialAbstract* tutorial, int& level) const = 0;
    // The level's candidates, in order.
    virtual bool GetCurrentLevelTutorials(TutorialList& tutorials) const = 0;
    virtual std::shared_ptr<TutorialReferences> GetTutorialReferences() const { return _tutorialReferences; }
    // True suppresses tutorials, false lets them show.
    void DisableTutorials(bool disable) { disableTutorials = disable; }

protected:
    // A tutorial asset outlives the scene: its callbacks must not reach a controller that is gone.
    void onDestroy() override;

    int CurrentLevel() const { return CoreDataModel ? CoreDataModel->currentLevel() : 0; }

    std::shared_ptr<const data::CoreDataModel> CoreDataModel;
    std::shared_ptr<TutorialDataModel> _tutorialDataModel;
    std::shared_ptr<TutorialReferences> _tutorialReferences;

private:
    template <class Kind>
    static constexpr TutorialKindFilter FilterOf() {
        if constexpr (std::is_same_v<Kind, TutorialMultiStepsHard>) return TutorialKindFilter::Hard;
        if constexpr (std::is_same_v<Kind, TutorialMultiStepsSoft>) return TutorialKindFilter::Soft;
        return TutorialKindFilter::Any;
    }
    void OnCurrentTutorialStarted(const std::shared_ptr<TutorialAbstract>& tutorial);
    void OnCurrentTutorialFinished(const std::shared_ptr<TutorialAbstract>& tutorial);

    std::shared_ptr<TutorialAbstract> _tutorialToShow;
    std::shared_ptr<platform::Coroutine> _currentLevelTutorialEnumerator;
};

class GameTutorialController final : public platform::Cloneable<GameTutorialController, TutorialControllerBase> {
public:
    // The container bound under "Game"; one of another kind counts as none.
    void Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<TutorialDataModel> tutorialDataModel,
                   std::shared_ptr<TutorialReferences> tutorialReferences,
                   std::shared_ptr<TutorialsContainerBase> tutorialsContainer);

    bool TryGetTutorialLevel(const TutorialAbstract* tutorial, int& level) const override;
    bool GetCurrentLevelTutorials(TutorialList& tutorials) const override;

    std::shared_ptr<GameTutorialsContainer> gameTutorialsContainer;
};

class MetaTutorialController final : public platform::Cloneable<MetaTutorialController, TutorialControllerBase> {
public:
    void Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<TutorialDataModel> tutorialDataModel,
                   std::shared_ptr<TutorialReferences> tutorialReferences,
                   std::shared_ptr<TutorialsContainerRemoteInitializer> metaTutorialsInitializer,
                   std::shared_ptr<TutorialsContainerBase> tutorialsContainerBase);

    // The schedule's level of the tutorial, 0 for an unscheduled one: true for any tutorial.
    bool TryGetTutorialLevel(const TutorialAbstract* tutorial, int& level) const override;
    bool GetCurrentLevelTutorials(TutorialList& tutorials) const override;

private:
    const TutorialsContainerRemote* Schedule() const;

    std::shared_ptr<TutorialsContainerRemoteInitializer> _metaTutorialsInitializer;
    std::shared_ptr<TutorialsContainerBase> _tutorialsContainerBase;
};

}  // namespace ombrix::map::tutorials
