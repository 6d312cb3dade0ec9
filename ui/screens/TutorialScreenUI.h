#pragma once
// The tutorial screen that closes itself: each showing hides its close button's use for 2.5 s,
// shows the tap-to-continue text after `textDelayDuration` and closes "Popup_Tutorial" after
// `waitDuration`, all in scaled game time. A popup above it at that moment keeps it open: the
// stack closes only its top popup.
#include <memory>

#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/routine/IEnumerator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweens/TweenSequence.h"

namespace ombrix::ui::screens {

class TutorialScreenUI final : public platform::Cloneable<TutorialScreenUI, platform::RoutineBehaviour> {
public:
    static constexpr const char* PopupName = "Popup_Tutorial";
    static constexpr float CloseButtonDelay = 2.5f;

    TutorialScreenUI() = default;
    TutorialScreenUI(const TutorialScreenUI& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }

    void CloseCor();
    void OpenTapToContinueTextCor();
    void OpenCloseButtonCor();

    float waitDuration = 0.0f;
    float textDelayDuration = 0.0f;
    platform::Ref<platform::UIText> tapToContinueText;
    // Played by the screen's own animation events, not by this component.
    platform::Ref<tweens::TweenSequence> tweenSequence;
    platform::Ref<platform::Button> closeButton;

protected:
    void onEnable() override;

private:
    platform::Routine Close();
    platform::Routine OpenTapToContinueText();
    platform::Routine OpenCloseButton(float seconds);

    std::shared_ptr<popups::PopupManager> _popupManager;
};

}  // namespace ombrix::ui::screens
