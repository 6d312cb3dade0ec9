/*
 * Paints piggies according to their distance from the current step and starts the break of a
 * bought or claimed one. The looks are lists indexed by piggy kind, so their order has to match
 * the index the controller gives. For a break, the coin amount goes from the model to the popup,
 * and then the ladder moves on; the popup plays its part only if SetPopupUI was called earlier.
 */
#include "features/live_events/piggy_bank/PiggyBankVisuals.h"

#include "features/live_events/piggy_bank/PiggyBankCells.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankPopup.h"
#include "platform/render/Material.h"
#include "platform/scene/CloneMap.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace {

// A null material is a valid look here: it turns the picture white, so no tint of an earlier look
// remains. OfKind gives null for a kind beyond its list, which ends in the same plain picture.
void Wear(const platform::Ref<platform::Image>& image, const std::shared_ptr<platform::Material>& material) {
    if (!image) return;
    image->material = material;
    image->setColor(material ? material->color : platform::Color::white());
}

std::shared_ptr<platform::Material> OfKind(const std::vector<std::shared_ptr<platform::Material>>& looks, size_t kind) {
    return kind < looks.size() ? looks[kind] : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<platform::Material>> PiggyLooks(const std::string& look, platform::Color colour) {
    std::vector<std::shared_ptr<platform::Material>> looks;
    // The position is the kind: a look "X" puts "PiggyBank_X_Free" at 0, "PiggyBank_X_Paid" at 1
    // and "PiggyBank_X_Big" at 2.
    for (const char* kind : {"Free", "Paid", "Big"}) {
        auto material = std::make_shared<platform::Material>("UI/Piggy", "PiggyBank_" + look + "_" + kind);
        material->color = colour;
        looks.push_back(std::move(material));
    }
    return looks;
}

// Points the copy at its own images and glow, since otherwise painting it would repaint the
// original. The material lists need no mapping, as both can share them.
void PiggyBankVisualController::onCloned(const platform::CloneMap& map) {
    _piggyMainImage = map.map(_piggyMainImage);
    for (auto& image : _piggyImages) image = map.map(image);
    _glowGO = map.map(_glowGO);
}

void PiggyBankVisualController::SetPiggyMaterial(int32_t currentStep, int32_t rowIndex,
                                                 const PiggyBankController& controller) {
    const int32_t kind = controller.GetCurrentPiggyObjectListIndex(rowIndex);
    // Stopped before the cast: -1 would become a huge index, OfKind would give null, and the piggy
    // would turn white instead of keeping its look.
    if (kind < 0) return;
    const auto at = static_cast<size_t>(kind);
    // With current step 2, row 2 glows and row 3 goes dark, while row 1 matches neither branch.
    if (rowIndex == currentStep) {
        if (_glowGO) _glowGO->setActive(true);
        Wear(_piggyMainImage, OfKind(_piggyBankNormalMaterials, at));
        for (const auto& image : _piggyImages) Wear(image, nullptr);
    } else if (rowIndex > currentStep) {
        if (_glowGO) _glowGO->setActive(false);
        const auto dark = OfKind(_piggyBankDarkMaterials, at);
        Wear(_piggyMainImage, dark);
        for (const auto& image : _piggyImages) Wear(image, dark);
    }
}

void PiggyBankAnimationController::onCloned(const platform::CloneMap& map) {
    _piggyBankScrollerController = map.map(_piggyBankScrollerController);
    _piggyBankPopupUI = map.map(_piggyBankPopupUI);
}

void PiggyBankAnimationController::SetPopupUI(PiggyBankPopupUI& popup) { _piggyBankPopupUI = &popup; }

void PiggyBankAnimationController::CheckPiggyPurchased() {
    if (!_controller || !_controller->PiggyBankPurchased()) return;
    StartPiggyClaimSequence();
    // Cleared so that the next showing does not play the same purchase again.
    _controller->SetPiggyBankPurchased(false);
}

void PiggyBankAnimationController::StartPiggyClaimSequence() {
    if (!_model) return;
    // Read before the reset: with 300 coins collected, the popup gets 300 to drain while the model
    // already holds 0.
    const int32_t coinAmount = _model->CurrentStepProgress();
    _model->SetCurrentStepProgress(0);
    if (auto* popup = _piggyBankPopupUI.get()) popup->PiggyClaimAnimationCor(coinAmount);
    if (auto* ladder = _piggyBankScrollerController.get()) {
        ladder->RefreshCellViewsForLockAnimation();
        ladder->JumpScrollerAnimation();
    }
}

void PiggyBankPopupInfoButtonListener::OnClickListener() {
    // Once the popup stack is gone, the lock gives null and a click does nothing.
    if (const auto popups = _popupManager.lock()) popups->OpenPopup(PiggyBankPopupNames::Info, true);
}

void PiggyBankScreenInfoButtonListener::OnClickListener() {
    if (const auto popups = _popupManager.lock()) popups->OpenPopupAdditively(PiggyBankPopupNames::Info, true);
}

void PiggyBankInfoScreenUI::onEnable() {
    if (_audioController) _audioController->PlayOneShot(PiggyBankPopupUI::SoundBank, InfoSound);
}

}  // namespace ombrix::features::liveevents
