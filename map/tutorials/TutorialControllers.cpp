/*
 * Chooses the tutorial due at the current level and runs it as a coroutine on the controller. The
 * base asks its subclass for the level's list through GetCurrentLevelTutorials, takes the first
 * entry of the wanted kind not yet shown, and hooks its callbacks to learn of start and finish.
 * GameTutorialController reads the list from a container by level; MetaTutorialController joins a
 * schedule of names with a container of tutorials and can fall back to missed ones. Construct has
 * to come first, as it supplies the record, references and sources used here.
 */
#include "map/tutorials/TutorialControllers.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace ombrix::map::tutorials {

namespace {

// A Plain tutorial matches only the Any filter, since it is neither hard nor soft.
bool TutorialIsOfKind(const TutorialAbstract& tutorial, TutorialKindFilter kind) {
    switch (kind) {
        case TutorialKindFilter::Hard: return tutorial.isHard();
        case TutorialKindFilter::Soft: return tutorial.isSoft();
        case TutorialKindFilter::Any: break;
    }
    return true;
}

}  // namespace

void TutorialControllerBase::Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                       std::shared_ptr<TutorialDataModel> tutorialDataModel,
                                       std::shared_ptr<TutorialReferences> tutorialReferences) {
    CoreDataModel = std::move(coreDataModel);
    _tutorialDataModel = std::move(tutorialDataModel);
    _tutorialReferences = std::move(tutorialReferences);
}

// Without a record nothing counts as shown, so tutorials stay due.
bool TutorialControllerBase::HasShownGivenTutorial(const std::string& tutorialName) const {
    return _tutorialDataModel && _tutorialDataModel->HasShownGivenTutorial(tutorialName);
}

bool TutorialControllerBase::WillShowTutorial(TutorialKindFilter kind,
                                              std::shared_ptr<TutorialAbstract>& tutorialToShow) const {
    // Cleared first, so the caller gets no tutorial on each path that returns false.
    tutorialToShow.reset();
    if (disableTutorials) return false;
    TutorialList tutorials;
    if (!GetCurrentLevelTutorials(tutorials)) return false;
    for (const auto& tutorial : tutorials) {
        // List order decides: with a shown, b soft and c hard, Any gives b and Hard gives c.
        if (!tutorial || !TutorialIsOfKind(*tutorial, kind) || HasShownGivenTutorial(tutorial->tutorialName)) continue;
        tutorialToShow = tutorial;
        return true;
    }
    return false;
}

bool TutorialControllerBase::WillShowTutorial() const {
    std::shared_ptr<TutorialAbstract> tutorial;
    return WillShowTutorial(TutorialKindFilter::Any, tutorial);
}

// Looks for a pending hard tutorial anywhere in the level's list, even behind a pending soft one
// that TryShowCurrentLevelTutorial would start first. A running hard tutorial still counts, as its
// name is recorded only at the end of its run.
bool TutorialControllerBase::IsCurrentTutorialHard() const {
    std::shared_ptr<TutorialAbstract> tutorial;
    return WillShowTutorial(TutorialKindFilter::Hard, tutorial);
}

bool TutorialControllerBase::TryShowCurrentLevelTutorial() {
    if (!WillShowTutorial(TutorialKindFilter::Any, _tutorialToShow)) return false;
    // A local copy is needed because the finish handler clears _tutorialToShow, possibly while
    // StartCoroutine below is still running.
    const auto tutorial = _tutorialToShow;
    // The handlers hold the asset weakly: the asset outlives the run, the run must not keep it.
    const std::weak_ptr<TutorialAbstract> asset = tutorial;
    // Both handlers must be in place before the routine starts, since the started callback is the
    // first thing a multi-step tutorial calls.
    tutorial->OnTutorialStarted = [this, asset] {
        if (const auto running = asset.lock()) OnCurrentTutorialStarted(running);
    };
    tutorial->OnTutorialFinished = [this, asset] {
        if (const auto running = asset.lock()) OnCurrentTutorialFinished(running);
    };
    platform::Enumerator routine = tutorial->ShowTutorial(GetTutorialReferences());
    auto started = platform::ComponentRoutines::StartCoroutine(*this, routine);
    // A tutorial that never waits has finished inside the start and let go of its routine.
    if (_tutorialToShow == tutorial) _currentLevelTutorialEnumerator = std::move(started);
    return true;
}

// The handlers capture this controller by plain pointer while the tutorial is shared and can
// outlive it, so they are detached here. After a finished run there is nothing to detach: each
// handler has already cleared itself.
void TutorialControllerBase::onDestroy() {
    if (_tutorialToShow) {
        _tutorialToShow->OnTutorialStarted = nullptr;
        _tutorialToShow->OnTutorialFinished = nullptr;
    }
    platform::RoutineBehaviour::onDestroy();
}

void TutorialControllerBase::OnCurrentTutorialStarted(const std::shared_ptr<TutorialAbstract>& tutorial) {
    platform::Log::info("Tutorial Controller | Current Tutorial Started: " + tutorial->tutorialName);
    tutorial->OnTutorialStarted = nullptr;
    OnTutorialStarted.raise();
}

void TutorialControllerBase::OnCurrentTutorialFinished(const std::shared_ptr<TutorialAbstract>& tutorial) {
    platform::Log::info("Tutorial Controller | Current Tutorial Finished: " + tutorial->tutorialName);
    tutorial->OnTutorialFinished = nullptr;
    // The run's state is cleared before the event is raised, so a listener can call
    // TryShowCurrentLevelTutorial at once without its new tutorial being wiped afterwards.
    _currentLevelTutorialEnumerator = nullptr;
    _tutorialToShow = nullptr;
    OnTutorialFinished.raise();
}

void GameTutorialController::Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                       std::shared_ptr<TutorialDataModel> tutorialDataModel,
                                       std::shared_ptr<TutorialReferences> tutorialReferences,
                                       std::shared_ptr<TutorialsContainerBase> tutorialsContainer) {
    TutorialControllerBase::Construct(std::move(coreDataModel), std::move(tutorialDataModel),
                                      std::move(tutorialReferences));
    // A container of another class becomes null here, and this controller then reports no
    // tutorials and no levels.
    gameTutorialsContainer = std::dynamic_pointer_cast<GameTutorialsContainer>(std::move(tutorialsContainer));
}

bool GameTutorialController::TryGetTutorialLevel(const TutorialAbstract* tutorial, int& level) const {
    level = -1;
    return gameTutorialsContainer && gameTutorialsContainer->TryGetTutorialLevel(tutorial, level);
}

// The result tells whether the level has an entry, not whether anything is pending; the list is
// copied, and WillShowTutorial filters out what was shown.
bool GameTutorialController::GetCurrentLevelTutorials(TutorialList& tutorials) const {
    tutorials.clear();
    if (!gameTutorialsContainer) return false;
    const TutorialList* list = nullptr;
    if (!gameTutorialsContainer->TryGetTutorials(CurrentLevel(), list)) return false;
    if (list) tutorials = *list;
    return true;
}

void MetaTutorialController::Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                       std::shared_ptr<TutorialDataModel> tutorialDataModel,
                                       std::shared_ptr<TutorialReferences> tutorialReferences,
                                       std::shared_ptr<TutorialsContainerRemoteInitializer> metaTutorialsInitializer,
                                       std::shared_ptr<TutorialsContainerBase> tutorialsContainerBase) {
    TutorialControllerBase::Construct(std::move(coreDataModel), std::move(tutorialDataModel),
                                      std::move(tutorialReferences));
    _metaTutorialsInitializer = std::move(metaTutorialsInitializer);
    _tutorialsContainerBase = std::move(tutorialsContainerBase);
}

// The raw pointer keeps nothing alive: it is valid only as long as the initializer holds that
// data, so callers use it at once and do not store it.
const TutorialsContainerRemote* MetaTutorialController::Schedule() const {
    return _metaTutorialsInitializer ? _metaTutorialsInitializer->CurrentData().get() : nullptr;
}

// Any given tutorial yields true, with level 0 when there is no schedule; GameTutorialController
// instead reports an unknown one with false.
bool MetaTutorialController::TryGetTutorialLevel(const TutorialAbstract* tutorial, int& level) const {
    level = 0;
    if (!tutorial) return false;
    if (const auto* schedule = Schedule()) level = schedule->GetTutorialLevel(*tutorial);
    return true;
}

// Example at level 5 with entries 3: a, 5: b, 7: c. If the container holds b, the answer is b
// alone. If it does not, entries 3 and 5 are walked and a is offered, provided its
// shouldOnlyBeShownOnItsLevel is false.
bool MetaTutorialController::GetCurrentLevelTutorials(TutorialList& tutorials) const {
    tutorials.clear();
    const auto* schedule = Schedule();
    if (!schedule || !_tutorialsContainerBase) return false;
    const int level = CurrentLevel();
    // The level's own entry: when it names a tutorial the container holds, that list is the
    // answer, even when every tutorial in it has been shown.
    std::vector<std::string> names;
    if (schedule->TryGetGivenLevelTutorials(level, names)) {
        for (const auto& name : names) {
            std::shared_ptr<TutorialAbstract> tutorial;
            if (_tutorialsContainerBase->TryGetTutorial(name, tutorial)) tutorials.push_back(std::move(tutorial));
        }
        if (!tutorials.empty()) return true;
    }
    // Missed tutorials of the levels up to this one, as long as the entries stay at or below it.
    for (const auto& entry : schedule->GetAllTutorials()) {
        // Stops at the first higher entry instead of skipping it, so the result depends on
        // ascending order: at level 5, entries 3, 7, 4 give only those of 3.
        if (entry.level > level) break;
        for (const auto& name : entry.tutorials) {
            std::shared_ptr<TutorialAbstract> tutorial;
            if (_tutorialsContainerBase->TryGetTutorial(name, tutorial) && !tutorial->shouldOnlyBeShownOnItsLevel)
                tutorials.push_back(std::move(tutorial));
        }
    }
    return !tutorials.empty();
}

}  // namespace ombrix::map::tutorials
