/*
 * Turns clicks into requests to the level-play opener and drives a tutorial arrow through bus
 * signals and one delayed routine. The dependencies must be set before the button is enabled,
 * since the subscriptions are made there and dropped again on disable. Showing the arrow goes
 * through the routine, which judges level and room again after its wait; hiding it is immediate.
 */
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"

#include "foundation/common/WaitFor.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/ports/IConceptRooms.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::systems::levels {

namespace {
// Compared in two ways: enabling the button needs exactly this level, while the check after the
// wait accepts it or a lower one. On level 1 in room 1, enabling starts nothing, but the end of
// the decoration tutorial does lead to the arrow.
constexpr int ArrowLevel = 2;
constexpr int ArrowRoom = 1;
}  // namespace

// The members are copied by hand so that the three subscription handles stay empty in the copy; a
// new injected member has to be added here too. The arrow reference still names the source's arrow
// until onCloned maps it.
OpenLevelPlayPopupButtonListener::OpenLevelPlayPopupButtonListener(const OpenLevelPlayPopupButtonListener& other)
    : platform::Cloneable<OpenLevelPlayPopupButtonListener, ui::AbstractButtonListener>(other),
      tutorialArrowObject(other.tutorialArrowObject),
      _coreDataModel(other._coreDataModel),
      _conceptDataModel(other._conceptDataModel),
      _signalBus(other._signalBus),
      _levelPlayOpener(other._levelPlayOpener) {}

void OpenLevelPlayPopupButtonListener::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                                                 std::shared_ptr<bundles::IConceptRooms> conceptDataModel,
                                                 std::shared_ptr<platform::SignalBus> signalBus,
                                                 std::shared_ptr<ILevelPlayOpener> levelPlayOpener) {
    _coreDataModel = std::move(coreDataModel);
    _conceptDataModel = std::move(conceptDataModel);
    _signalBus = std::move(signalBus);
    _levelPlayOpener = std::move(levelPlayOpener);
}

void OpenLevelPlayPopupButtonListener::OnClickListener() {
    if (_levelPlayOpener) _levelPlayOpener->TryOpenLevelPlay();
}

// The handlers capture a bare `this`, so their handles are kept for onDisable to end. Without a
// bus only the direct check below runs.
void OpenLevelPlayPopupButtonListener::onEnable() {
    if (_signalBus) {
        using Concepts = signals::IConceptEvents;
        inspectStarted_ = _signalBus->Subscribe<Concepts::DecorationInspectStarted>([this] { HideArrow(); });
        arrowClosed_ =
            _signalBus->Subscribe<signals::ILevelPlayOpenerEvents::OnCloseTutorialArrow>([this] { HideArrow(); });
        tutorialFinished_ =
            _signalBus->Subscribe<Concepts::DecorationTutorialFinished>([this] { StartArrowRoutine(); });
    }
    if (_coreDataModel && _conceptDataModel && _coreDataModel->currentLevel() == ArrowLevel &&
        _conceptDataModel->CurrentConcept() == ArrowRoom)
        StartArrowRoutine();
}

void OpenLevelPlayPopupButtonListener::onCloned(const platform::CloneMap& map) {
    tutorialArrowObject = map.map(tutorialArrowObject);
}

void OpenLevelPlayPopupButtonListener::onDisable() {
    inspectStarted_.unsubscribe();
    arrowClosed_.unsubscribe();
    tutorialFinished_.unsubscribe();
}

void OpenLevelPlayPopupButtonListener::HideArrow() {
    if (auto* arrow = tutorialArrowObject.get()) arrow->setActive(false);
}

void OpenLevelPlayPopupButtonListener::StartArrowRoutine() {
    platform::ComponentRoutines::StartCoroutine(*this, ArrowRoutine());
}

// The arrow and both models are looked at only after the wait, because the state may have changed
// during it.
platform::Routine OpenLevelPlayPopupButtonListener::ArrowRoutine() {
    auto wait = utilities::common::WaitFor::Seconds(ArrowDelaySeconds);
    co_yield wait;
    auto* arrow = tutorialArrowObject.get();
    if (!arrow || !_coreDataModel || !_conceptDataModel) co_return;
    const bool stillThere =
        _coreDataModel->currentLevel() <= ArrowLevel && _conceptDataModel->CurrentConcept() == ArrowRoom;
    // This can also hide the arrow: on level 3 the test 3 <= 2 fails and the arrow is set
    // inactive.
    arrow->setActive(stillThere);
}

}  // namespace ombrix::systems::levels
