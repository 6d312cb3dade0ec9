/*
 * Fills and switches the item bars of the decoration view and the preview, and the strips of
 * variation pictures. A signal that an inspection has started opens a bar, while a strip refreshes
 * itself whenever it is enabled. The decoration bar and the strips ask for the room and its
 * inspected item anew on each call and keep neither, so a changed room needs no notice here. The
 * shared strip code reaches its room through the subclass's Room().
 */
#include "decoration/hud/DecorationBarUI.h"

#include <string>

#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/placement/StarBalance.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"

namespace ombrix::decoration {

namespace {

// Lets the scene leave an object unset: a null reference is passed over.
void ShowIfAny(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

QuestVariationsController* InspectedItemOf(const ConceptController* room) {
    return room ? room->OnInspectQuestVariationsController() : nullptr;
}

constexpr const char* kDecorationTutorialName = "Decoration";

}  // namespace

void DecorationBarUIController::Construct(
    platform::SignalBus* signalBus, const IRoomOnScreen* conceptLoader, std::shared_ptr<data::PlayerData> playerData,
    std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel) {
    _conceptLoader = conceptLoader;
    _playerData = std::move(playerData);
    _tutorialDataModel = std::move(tutorialDataModel);
    // Cleared before subscribing, so that a second Construct does not open the bar twice per
    // signal. The callback holds a bare `this`, which is why onDestroy clears the subscription
    // too.
    _subscriptions.Clear();
    if (signalBus)
        _subscriptions.Add<signals::IConceptEvents::QuestInspectStarted>(*signalBus,
                                                                         [this] { OpenBarObjectForInspect(); });
}

void DecorationBarUIController::CheckAndOpenCloseTutorialElements() {
    const auto* room = _conceptLoader ? _conceptLoader->GetConceptController() : nullptr;
    // In the tutorial room the arrow shows at a last completed item of 0 or 1 and goes at 2.
    // Without a room it is hidden, just as the two buttons below are hidden without a tutorial
    // model.
    ShowIfAny(_tutorialArrowObject, room && room->ConceptIndex() == TutorialRoom &&
                                        room->LastCompletedQuestIndex() < TutorialArrowBelowPlaced);
    const bool tutorialShown = _tutorialDataModel && _tutorialDataModel->HasShownGivenTutorial(kDecorationTutorialName);
    ShowIfAny(_abortButton, tutorialShown);
    ShowIfAny(_closeButtonGroup, tutorialShown);
}

void DecorationBarUIController::OpenBarObjectForInspect() {
    CheckAndOpenCloseTutorialElements();
    ShowIfAny(_barGroup, true);
    const auto* item = InspectedItemOf(_conceptLoader ? _conceptLoader->GetConceptController() : nullptr);
    // Without an inspected item the bar is already open, and the price and buttons keep the state
    // of the last opening.
    if (!item) return;
    const int price = item->GetQuest().RequiredStar;
    const bool placed = item->IsQuestCompleted();
    if (!placed) ShowIfAny(_questPopover, true);
    ShowIfAny(_barMetaCurrency, !placed && price >= 1);
    if (_currentQuestRequiredMetaCurrencyText && !placed && price >= 1)
        _currentQuestRequiredMetaCurrencyText->text = std::to_string(price);
    // An unplaced item priced 3 with 2 stars held gives false: red price and the play button. With
    // 3 stars it gives true: blue price and the confirm button. A placed item passes without the
    // stars being counted.
    const bool affordable = placed || StarsHeld(_playerData.get()) >= price;
    ShowIfAny(_variationSelectButton, affordable);
    ShowIfAny(_levelPlayButton, !affordable);
    if (_currentQuestRequiredMetaCurrencyText)
        _currentQuestRequiredMetaCurrencyText->material =
            affordable ? _blueRequiredMetaCurrencyTextMaterial : _redRequiredMetaCurrencyTextMaterial;
}

void VariationStrip::onEnable() {
    SetSprites();
    OnSelectedVariationChange();
}

void VariationStrip::SetSprites() {
    const auto* item = InspectedItemOf(Room());
    if (!item) return;
    const auto& pictures = item->GetQuest().VariationsTexture;
    // Walks the images, not the pictures, so that leftovers of an earlier item are cleared. With
    // three images and two pictures, the third image loses its sprite name and is hidden; a later
    // item with three pictures shows it again.
    for (size_t i = 0; i < variationImages.size(); ++i) {
        auto* image = variationImages[i].get();
        if (!image) continue;
        const bool has = i < pictures.size();
        image->sprite.name = has ? pictures[i] : std::string();
        image->gameObject().setActive(has);
    }
}

void VariationStrip::OnSelectedVariationChange() {
    const auto* item = InspectedItemOf(Room());
    if (!item || !selectBackgroundObject) return;
    const int shown = item->CurrentVariationIndex();
    // Variations count from 1, and 0 means that none is shown.
    if (shown == 0) {
        if (ShowsHighlight()) selectBackgroundObject->setActive(false);
        return;
    }
    const auto place = static_cast<size_t>(shown - 1);
    // Variation 3 uses image 2. A number without an image leaves the highlight as it was; a
    // negative one also ends here, because the cast makes it huge.
    if (place >= variationImages.size() || !variationImages[place]) return;
    // Moved before it is switched on, so the highlight does not appear at its old place first.
    selectBackgroundObject->transform().setPosition(variationImages[place]->transform().position());
    if (ShowsHighlight()) selectBackgroundObject->setActive(true);
}

// Null until Construct has run; the strip's methods then find no item and change nothing.
ConceptController* DecorationBarUI::Room() const {
    return _conceptLoader ? _conceptLoader->GetConceptController() : nullptr;
}

ConceptController* DecorationPreviewBarUI::Room() const {
    return _conceptPreviewController ? _conceptPreviewController->GetConceptController() : nullptr;
}

void DecorationPreviewBarUIController::Construct(platform::SignalBus* signalBus) {
    _subscriptions.Clear();
    if (signalBus)
        _subscriptions.Add<signals::IConceptPreviewEvent::ConceptPreviewQuestInspectStarted>(
            *signalBus, [this] { OpenBarObjectForInspect(); });
}

// Needs no room or item, unlike the decoration bar: it only switches three objects, so repeated
// signals change nothing more.
void DecorationPreviewBarUIController::OpenBarObjectForInspect() {
    ShowIfAny(_barGroup, true);
    ShowIfAny(_shareButton, false);
    ShowIfAny(_closeButton, false);
}

}  // namespace ombrix::decoration
