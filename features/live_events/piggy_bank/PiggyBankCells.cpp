/*
 * Builds and drives a horizontal ladder of piggy bank steps shown through a recycling scroller.
 * The scroller controller makes one data entry per step, registers itself as the list's delegate,
 * and is then asked for a view whenever a cell is needed. Each view is handed its services and a
 * pointer to its entry, and paints itself by comparing the entry's step number with the model's
 * current step. When a step opens, the controller flags that step's entry and refreshes the active
 * cells. AddPiggyBankLadder assembles the objects, including the inactive cell that serves as the
 * prefab.
 */
#include "features/live_events/piggy_bank/PiggyBankCells.h"

#include <algorithm>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankVisuals.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::liveevents {

namespace {

constexpr platform::Color PiggyCellFace{0.98f, 0.92f, 0.95f, 1.0f};
constexpr platform::Color PiggyCellLock{0.45f, 0.42f, 0.5f, 1.0f};
constexpr platform::Color PiggyCellArrow{0.75f, 0.55f, 0.65f, 1.0f};
constexpr platform::Color PiggyCellGlow{1.0f, 0.93f, 0.55f, 0.6f};
constexpr platform::Color PiggyCellDark{0.32f, 0.3f, 0.36f, 1.0f};

void PiggyCellShow(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

}  // namespace

// Has to come before SetData, because SetUI paints nothing while the controller or the model is
// missing.
void PiggyBankCellView::Construct(std::shared_ptr<PiggyBankController> controller,
                                  std::shared_ptr<PiggyBankDataModel> model,
                                  std::shared_ptr<ui::texts::FloatingTextProvider> texts,
                                  std::shared_ptr<audio::AudioController> audio) {
    _controller = std::move(controller);
    _model = std::move(model);
    _texts = std::move(texts);
    _audio = std::move(audio);
}

// After cloning, these references still name the prefab's parts, and the map swaps each for the
// clone's own. A part left out here would make the clones repaint the prefab's. The cracked image
// names are plain values and need no mapping.
void PiggyBankCellView::onCloned(const platform::CloneMap& map) {
    _piggy = map.map(_piggy);
    _mainCrackedPiggyImage = map.map(_mainCrackedPiggyImage);
    _tickObject = map.map(_tickObject);
    _lock = map.map(_lock);
    _arrowImages = map.map(_arrowImages);
    _piggyStepText = map.map(_piggyStepText);
    _cellButton = map.map(_cellButton);
}

// Keeps the address of the entry, not a copy, so the entry must stay where it is while the cell
// shows it. RefreshCellView also writes back through this pointer.
void PiggyBankCellView::SetData(PiggyBankCellData& cellData) {
    _piggyBankCellData = &cellData;
    SetUI();
}

void PiggyBankCellView::SetUI() {
    if (!_piggyBankCellData || !_controller || !_model) return;
    const int32_t index = _piggyBankCellData->Index;
    const int32_t current = _model->CurrentStep();
    if (_piggy) {
        _piggy->sprite.name = _controller->GetPiggyVisual(index);
        if (auto* visual = _piggy->gameObject().getComponent<PiggyBankVisualController>())
            visual->SetPiggyMaterial(current, index, *_controller);
    }
    if (_piggyStepText) _piggyStepText->text = std::to_string(index);
    // A recycled cell answers for the step it shows now.
    if (auto* button = _cellButton.get()) {
        // SetUI runs again on every rebind and refresh, so without this the listeners would pile
        // up and one tap would show the text several times.
        button->onClick.RemoveAllListeners();
        if (index > current) button->onClick.AddListener([this] { PiggyCellButtonAction(); });
    }
    // The connector to the next cell; the ladder's sixteenth cell has none.
    PiggyCellShow(_arrowImages, index != 16);
    // With current step 3, cell 2 shows the tick and the cracked piggy, cell 3 only its whole
    // piggy, and cell 4 the whole piggy under a lock, with a tap that answers.
    const bool past = index < current;
    const bool future = index > current;
    PiggyCellShow(_tickObject, past);
    PiggyCellShow(_lock, future);
    if (_piggy) _piggy->gameObject().setActive(!past);
    if (_mainCrackedPiggyImage) {
        _mainCrackedPiggyImage->gameObject().setActive(past);
        // A kind beyond the list takes the last picture: with three names, kind 5 uses index 2. A
        // negative kind would turn into a huge size_t and end there too. The empty check protects
        // the `size() - 1`.
        const auto kind = static_cast<size_t>(_controller->GetCurrentPiggyObjectListIndex(index));
        if (!_crackedPiggyImages.empty())
            _mainCrackedPiggyImage->sprite.name = _crackedPiggyImages[std::min(kind, _crackedPiggyImages.size() - 1)];
    }
}

void PiggyBankCellView::PiggyCellButtonAction() {
    // The step is compared again at the tap, since the model may have moved on after the listener
    // was attached.
    if (!_piggyBankCellData || !_model || _piggyBankCellData->Index <= _model->CurrentStep() || !_texts) return;
    _texts->GenerateText(localization::GetTranslationFromLocalizedTexts::GetLocalizedText(LockedKey));
}

void PiggyBankCellView::CompleteStepAnimation() {
    PiggyCellShow(_lock, true);
    if (_audio) _audio->PlayOneShot("PiggyBankSounds", "PadlockUnlock");
    lockTrigger_ = AnimUnlock;
}

void PiggyBankCellView::RefreshCellView() {
    if (!_piggyBankCellData) return;
    if (_piggyBankCellData->IsOpened) CompleteStepAnimation();
    SetUI();
    // The flag sits in the shared entry, so clearing it keeps a later refresh from playing the
    // same unlock again.
    _piggyBankCellData->IsOpened = false;
}

void PiggyBankScrollerController::onDestroy() {
    // The tween is run by the tween manager, not by this component, so it has to be stopped
    // explicitly.
    if (jump_) jump_->kill();
}

void PiggyBankScrollerController::onCloned(const platform::CloneMap& map) {
    _scroller = map.map(_scroller);
    _piggyBankCellViewPrefab = map.map(_piggyBankCellViewPrefab);
}

void PiggyBankScrollerController::SetUI(std::shared_ptr<PiggyBankController> controller,
                                        std::shared_ptr<PiggyBankDataModel> model,
                                        std::shared_ptr<ui::texts::FloatingTextProvider> texts,
                                        std::shared_ptr<audio::AudioController> audio) {
    _controller = std::move(controller);
    _model = std::move(model);
    _texts = std::move(texts);
    _audio = std::move(audio);
    // Cells hold pointers into _data, so the vector is filled completely before ReloadData hands
    // entries out. Adding entries later could move them and leave those pointers dangling.
    _data.clear();
    // A missing controller or a negative count gives an empty ladder.
    const int32_t count = _controller ? std::max(0, _controller->StepCount()) : 0;
    _data.reserve(static_cast<size_t>(count));
    // Step numbers start at 1 while positions in _data start at 0, so step n sits at n - 1.
    for (int32_t index = 1; index <= count; ++index) _data.push_back({index, false});
    auto* list = _scroller.get();
    if (!list) return;
    // The delegate is set first because it supplies the cells, and the scroll comes last because
    // it needs the offsets of the reloaded list.
    list->SetDelegate(*this);
    list->ReloadData();
    list->ScrollToOffset(ScrollPositionOfCurrentStep());
}

int32_t PiggyBankScrollerController::CurrentCellIndex() const {
    if (_data.empty() || !_model) return 0;
    // In a ladder of 16, step 4 gives 3, step 0 gives 0 and step 17 stays on the last cell, 15.
    // The empty case has to return earlier, since clamp is undefined when its upper bound of -1
    // lies below 0.
    return std::clamp(_model->CurrentStep() - 1, 0, GetNumberOfCells() - 1);
}

float PiggyBankScrollerController::ScrollPositionOfCurrentStep() const {
    const auto* list = _scroller.get();
    if (!list) return 0.0f;
    return list->CellOffset(CurrentCellIndex()) - LeadingOffset;
}

platform::RecyclingCellView* PiggyBankScrollerController::GetCellView(platform::RecyclingScroller& scroller,
                                                                      int dataIndex, int) {
    auto* prefab = _piggyBankCellViewPrefab.get();
    if (!prefab || dataIndex < 0 || dataIndex >= GetNumberOfCells()) return nullptr;
    // The cast relies on the prefab being a PiggyBankCellView, so that what the scroller returns
    // for it is one too.
    auto& view = static_cast<PiggyBankCellView&>(scroller.GetCellView(*prefab));
    view.Construct(_controller, _model, _texts, _audio);
    view.SetData(_data[static_cast<size_t>(dataIndex)]);
    return &view;
}

// `index` is the zero-based data index, not the step number. The result is null for a cell that is
// not among the active ones.
PiggyBankCellView* PiggyBankScrollerController::Cell(int32_t index) const {
    const auto* list = _scroller.get();
    if (!list) return nullptr;
    for (const auto& view : list->ActiveCellViews())
        if (view && view->dataIndex == index) return static_cast<PiggyBankCellView*>(view.get());
    return nullptr;
}

// Call it once the model already stands on the newly opened step: at current step 5 it flags
// _data[4], the entry whose Index is 5. A completed bank has no step to flag, but its cells are
// still repainted. Every active cell is refreshed because the previous step changes its look as
// well.
void PiggyBankScrollerController::RefreshCellViewsForLockAnimation() {
    if (!_controller || !_model) return;
    if (!_controller->IsPiggyBankCompleted()) {
        const int32_t index = _model->CurrentStep() - 1;
        if (index >= 0 && index < GetNumberOfCells()) _data[static_cast<size_t>(index)].IsOpened = true;
    }
    if (const auto* list = _scroller.get())
        for (const auto& view : list->ActiveCellViews())
            if (view) static_cast<PiggyBankCellView&>(*view).RefreshCellView();
}

void PiggyBankScrollerController::JumpScrollerAnimation() {
    auto* list = _scroller.get();
    if (!list) return;
    // A jump still running would go on writing the offset against the new one.
    if (jump_) jump_->kill();
    // The tween's callbacks hold this reference instead of `this`, and test it on each call in
    // case the scroller is gone.
    platform::Ref<platform::RecyclingScroller> held = list;
    jump_ = platform::TweenManager::main().to<float>([held] { return held ? held->ScrollOffset() : 0.0f; },
                                                     [held](const float& value) {
                                                         if (held) held->ScrollToOffset(value);
                                                     },
                                                     list->CellOffset(CurrentCellIndex()), JumpSeconds);
    jump_->setEase(platform::Ease::Linear);
}

PiggyBankScrollerController& AddPiggyBankLadder(platform::GameObject& parent, platform::Vector2 at,
                                                platform::Vector2 size) {
    auto& ladder = ui::ScreenPart(parent, "PiggyLadder", at, size);
    auto& viewport = ui::AnchoredScreenPart(ladder, "PiggyLadderViewport", {0.0f, 0.0f}, {1.0f, 1.0f});
    viewport.addComponent<platform::RectMask>();
    auto& strip = viewport.createChild("PiggyLadderStrip");
    auto& stripRect = ui::PlaceScreenPart(strip, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchored to the left edge over the full height with its pivot on the left, the strip grows
    // to the right when its width increases.
    stripRect.anchorMin = {0.0f, 0.0f};
    stripRect.anchorMax = {0.0f, 1.0f};
    stripRect.pivot = {0.0f, 0.5f};
    auto& scroll = ladder.addComponent<platform::ScrollRect>();
    scroll.content = &stripRect;
    scroll.viewport = viewport.getComponent<platform::RectTransform>();
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& list = ladder.addComponent<platform::RecyclingScroller>();
    list.scrollRect = &scroll;
    list.horizontal = true;
    auto& scroller = ladder.addComponent<PiggyBankScrollerController>();
    scroller._scroller = &list;

    const float width = scroller._piggyBankCellViewWidth;
    auto& cell = ui::AnchoredScreenPart(ladder, "PiggyCell", {0.0f, 0.0f}, {0.0f, 1.0f});
    // The cell's button is its face, and what the cell shows (its piggy, lock, tick and step)
    // stands on the face, centred as on the cell, so the button carries its picture.
    auto& face = ui::AnchoredScreenPart(cell, "CellFace", {0.04f, 0.06f}, {0.96f, 0.94f});
    face.addComponent<platform::Image>().setColor(PiggyCellFace);
    auto& view = cell.addComponent<PiggyBankCellView>();
    view.cellIdentifier = "PiggyCell";
    view._cellButton = &face.addComponent<platform::Button>();
    auto& glow = ui::ScreenPart(face, "CellGlow", {0.0f, 6.0f}, {60.0f, 60.0f});
    glow.addComponent<platform::Image>().setColor(PiggyCellGlow);
    glow.setActive(false);
    auto& piggy = ui::ScreenPart(face, "CellPiggy", {0.0f, 6.0f}, {44.0f, 44.0f});
    // The cell view and the visual controller below share this one image: SetUI names its sprite,
    // then has the visual controller set its material.
    view._piggy = &piggy.addComponent<platform::Image>();
    auto& visual = piggy.addComponent<PiggyBankVisualController>();
    visual._piggyMainImage = view._piggy;
    visual._glowGO = &glow;
    visual._piggyBankNormalMaterials = PiggyLooks("Normal", platform::Color::white());
    visual._piggyBankDarkMaterials = PiggyLooks("Dark", PiggyCellDark);
    auto& cracked = ui::ScreenPart(face, "CellCracked", {0.0f, 6.0f}, {44.0f, 44.0f});
    view._mainCrackedPiggyImage = &cracked.addComponent<platform::Image>();
    auto& tick = ui::ScreenPart(face, "CellTick", {24.0f, 22.0f}, {24.0f, 24.0f});
    tick.addComponent<platform::Image>().sprite.name = "CrownTick";
    view._tickObject = &tick;
    auto& lock = ui::ScreenPart(face, "CellLock", {0.0f, 6.0f}, {30.0f, 30.0f});
    lock.addComponent<platform::Image>().setColor(PiggyCellLock);
    view._lock = &lock;
    // The arrow hangs on the cell, not on the narrower face, half a width from the centre. For a
    // width of 80 that is x = 40, the border with the next cell.
    auto& arrow = ui::ScreenPart(cell, "CellArrow", {width / 2.0f, 0.0f}, {10.0f, 10.0f});
    arrow.addComponent<platform::Image>().setColor(PiggyCellArrow);
    view._arrowImages = &arrow;
    auto& step = ui::ScreenPart(face, "CellStep", {0.0f, -26.0f}, {60.0f, 20.0f});
    view._piggyStepText = &ui::ScreenLabel(step, "", 16.0f, ui::palette::Ink);
    // The prefab itself stays hidden, and only the views the scroller makes from it are meant to
    // be seen.
    cell.setActive(false);
    scroller._piggyBankCellViewPrefab = &view;
    return scroller;
}

}  // namespace ombrix::features::liveevents
