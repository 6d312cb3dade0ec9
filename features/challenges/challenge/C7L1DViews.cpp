/*
 * Fills the challenge's visible pieces: the reward label, the background and the info bubbles. A
 * view may be enabled before its services are handed over, so each Construct repeats the work of
 * enabling when the object is already active, and the update methods stop early while something is
 * missing. The background follows the model's change event, whereas a bubble's text is put
 * together only when its button is clicked. Two helpers shared by these views group digits and
 * fill translated templates.
 */
#include "features/challenges/challenge/C7L1DViews.h"

#include <exception>
#include <utility>

#include "features/challenges/challenge/C7L1DData.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace ombrix::features::challenges {

namespace {

std::string ViewText(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

std::string C7L1DNumberText(int64_t value) {
    // Negation is done in unsigned arithmetic because the smallest int64_t has no positive
    // counterpart in its own type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // Works from the right, so that an inserted comma does not shift the positions still to come.
    // 1234567 becomes 1234,567 at position 4 and 1,234,567 at position 1; with three digits the
    // position is 0 and no comma is added.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

// Replaces the first placeholder only: "{0} left" with 42 gives "42 left". Text without a
// placeholder comes back unchanged.
std::string C7L1DWithArgument(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// --- Reward label ---

void C7L1DRewardLabelUI::Construct(std::shared_ptr<const C7L1DSystemDataProvider> dataProvider) {
    _dataProvider = std::move(dataProvider);
    if (isActiveAndEnabled()) UpdateRewardUI();
}

// Number, image and title are each optional, and a missing one does not hold back the others.
void C7L1DRewardLabelUI::UpdateRewardUI() {
    if (!_dataProvider) return;
    if (auto* text = rewardCountText.get()) text->text = C7L1DNumberText(_dataProvider->GetTotalReward());
    if (auto* image = rewardImage.get()) image->sprite = rewardSprite;
    if (auto* title = rewardTitleText.get())
        title->text = ViewText(_dataProvider->GetLocalizationKey().Challenge7Level1DBigRewardText);
}

// Overwrites the number alone; the next UpdateRewardUI puts the total reward back.
void C7L1DRewardLabelUI::UpdateRewardCount(int newCount) {
    if (auto* text = rewardCountText.get()) text->text = C7L1DNumberText(newCount);
}

// --- Background ---

void C7L1DBackgroundController::Construct(std::shared_ptr<C7L1DSystemController> systemController,
                                          std::shared_ptr<C7L1DDataModel> dataModel) {
    _systemController = std::move(systemController);
    _dataModel = std::move(dataModel);
    // Kept apart from the two pointers, so that a Construct called with a null service still
    // reaches UpdateBackground and has the missing dependency logged.
    constructed_ = true;
    if (isActiveAndEnabled()) onEnable();
}

// A component of another type also clears the one set before, while null clears it without an
// error. Nothing is repainted here; the new target is used at the next UpdateBackground.
void C7L1DBackgroundController::SetBackgroundComponent(platform::Component* component) {
    if (component && !dynamic_cast<platform::SpriteRenderer*>(component) &&
        !dynamic_cast<platform::Image*>(component)) {
        platform::Log::error("Invalid background component type! Must be SpriteRenderer or Image.");
        backgroundComponent_ = nullptr;
        return;
    }
    backgroundComponent_ = component;
}

void C7L1DBackgroundController::onEnable() {
    // Construct can call this on a component that is already enabled; dropping the old connection
    // first leaves a single subscription.
    changed_.disconnect();
    // Enabled before it is given its services (as it is added): its Construct looks again.
    if (!constructed_) return;
    if (_dataModel)
        changed_ = _dataModel->OnChanged().connect([this](C7L1DDataModel& updated, const C7L1DDataModel& old) {
            // The model reports other changes too, such as a new stage, and those need no repaint.
            if (updated.CurrentState() != old.CurrentState()) UpdateBackground();
        });
    UpdateBackground();
}

void C7L1DBackgroundController::UpdateBackground() {
    // This also runs inside the model's change notification, so a standard exception ends in the
    // log and does not travel back into the code that changed the model.
    try {
        if (!_systemController || !_dataModel) {
            platform::Log::error("C7L1DBackgroundController | System dependencies not initialized");
            return;
        }
        auto* component = backgroundComponent_.get();
        if (!component) {
            platform::Log::error("C7L1DBackgroundController | Background component reference missing");
            return;
        }
        // An empty name marks a sprite as unassigned. Both are required even though one is used at
        // a time, so a missing sprite shows up in the log before its state is reached.
        if (eventBackground.name.empty() || defaultBackground.name.empty()) {
            platform::Log::error("C7L1DBackgroundController | Background sprites not assigned");
            return;
        }
        // Only Playing gets the event sprite; any other UI state gets the default one.
        const platform::Sprite& chosen =
            _dataModel->CurrentUIState() == C7L1DState::Playing ? eventBackground : defaultBackground;
        if (chosen.name.empty()) {
            platform::Log::warning("C7L1DBackgroundController | Attempting to apply null sprite");
            return;
        }
        // Asked on enable and at a change of the run's state only, never per frame.
        if (auto* renderer = dynamic_cast<platform::SpriteRenderer*>(component)) {
            renderer->sprite = chosen;
            if (verboseLogging) platform::Log::info("SpriteRenderer updated with " + chosen.name);
        } else if (auto* image = dynamic_cast<platform::Image*>(component)) {
            image->sprite = chosen;
            if (verboseLogging) platform::Log::info("Image component updated with " + chosen.name);
        } else {
            platform::Log::error("C7L1DBackgroundController | Unsupported background component type");
        }
    } catch (const std::exception& error) {
        platform::Log::error(std::string("Background update failed: ") + error.what());
    }
}

// --- Info bubbles ---

void C7L1DStepButtonListener::Construct(std::shared_ptr<C7L1DSystemController> systemController,
                                        std::shared_ptr<ui::popovers::PopoverProvider> popoverProvider) {
    _systemController = std::move(systemController);
    _popoverProvider = std::move(popoverProvider);
    if (isActiveAndEnabled()) onEnable();
}

void C7L1DStepButtonListener::onEnable() {
    // Removes an earlier listener first, since Construct may call this a second time and one click
    // would then open two bubbles.
    onDisable();
    auto* button = popoverButton.get();
    if (!button) return;
    listener_ = button->onClick.AddListener([this] { OnClick(); });
    listening_ = true;
}

void C7L1DStepButtonListener::onDisable() {
    // The flag tells whether listener_ holds a live registration, so disabling twice, or before
    // any button was found, does nothing.
    if (!listening_) return;
    if (auto* button = popoverButton.get()) button->onClick.RemoveListener(listener_);
    listening_ = false;
}

// Gives empty text without a controller or data provider. The avatar text is the only one with a
// number: the users still in the run at the current stage.
std::string C7L1DStepButtonListener::TextFor(ButtonType type) const {
    if (!_systemController || !_systemController->dataProvider()) return {};
    const auto& keys = _systemController->dataProvider()->GetLocalizationKey();
    switch (type) {
        case ButtonType::Avatar: {
            const auto& model = _systemController->model();
            const int32_t stage = model ? model->CurrentStage() : 0;
            return C7L1DWithArgument(ViewText(keys.MainScreenStartingStepDescriptionText),
                                     std::to_string(_systemController->GetRemainingUserCount(stage)));
        }
        case ButtonType::Reward: return ViewText(keys.MainScreenRewardStepDescriptionText);
        // Leaves the switch for the steps text below, which also serves a value outside the listed
        // ones.
        case ButtonType::Step: break;
    }
    return ViewText(keys.MainScreenStepsDescriptionText);
}

void C7L1DStepButtonListener::OnClick() {
    // Built on each click, so the count and the translation are current. It is stored even when
    // the check below finds that no bubble can be opened.
    popoverText = TextFor(buttonType);
    auto* parent = parentTransform.get();
    if (!_popoverProvider || !popoverPrefab || !parent) return;
    _popoverProvider->CreatePopover(*popoverPrefab, topPopover, popoverText, *parent, parent->position().x);
}

}  // namespace ombrix::features::challenges
