/*
 * Runs a list of win screen steps one after another as nested coroutines. The controller yields
 * each step's routine and goes on to the next when that one has finished, so a step sets the pace
 * by how long its own routine lasts. Most steps switch objects on or off and then yield the shared
 * delay wait, while some end at once.
 */
#include "gameplay/integration/screens/WinScreenSteps.h"

#include "foundation/common/WaitFor.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::gameplay::integration {

namespace {

// An unassigned object is passed over, so the calling step carries on and still keeps its delay if
// it has one.
void ShowStepObject(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

platform::Routine BasicTickBase::Wait() const {
    const auto wait = utilities::common::WaitFor::Seconds(delay);
    co_yield wait;
}

BasicTickControllerBase::BasicTickControllerBase(const BasicTickControllerBase& other)
    : Cloneable<BasicTickControllerBase, platform::RoutineBehaviour>(other), tickList(other.tickList) {}

// Without this the clone's list would go on naming the source's steps and run those.
void BasicTickControllerBase::onCloned(const platform::CloneMap& map) {
    for (auto& tick : tickList) tick = map.map(tick);
}

void BasicTickControllerBase::StartTickSequence() { StartCoroutine(StartTickSequenceCor().share()); }

// The index lives in the coroutine, so each new run begins at the first step. Empty slots are
// skipped without a pause.
platform::Routine BasicTickControllerBase::StartTickSequenceCor() {
    for (size_t i = 0; i < tickList.size(); ++i) {
        // A copy of the reference is held across the yield, so a change to tickList meanwhile does
        // not leave it dangling.
        const platform::Ref<BasicTickBase> step = tickList[i];
        if (!step) continue;
        _currentTick = step.get();
        auto routine = step->Tick().share();
        co_yield routine;
    }
    _currentTick = nullptr;
}

BasicTickOpenObject::BasicTickOpenObject(const BasicTickOpenObject& other)
    : Cloneable<BasicTickOpenObject, BasicTickBase>(other), enable(other.enable), Object(other.Object) {}

void BasicTickOpenObject::onCloned(const platform::CloneMap& map) { Object = map.map(Object); }

// Ends without waiting, so delay has no effect here and the next step follows directly. With
// enable false the step hides the object.
platform::Routine BasicTickOpenObject::Tick() {
    ShowStepObject(Object, enable);
    co_return;
}

BasicTickOpenObjectWithScale::BasicTickOpenObjectWithScale(const BasicTickOpenObjectWithScale& other)
    : Cloneable<BasicTickOpenObjectWithScale, BasicTickBase>(other), object(other.object) {}

void BasicTickOpenObjectWithScale::onCloned(const platform::CloneMap& map) { object = map.map(object); }

platform::Routine BasicTickOpenObjectWithScale::Tick() {
    // A missing object ends the step before the wait, so its delay is skipped too.
    if (!object) co_return;
    object->setActive(true);
    auto wait = Wait().share();
    co_yield wait;
}

BasicTickOpenTitleAndPlayAnimation::BasicTickOpenTitleAndPlayAnimation(const BasicTickOpenTitleAndPlayAnimation& other)
    : Cloneable<BasicTickOpenTitleAndPlayAnimation, BasicTickBase>(other), animator(other.animator) {}

void BasicTickOpenTitleAndPlayAnimation::onCloned(const platform::CloneMap& map) { animator = map.map(animator); }

// The config is copied along with the references, so a clone can run without a Construct of its
// own.
BasicTickOpenCoinAndRewarded::BasicTickOpenCoinAndRewarded(const BasicTickOpenCoinAndRewarded& other)
    : Cloneable<BasicTickOpenCoinAndRewarded, BasicTickBase>(other),
      standartRewarded(other.standartRewarded),
      coinParent(other.coinParent),
      barRewarded(other.barRewarded),
      _rewardedAds(other._rewardedAds) {}

void BasicTickOpenCoinAndRewarded::onCloned(const platform::CloneMap& map) {
    standartRewarded = map.map(standartRewarded);
    coinParent = map.map(coinParent);
    barRewarded = map.map(barRewarded);
}

platform::Routine BasicTickOpenCoinAndRewarded::Tick() {
    // Read on each run, unlike the flag in GameWinRewardedManager, which is fixed at construction.
    // Without a config the type is 0 and takes the last branch: coins shown, both offers hidden.
    const int32_t type = _rewardedAds ? _rewardedAds->GameWinRewardedType() : 0;
    if (type == 1) {
        ShowStepObject(standartRewarded, true);
        ShowStepObject(coinParent, true);
    } else if (type == 2) {
        // Only the bar is switched on; the coins and the other offer stay in whatever state they
        // had.
        ShowStepObject(barRewarded, true);
    } else {
        ShowStepObject(coinParent, true);
        ShowStepObject(standartRewarded, false);
        ShowStepObject(barRewarded, false);
    }
    auto wait = Wait().share();
    co_yield wait;
}

BasicTickCheckAndOpenLevelReach::BasicTickCheckAndOpenLevelReach(const BasicTickCheckAndOpenLevelReach& other)
    : Cloneable<BasicTickCheckAndOpenLevelReach, BasicTickBase>(other),
      levelReachBarObject(other.levelReachBarObject),
      _levelReachController(other._levelReachController) {}

void BasicTickCheckAndOpenLevelReach::onCloned(const platform::CloneMap& map) {
    levelReachBarObject = map.map(levelReachBarObject);
}

platform::Routine BasicTickCheckAndOpenLevelReach::Tick() {
    // When the system is unavailable the bar is left as it is and no delay passes, so the list
    // moves straight on.
    if (!_levelReachController || !_levelReachController->IsSystemAvailable()) co_return;
    ShowStepObject(levelReachBarObject, true);
    auto wait = Wait().share();
    co_yield wait;
}

// The co_return is what makes this a coroutine; without it the body would have to build and return
// a Routine itself.
platform::Routine BasicTickOpenTapToContuneText::Tick() { co_return; }

}  // namespace ombrix::gameplay::integration
