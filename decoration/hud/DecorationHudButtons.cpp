/*
 * Switches parts of the map's HUD on and off as concept signals arrive. The handlers are tied to
 * the bus in Construct, or in start for the top bar, and they set object activity, canvas-group
 * alpha or an image's raycast flag. The decoration button also asks the loader for its room to
 * decide on the glow, and waits for ConceptStarted when there is none. The classes share no state
 * and keep in step through the signals alone. Handlers capture `this`, so each component has to
 * clear its subscriptions before it goes away.
 */
#include "decoration/hud/DecorationHudButtons.h"

#include <algorithm>

#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/placement/StarBalance.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "ui/tweens/TweenSequence.h"

namespace ombrix::decoration {

namespace {

// A reference the scene left unset is skipped, so the rest of the calling handler still runs.
void ShowHudPart(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Endless: the glow pulses until readiness is worked out again.
constexpr int kGlowLoopForever = -1;

}  // namespace

void DecorationMetaButtonController::Construct(platform::SignalBus* signalBus, const IRoomOnScreen* conceptLoader,
                                               std::shared_ptr<data::PlayerData> playerData) {
    _signalBus = signalBus;
    _conceptLoader = conceptLoader;
    _playerData = std::move(playerData);
    // Dropping earlier subscriptions first keeps a second Construct from running each handler
    // twice.
    _subscriptions.Clear();
    if (!signalBus) return;
    using Concept = signals::IConceptEvents;
    _subscriptions.Add<Concept::DecorationInspectStarted>(*signalBus, [this] { ChangeButtonIconToDecor(); });
    _subscriptions.Add<Concept::DecorationInspectCompleted>(*signalBus, [this] { ChangeButtonIconToDefault(); });
    _subscriptions.Add<Concept::DecorationTutorialFinished>(*signalBus, [this] { ChangeButtonIconToDefault(); });
}

// Both sets hold handlers that capture `this`; the pending one may still be waiting if no room has
// started.
void DecorationMetaButtonController::onDestroy() {
    _subscriptions.Clear();
    _pendingConceptStarted.Clear();
}

void DecorationMetaButtonController::SetDefaultIconUI() {
    if (_conceptLoader && _conceptLoader->GetConceptController()) {
        SetUp();
        return;
    }
    // The Empty() test keeps a single waiting handler however often this is called before a room
    // exists, for example from start and again from DecorationInspectCompleted.
    if (_signalBus && _pendingConceptStarted.Empty())
        _pendingConceptStarted.Add<signals::IConceptEvents::ConceptStarted>(*_signalBus, [this] { SetUp(); });
}

// One affordable open item is enough, and a price equal to the balance counts: with 3 stars held,
// unplaced items costing 5 and 3 give true, items costing 5 and 4 give false.
bool DecorationMetaButtonController::IsReady() const {
    const auto* room = _conceptLoader ? _conceptLoader->GetConceptController() : nullptr;
    if (!room) return false;
    const int64_t stars = StarsHeld(_playerData.get());
    for (const auto& [index, item] : room->QuestObjects())
        if (item && !item->IsQuestCompleted() && item->GetQuest().RequiredStar <= stars) return true;
    return false;
}

void DecorationMetaButtonController::ShowGlow(bool shown) {
    if (_particle) _particle->gameObject().setActive(shown);
    ShowHudPart(_readyGroup, shown);
}

void DecorationMetaButtonController::SetUp() {
    if (IsReady()) {
        // ShowGlow comes before Play so that the particle's object is already active when it is
        // told to play.
        ShowGlow(true);
        if (_particle) _particle->Play();
        if (_tweenSequence) _tweenSequence->StartSequenceAsLoop(0, kGlowLoopForever);
    } else {
        ShowGlow(false);
        if (_tweenSequence) _tweenSequence->PauseAllSequences();
    }
    // Ends the one-time wait; otherwise each later ConceptStarted would call SetUp again. It
    // stands last because SetUp may be running from the very handler removed here.
    _pendingConceptStarted.Clear();
}

void DecorationMetaButtonController::ChangeButtonIconToDecor() {
    ShowHudPart(_homeObject, true);
    ShowHudPart(_brushObject, false);
    ShowGlow(false);
    if (_tweenSequence) _tweenSequence->PauseAllSequences();
}

// ChangeButtonIconToDecor put the glow out, so it is worked out afresh here: stars and open items
// may have changed while the view was open.
void DecorationMetaButtonController::ChangeButtonIconToDefault() {
    ShowHudPart(_homeObject, false);
    ShowHudPart(_brushObject, true);
    SetDefaultIconUI();
}

void DecorationNewRoomButtonController::Construct(std::shared_ptr<ConceptDataModel> conceptDataModel,
                                                  const ILoadedRoom* conceptLoader, platform::SignalBus* signalBus) {
    _conceptDataModel = std::move(conceptDataModel);
    _conceptLoader = conceptLoader;
    _subscriptions.Clear();
    if (signalBus)
        _subscriptions.Add<signals::IConceptEvents::ConceptStarted>(*signalBus, [this] { CheckButtonState(); });
}

// With room 2 loaded and room 3 current the button shows; with room 3 loaded and current it shows
// only once the reward is claimed. ConceptLoader fires ConceptStarted after CheckAndGiveReward, so
// a reward paid in the same load already counts.
void DecorationNewRoomButtonController::CheckButtonState() {
    if (!_conceptDataModel || !_conceptLoader) return;
    const bool finishedOrEarlier = _conceptDataModel->RewardClaimed() ||
                                   _conceptLoader->CurrentConceptIndex() < _conceptDataModel->CurrentConcept();
    if (finishedOrEarlier && !_conceptLoader->IsLastConcept()) ShowHudPart(_buttonObject, true);
}

void DecorationTopBarController::start() {
    // Hidden before the bus is tested, so the bar starts closed even without signals.
    ShowHudPart(barParent, false);
    if (!_signalBus) return;
    using Concept = signals::IConceptEvents;
    _subscriptions.Add<Concept::QuestInspectStarted>(*_signalBus, [this] { OpenBar(); });
    _subscriptions.Add<Concept::DecorationInspectStarted>(*_signalBus, [this] { OpenBar(); });
    _subscriptions.Add<Concept::DecorationInspectCompleted>(*_signalBus, [this] { CloseBar(); });
}

// An item's opening and the view's opening can both call this before one close; it sets fixed
// values, so the repeat changes nothing.
void DecorationTopBarController::OpenBar() {
    ShowHudPart(barParent, true);
    ShowCovered(false);
}

void DecorationTopBarController::CloseBar() {
    ShowHudPart(barParent, false);
    ShowCovered(true);
}

void DecorationTopBarController::ShowCovered(bool shown) {
    auto* layer = coveredLayer.get();
    if (!layer) return;
    for (size_t i = 0; i < layer->childCount(); ++i) {
        auto& child = layer->child(i);
        if (std::find(coveredNames.begin(), coveredNames.end(), child.name()) == coveredNames.end()) continue;
        auto* group = child.getComponent<platform::CanvasGroup>();
        // A child without a group was never hidden here, so there is nothing to restore. Groups
        // are added on the first hide and reused after that.
        if (!group && shown) continue;
        if (!group) group = &child.addComponent<platform::CanvasGroup>();
        group->setAlpha(shown ? 1.0f : 0.0f);
        // Alpha alone would leave an invisible widget that still takes touches, so both change
        // together.
        group->blocksRaycasts = shown;
    }
}

// Looked up on first use and kept, so a signal that arrives before start still finds the image. A
// copied blocker begins with an empty reference and finds its own.
platform::Image* TouchBlocker::OwnImage() {
    if (!_image) _image = gameObject().getComponent<platform::Image>();
    return _image.get();
}

void TouchBlocker::start() { OwnImage(); }

void TouchBlocker::EnableRaycast() {
    if (auto* image = OwnImage()) image->raycastTarget = true;
}

// Only the touch target is switched off; the image itself stays as it is.
void TouchBlocker::DisableRaycast() {
    if (auto* image = OwnImage()) image->raycastTarget = false;
}

void DecorationBlockerRaycastController::Construct(platform::SignalBus* signalBus) {
    _subscriptions.Clear();
    if (!signalBus) return;
    using Concept = signals::IConceptEvents;
    _subscriptions.Add<Concept::DecorationInspectStarted>(*signalBus, [this] { EnableRaycast(); });
    _subscriptions.Add<Concept::DecorationInspectCompleted>(*signalBus, [this] { DisableRaycast(); });
    _subscriptions.Add<Concept::QuestInspectCompleted>(*signalBus, [this] { DisableRaycast(); });
}

// The reverse of the blocker above: here the start of an inspection opens the way for touches and
// its end closes it.
void DecorationPreviewBlockerRaycastController::Construct(platform::SignalBus* signalBus) {
    _subscriptions.Clear();
    if (!signalBus) return;
    using Preview = signals::IConceptPreviewEvent;
    _subscriptions.Add<Preview::ConceptPreviewQuestInspectStarted>(*signalBus, [this] { DisableRaycast(); });
    _subscriptions.Add<Preview::ConceptPreviewQuestInspectCompleted>(*signalBus, [this] { EnableRaycast(); });
}

}  // namespace ombrix::decoration
