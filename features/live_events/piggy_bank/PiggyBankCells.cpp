#include "features/live_events/piggy_bank/PiggyBankCells.h"

#include <algorithm>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankVisuals.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/canvas/Button.h"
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

void PiggyBankCellView::Construct(std::shared_ptr<PiggyBankController> controller,
                                  std::shared_ptr<PiggyBankDataModel> model,
                                  std::shared_ptr<ui::texts::FloatingTextProvider> texts,
                                  std::shared_ptr<audio::AudioController> audio) {
    _controller = std::move(controller);
    _model = std::move(model);
    _texts = std::move(texts);
    _audio = std::move(audio);
}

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
    // The connector to the next cell; the ladder's sixteenth cell has none.
    PiggyCellShow(_arrowImages, index != 16);
    const bool past = index < current;
    const bool future = index > current;
    PiggyCellShow(_tickObject, past);
    PiggyCellShow(_lock, future);
    if (_piggy) _piggy->gameObject().setActive(!past);
    if (_mainCrackedPiggyImage) {
        _mainCrackedPiggyImage->gameObject().setActive(past);
        const auto kind = static_cast<size_t>(_controller->GetCurrentPiggyObjectListIndex(index));
        if (!_crackedPiggyImages.empty())
            _mainCrackedPiggyImage->sprite.name = _crackedPiggyImages[std::min(kind, _crackedPiggyImages.size() - 1)];
    }
}

void PiggyBankCellView::PiggyCellButtonAction() {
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
    _piggyBankCellData->IsOpened = false;
}

void PiggyBankScrollerController::onDestroy() {
    if (jump_) jump_->kill();
}

void PiggyBankScrollerController::SetUI(platform::GameObject& content, std::shared_ptr<PiggyBankController> controller,
                                        std::shared_ptr<PiggyBankDataModel> model,
                                        std::shared_ptr<ui::texts::FloatingTextProvider> texts,
                                        std::shared_ptr<audio::AudioController> audio) {
    _controller = std::move(controller);
    _model = std::move(model);
    content_ = &content;
    _data.clear();
    cells_.clear();
    const int32_t count = std::max(0, _controller->StepCount());
    _data.reserve(static_cast<size_t>(count));
    for (int32_t index = 1; index <= count; ++index) _data.push_back({index, false});
    const auto normal = PiggyLooks("Normal", platform::Color::white());
    const auto dark = PiggyLooks("Dark", PiggyCellDark);
    for (int32_t index = 0; index < count; ++index) {
        const float x = _piggyBankCellViewWidth * (static_cast<float>(index) + 0.5f);
        auto& cell = ui::ScreenPart(content, "PiggyCell" + std::to_string(index + 1), {x, 0.0f},
                                    {_piggyBankCellViewWidth - 8.0f, 70.0f});
        cell.addComponent<platform::Image>().setColor(PiggyCellFace);
        auto& button = cell.addComponent<platform::Button>();
        auto& view = cell.addComponent<PiggyBankCellView>();
        view.Construct(_controller, _model, texts, audio);
        button.onClick.AddListener([ref = platform::Ref<PiggyBankCellView>(&view)] {
            if (ref) ref->PiggyCellButtonAction();
        });
        auto& glow = ui::ScreenPart(cell, "CellGlow", {0.0f, 6.0f}, {60.0f, 60.0f});
        glow.addComponent<platform::Image>().setColor(PiggyCellGlow);
        glow.setActive(false);
        auto& piggy = ui::ScreenPart(cell, "CellPiggy", {0.0f, 6.0f}, {44.0f, 44.0f});
        view._piggy = &piggy.addComponent<platform::Image>();
        auto& visual = piggy.addComponent<PiggyBankVisualController>();
        visual._piggyMainImage = view._piggy;
        visual._glowGO = &glow;
        visual._piggyBankNormalMaterials = normal;
        visual._piggyBankDarkMaterials = dark;
        auto& cracked = ui::ScreenPart(cell, "CellCracked", {0.0f, 6.0f}, {44.0f, 44.0f});
        view._mainCrackedPiggyImage = &cracked.addComponent<platform::Image>();
        auto& tick = ui::ScreenPart(cell, "CellTick", {24.0f, 22.0f}, {24.0f, 24.0f});
        tick.addComponent<platform::Image>().sprite.name = "CrownTick";
        view._tickObject = &tick;
        auto& lock = ui::ScreenPart(cell, "CellLock", {0.0f, 6.0f}, {30.0f, 30.0f});
        lock.addComponent<platform::Image>().setColor(PiggyCellLock);
        view._lock = &lock;
        auto& arrow = ui::ScreenPart(cell, "CellArrow", {_piggyBankCellViewWidth / 2.0f, 0.0f}, {10.0f, 10.0f});
        arrow.addComponent<platform::Image>().setColor(PiggyCellArrow);
        view._arrowImages = &arrow;
        auto& step = ui::ScreenPart(cell, "CellStep", {0.0f, -26.0f}, {60.0f, 20.0f});
        view._piggyStepText = &ui::ScreenLabel(step, "", 16.0f, ui::palette::Ink);
        view.SetData(_data[static_cast<size_t>(index)]);
        cells_.push_back(&view);
    }
    if (auto* rect = content.getComponent<platform::RectTransform>())
        rect->anchoredPosition.x = ScrollPositionOfCurrentStep();
}

float PiggyBankScrollerController::ScrollPositionOfCurrentStep() const {
    if (_data.empty() || !_model) return 0.0f;
    const int32_t index = std::clamp(_model->CurrentStep() - 1, 0, GetNumberOfCells() - 1);
    return LeadingOffset - _piggyBankCellViewWidth * static_cast<float>(index);
}

PiggyBankCellView* PiggyBankScrollerController::Cell(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(cells_.size())) return nullptr;
    return cells_[static_cast<size_t>(index)].get();
}

void PiggyBankScrollerController::RefreshCellViewsForLockAnimation() {
    if (!_controller || !_model) return;
    if (!_controller->IsPiggyBankCompleted()) {
        const int32_t index = _model->CurrentStep() - 1;
        if (index >= 0 && index < GetNumberOfCells()) _data[static_cast<size_t>(index)].IsOpened = true;
    }
    for (const auto& cell : cells_)
        if (cell) cell->RefreshCellView();
}

void PiggyBankScrollerController::JumpScrollerAnimation() {
    auto* rect = content_ ? content_->getComponent<platform::RectTransform>() : nullptr;
    if (!rect) return;
    if (jump_) jump_->kill();
    platform::Ref<platform::RectTransform> strip = rect;
    jump_ = platform::TweenManager::main().to<float>([strip] { return strip ? strip->anchoredPosition.x : 0.0f; },
                                                     [strip](const float& value) {
                                                         if (strip) strip->anchoredPosition.x = value;
                                                     },
                                                     ScrollPositionOfCurrentStep(), JumpSeconds);
    jump_->setEase(platform::Ease::Linear);
}

}  // namespace ombrix::features::liveevents
