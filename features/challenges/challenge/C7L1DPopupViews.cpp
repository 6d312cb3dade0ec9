/*
 * Fills the small popups with translated texts and carries out their button clicks. The views read
 * their text keys from the data provider at each opening, so a reopened popup is written afresh.
 * The buttons act through the popup manager, which they hold weakly and lock per click; once it is
 * gone a click does nothing.
 */
#include "features/challenges/challenge/C7L1DPopupViews.h"

#include "features/challenges/ChallengeProfile.h"
#include "features/challenges/challenge/C7L1DData.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::challenges {

// --- Start popup ---

void C7L1DStartPopupUI::Construct(std::shared_ptr<const C7L1DSystemDataProvider> dataProvider,
                                  std::shared_ptr<C7L1DDataModel> dataModel) {
    dataProvider_ = std::move(dataProvider);
    dataModel_ = std::move(dataModel);
}

void C7L1DStartPopupUI::Open() {
    if (!dataProvider_ || !dataModel_) return;
    // Each mark is written only while it still has to change, so reopening a popup whose marks are
    // settled leaves the model alone.
    if (!dataModel_->HasShownMapButtonNotification()) dataModel_->SetHasShownMapButtonNotification(true);
    if (dataModel_->CanStartPopupOpenAutomatically()) dataModel_->PopupAutomaticallyShown(false);
    const auto& keys = dataProvider_->GetLocalizationKey();
    if (titleText)
        titleText->text =
            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(keys.Challenge7Level1DHeaderText);
    if (descriptionText)
        descriptionText->text =
            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(keys.StartScreenDescriptionText);
}

void C7L1DStartPopupUI::onCloned(const platform::CloneMap& map) {
    titleText = map.map(titleText);
    descriptionText = map.map(descriptionText);
}

// --- Start button ---

void C7L1DStartButtonListener::Construct(std::shared_ptr<C7L1DSystemController> systemController,
                                         std::shared_ptr<ChallengeProfile> profile,
                                         std::weak_ptr<ui::popups::PopupManager> popupManager) {
    systemController_ = std::move(systemController);
    profile_ = std::move(profile);
    popupManager_ = std::move(popupManager);
}

// The checks run in a fixed order: the name comes before the right to join, so a player without a
// name gets the name popup even when joining would be refused.
void C7L1DStartButtonListener::OnClickListener() {
    const auto popups = popupManager_.lock();
    if (!popups || !systemController_) return;
    // Joining needs a name.
    if (!profile_ || !profile_->HasDisplayName()) {
        popups->OpenPopup(ChallengeProfile::SetUsernamePopup, true);
        return;
    }
    if (!systemController_->CanJoin()) {
        platform::Log::warning("Cannot start challenge: Conditions not met.");
        return;
    }
    // Joining must come before the lobby opens: the lobby copies the model's state as the one last
    // shown, and opened first it would record the state before the join. The main screen would
    // then take the join for news to animate.
    systemController_->PlayingChallenge();
    const auto& names = systemController_->dataProvider()->GetPopupNames();
    popups->CloseThenOpenPopup(names.StartPopupName, names.LobbyScreenName, true);
}

// --- Waiting popup ---

void C7L1DWaitingPopupUI::Construct(std::shared_ptr<C7L1DSystemController> systemController) {
    systemController_ = std::move(systemController);
}

void C7L1DWaitingPopupUI::Open() {
    if (!systemController_) return;
    const auto& keys = systemController_->dataProvider()->GetLocalizationKey();
    if (titleText)
        titleText->text =
            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(keys.Challenge7Level1DHeaderText);
    if (descriptionText)
        descriptionText->text =
            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(keys.WaitingPopupDescriptionText);
}

// The three references are moved from the source window's texts to the copy's, otherwise Open on
// the copy would write into the source.
void C7L1DWaitingPopupUI::onCloned(const platform::CloneMap& map) {
    titleText = map.map(titleText);
    descriptionText = map.map(descriptionText);
    countdownTimerText = map.map(countdownTimerText);
}

// --- Info button ---

void C7L1DInfoButtonListener::Construct(std::shared_ptr<const C7L1DSystemDataProvider> dataProvider,
                                        std::weak_ptr<ui::popups::PopupManager> popupManager) {
    dataProvider_ = std::move(dataProvider);
    popupManager_ = std::move(popupManager);
}

void C7L1DInfoButtonListener::OnClickListener() {
    const auto popups = popupManager_.lock();
    if (!popups || !dataProvider_) return;
    popups->OpenPopupAdditively(dataProvider_->GetPopupNames().InfoScreenName, true);
}

}  // namespace ombrix::features::challenges
