/*
 * Runs the tutorial screen's timing as three independent routines, which onEnable starts together.
 * Each waits once for its own duration and then does one thing, so their order on screen follows
 * from the durations alone: with a `waitDuration` below CloseButtonDelay the popup is asked to
 * close before its button becomes usable.
 */
#include "ui/screens/TutorialScreenUI.h"

#include "foundation/common/WaitFor.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::screens {

TutorialScreenUI::TutorialScreenUI(const TutorialScreenUI& other)
    : Cloneable<TutorialScreenUI, platform::RoutineBehaviour>(other),
      waitDuration(other.waitDuration),
      textDelayDuration(other.textDelayDuration),
      tapToContinueText(other.tapToContinueText),
      tweenSequence(other.tweenSequence),
      closeButton(other.closeButton),
      _popupManager(other._popupManager) {}

// The popup manager is a shared service and not part of the cloned hierarchy, so it is not mapped.
void TutorialScreenUI::onCloned(const platform::CloneMap& map) {
    tapToContinueText = map.map(tapToContinueText);
    tweenSequence = map.map(tweenSequence);
    closeButton = map.map(closeButton);
}

void TutorialScreenUI::onEnable() {
    // An earlier showing may have left the button usable, so each one starts by locking it.
    if (closeButton) closeButton->interactable = false;
    CloseCor();
    OpenTapToContinueTextCor();
    OpenCloseButtonCor();
}

void TutorialScreenUI::CloseCor() { StartCoroutine(Close().share()); }
void TutorialScreenUI::OpenTapToContinueTextCor() { StartCoroutine(OpenTapToContinueText().share()); }
void TutorialScreenUI::OpenCloseButtonCor() { StartCoroutine(OpenCloseButton(CloseButtonDelay).share()); }

platform::Routine TutorialScreenUI::Close() {
    const auto wait = utilities::common::WaitFor::Seconds(waitDuration);
    co_yield wait;
    if (_popupManager) _popupManager->ClosePopup(PopupName);
}

platform::Routine TutorialScreenUI::OpenTapToContinueText() {
    const auto wait = utilities::common::WaitFor::Seconds(textDelayDuration);
    co_yield wait;
    if (tapToContinueText) tapToContinueText->gameObject().setActive(true);
}

platform::Routine TutorialScreenUI::OpenCloseButton(float seconds) {
    const auto wait = utilities::common::WaitFor::Seconds(seconds);
    co_yield wait;
    if (closeButton) closeButton->interactable = true;
}

}  // namespace ombrix::ui::screens
