/*
 * Ties popups to the running tutorial: one component fills in texts when enabled, the other hides
 * its object when a tutorial finishes.
 */
#include "map/tutorials/TutorialPopupComponents.h"

#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::tutorials {

void TutorialPopupDescriptionText::onEnable() {
    if (!_currentTutorialGetter) return;
    const auto tutorial = _currentTutorialGetter->GetCurrentTutorial();
    if (!tutorial || !tutorial->isSoft()) return;
    // The isSoft check above is what permits this unchecked cast; keep the two together.
    const auto& soft = static_cast<const TutorialMultiStepsSoft&>(*tutorial);
    using localization::GetTranslationFromLocalizedTexts;
    if (titleText) titleText->text = GetTranslationFromLocalizedTexts::GetLocalizedText(soft.titleKey);
    if (descriptionText)
        descriptionText->text = GetTranslationFromLocalizedTexts::GetLocalizedText(soft.descriptionKey);
}

void OnTutorialFinishedCloseSelf::Construct(TutorialControllerBase& tutorialControllerBase) {
    // The callback captures this, so the connection is kept in finished_ for onDestroy to cut.
    finished_ = tutorialControllerBase.OnTutorialFinished.connect([this] { gameObject().setActive(false); });
}

}  // namespace ombrix::map::tutorials
