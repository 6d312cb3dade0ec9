/*
 * Shows one room of the list as locked, in progress or completed, by comparing its index with the
 * current room's. The panel hands over a catalogue entry through SetRoomData, which stores it and
 * sets up the name and the state; a change in the data model redoes the state alone. A row is
 * reused for different rooms, so a set-up must overwrite what the previous one left in the
 * picture, material and visible parts. The panel must be set before the data, because the
 * completed state takes its photo from the panel's slots.
 */
#include "decoration/stages/RoomStage.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/ConceptController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/stages/RoomPanel.h"
#include "decoration/unlock/ConceptRoomsPreviewListener.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::decoration {

namespace {

void RoomStageShow(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (auto* part = object.get()) part->setActive(shown);
}

void RoomStageShowButton(const platform::Ref<platform::Button>& button, bool shown) {
    if (auto* part = button.get()) part->gameObject().setActive(shown);
}

// A count as a decimal number without fraction digits when it is whole.
std::string RoomStageCount(float value) { return fmt::format("{}", value); }

}  // namespace

// The room data, the panel, the listener handles, the subscriptions and the wired flag are left
// out on purpose: they belong to one row, and a copy gets its own from start and from the panel.
RoomStage::RoomStage(const RoomStage& other)
    : Cloneable(other),
      _conceptName(other._conceptName),
      _conceptImage(other._conceptImage),
      _grayScaleMaterial(other._grayScaleMaterial),
      _spawnButtonGroup(other._spawnButtonGroup),
      _lockObject(other._lockObject),
      _completedBadge(other._completedBadge),
      _slideDecorationButton(other._slideDecorationButton),
      _lockMessageButton(other._lockMessageButton),
      _flyTextPosition(other._flyTextPosition),
      _progressBarGroup(other._progressBarGroup),
      _progressBarText(other._progressBarText),
      _progressBar(other._progressBar),
      _services(other._services),
      _conceptLoader(other._conceptLoader) {}

// The loader is read from the member, since the parameter has already been moved from.
void RoomStage::Construct(RoomStageServices services) {
    _services = std::move(services);
    _conceptLoader = _services.conceptLoader;
}

// The grayscale material is not remapped: it is not a part of the row, and copies share it.
void RoomStage::onCloned(const platform::CloneMap& map) {
    _conceptName = map.map(_conceptName);
    _conceptImage = map.map(_conceptImage);
    _spawnButtonGroup = map.map(_spawnButtonGroup);
    _lockObject = map.map(_lockObject);
    _completedBadge = map.map(_completedBadge);
    _slideDecorationButton = map.map(_slideDecorationButton);
    _lockMessageButton = map.map(_lockMessageButton);
    _flyTextPosition = map.map(_flyTextPosition);
    _progressBarGroup = map.map(_progressBarGroup);
    _progressBarText = map.map(_progressBarText);
    _progressBar = map.map(_progressBar);
}

// The guard keeps the wiring to one pass. A second one would make a click act twice and overwrite
// the handles that onDestroy needs to remove the first listeners.
void RoomStage::start() {
    if (_wired) return;
    _wired = true;
    if (auto* button = _slideDecorationButton.get())
        _slideListener = button->onClick.AddListener([this] {
            if (_services.sliderMenuController) _services.sliderMenuController->SlideScreen(DecorationPage);
        });
    if (auto* button = _lockMessageButton.get())
        _lockListener = button->onClick.AddListener([this] { ShowFloatingLockMessage(); });
    if (_services.conceptDataModel)
        _modelChanged = _services.conceptDataModel->OnChanged().connect(
            [this](ConceptDataModel& updated, const ConceptDataModel& old) { SetUpRow(updated, old); });
}

// The handlers capture this, so they must be gone before the row is.
void RoomStage::onDestroy() {
    _modelChanged.disconnect();
    _conceptStarted.unsubscribe();
    if (auto* button = _slideDecorationButton.get()) button->onClick.RemoveListener(_slideListener);
    if (auto* button = _lockMessageButton.get()) button->onClick.RemoveListener(_lockListener);
}

void RoomStage::ShowFloatingLockMessage() {
    if (!_services.floatingTextProvider) return;
    _services.floatingTextProvider->GenerateText(
        localization::GetTranslationFromLocalizedTexts::GetLocalizedText(LockMessageKey), nullptr,
        _flyTextPosition.get());
}

// The entry is stored before the set-up, which reads it. Without a data model the current room
// counts as 0, so rooms from 1 up appear locked.
void RoomStage::SetRoomData(const RoomData& value) {
    roomData = value;
    _addressableConcept = value.Concept;
    SetUpRow(_services.conceptDataModel ? _services.conceptDataModel->CurrentConcept() : 0);
}

void RoomStage::SetRoomPanel(RoomPanel* roomPanel) { _roomPanel = roomPanel; }

void RoomStage::SetUpRow(int currentConceptIndex) {
    if (auto* name = _conceptName.get())
        name->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(_addressableConcept.ConceptName);
    SetUpState(currentConceptIndex);
}

// A change of progress does not alter the room's name, so this overload leaves the text alone.
void RoomStage::SetUpRow(ConceptDataModel& updateddata, const ConceptDataModel&) {
    SetUpState(updateddata.CurrentConcept());
}

// With room 4 current, room 5 is locked, room 4 is in progress and room 3 is completed.
void RoomStage::SetUpState(int current) {
    const int n = _addressableConcept.ConceptIndex;
    if (n > current) {
        LockConceptSetup();
    } else if (n == current) {
        InProgressConceptSetup();
    } else {
        CompletedConceptSetup();
        if (auto* group = _spawnButtonGroup.get())
            if (auto* preview = group->getComponentInChildren<ConceptRoomsPreviewListener>(true))
                preview->SetConceptIndex(n);
    }
}

// The picture is chosen in order: the photo in the panel's slot, then the photo file read into
// that slot, then the catalogue's full image. Without a panel or a valid slot the catalogue image
// is used directly.
void RoomStage::CompletedConceptSetup() {
    const int n = _addressableConcept.ConceptIndex;
    if (auto* image = _conceptImage.get()) {
        auto* panel = _roomPanel.get();
        const bool hasSlot = panel && n >= 1 && n <= static_cast<int>(panel->SpriteCache().size());
        std::shared_ptr<FileSprite> photo = hasSlot ? panel->SpriteCache()[static_cast<size_t>(n - 1)] : nullptr;
        std::error_code missing;
        // The error_code overload reports a file system failure as a missing file instead of
        // throwing. Once a photo has been read, the slot is filled and later set-ups skip the
        // disk.
        if (!photo && hasSlot && std::filesystem::exists(RoomPanel::ScreenshotPath(n), missing)) {
            photo = panel->LoadSlot(n);
            platform::Log::info(fmt::format("Cache used once for decoration {}", n));
        }
        if (photo) {
            image->sprite = photo->sprite;
        } else if (hasSlot && std::filesystem::exists(RoomPanel::ScreenshotPath(n), missing)) {
            // A photo that cannot be read leaves the picture empty; the next set-up tries again.
            image->sprite = platform::Sprite{};
        } else {
            // The texture is cleared along with the new name, so a photo this row showed earlier
            // does not stay attached to it.
            image->sprite.name = _addressableConcept.FullImage;
            image->sprite.texture.clear();
        }
        // Takes off the grayscale that a locked room may have left on this row.
        image->material = nullptr;
        image->setVerticesDirty();
    }
    RoomStageShow(_spawnButtonGroup, true);
    RoomStageShow(_completedBadge, true);
    RoomStageShow(_progressBarGroup, false);
    RoomStageShow(_lockObject, false);
    RoomStageShowButton(_slideDecorationButton, false);
    RoomStageShowButton(_lockMessageButton, false);
}

// The progress group is left to ProgressStep, because the counts exist only once the room's
// controller is loaded. Until then the row waits for the ConceptStarted signal, and the active()
// test keeps repeated set-ups from subscribing again.
void RoomStage::InProgressConceptSetup() {
    if (!_conceptLoader || !_conceptLoader->GetConceptController()) {
        if (_services.signalBus && !_conceptStarted.active())
            _conceptStarted = _services.signalBus->Subscribe<signals::IConceptEvents::ConceptStarted>(
                [this](const auto&) { ProgressStep(); });
    } else {
        ProgressStep();
    }
    if (auto* image = _conceptImage.get()) {
        image->sprite.name = _addressableConcept.InProgressImage;
        image->sprite.texture.clear();
        image->material = nullptr;
        image->setVerticesDirty();
    }
    RoomStageShow(_spawnButtonGroup, false);
    RoomStageShow(_lockObject, false);
    RoomStageShow(_completedBadge, false);
    RoomStageShowButton(_slideDecorationButton, true);
    RoomStageShowButton(_lockMessageButton, false);
}

// Runs directly or from the signal. The loaded room is compared with the row's entry as it stands
// now, so a row given another room during the wait does not show foreign progress.
void RoomStage::ProgressStep() {
    const auto* loader = _conceptLoader.get();
    const auto* room = loader ? loader->GetConceptController() : nullptr;
    if (room && room->ConceptIndex() == _addressableConcept.ConceptIndex) {
        // With 3 of 12 objects placed the text reads 3/12 and the bar stands at 0.25. A room with
        // no objects gives 0 instead of a division by zero.
        const auto [placed, all] = loader->GetConceptProgress();
        _currentProgress = static_cast<float>(placed);
        _capacity = static_cast<float>(all);
        if (auto* text = _progressBarText.get())
            text->text = RoomStageCount(_currentProgress) + "/" + RoomStageCount(_capacity);
        if (auto* bar = _progressBar.get()) bar->setValue(_capacity > 0.0f ? _currentProgress / _capacity : 0.0f);
        RoomStageShow(_progressBarGroup, true);
    } else {
        RoomStageShow(_progressBarGroup, false);
    }
    // The wait ends after one signal, whichever branch was taken; a later in-progress set-up
    // subscribes again if the controller is still absent.
    _conceptStarted.unsubscribe();
}

// Uses the empty room's picture in grayscale and swaps the slide button for the one that explains
// the lock. The parts of the other two states are hidden explicitly, since this row may have shown
// them before.
void RoomStage::LockConceptSetup() {
    if (auto* image = _conceptImage.get()) {
        image->sprite.name = _addressableConcept.EmptyImage;
        image->sprite.texture.clear();
        image->material = _grayScaleMaterial;
        // The sprite and material are written as plain fields, so the image has to be told to
        // rebuild.
        image->setVerticesDirty();
    }
    RoomStageShow(_spawnButtonGroup, false);
    RoomStageShow(_progressBarGroup, false);
    RoomStageShow(_completedBadge, false);
    RoomStageShow(_lockObject, true);
    RoomStageShowButton(_slideDecorationButton, false);
    RoomStageShowButton(_lockMessageButton, true);
}

}  // namespace ombrix::decoration
