#pragma once
// The buttons around the decoration view: the brush button that opens and closes it, the two
// full-screen touch buttons that pass a tap on to the room (in the view and in the room
// preview), the decoration tutorial popup's button, and the continue button of the
// not-enough-stars popup, which closes that popup and then asks for the level-play popup.
//
// The touch buttons wire only their own click: unlike every other button they play no click
// sound. The view's one is enabled while the view is open and disabled while an item's choice
// ends (the choice's end re-opens the view, which enables it again); the map's button activator
// never enables it while the view is closed. The preview's one is off while an item is chosen.
#include <memory>

#include "decoration/placement/ComponentSubscriptions.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::utilities::common {
class CoroutineRunner;
}  // namespace ombrix::utilities::common

namespace ombrix::systems::levels {
class ILevelPlayOpener;
}  // namespace ombrix::systems::levels

namespace ombrix::decoration {

class IRoomOnScreen;
class ConceptPlayerInputListener;

class DecorationBrushButtonListener final
    : public platform::Cloneable<DecorationBrushButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(platform::SignalBus* signalBus, const IRoomOnScreen* conceptLoader);
    // Opens the view when it is closed, closes it when it is open.
    void OnClickListener() override;

private:
    platform::SignalBus* _signalBus = nullptr;
    const IRoomOnScreen* _conceptLoader = nullptr;
};

class DecorationCallRaycastButtonListener final
    : public platform::Cloneable<DecorationCallRaycastButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ConceptPlayerInputListener> conceptPlayerInputListener,
                   platform::SignalBus* signalBus, const IRoomOnScreen* conceptLoader);
    void OnClickListener() override;
    // Only while the decoration view is open; otherwise the button stays as it is.
    void TryActivateButton() override;
    void EnableButton();
    void DisableButton();

protected:
    void onDestroy() override { _subscriptions.Clear(); }
    void start() override;

private:
    std::shared_ptr<ConceptPlayerInputListener> _conceptPlayerInputListener;
    const IRoomOnScreen* _conceptLoader = nullptr;
    ComponentSubscriptions _subscriptions;
    bool _wired = false;
};

class DecorationPreviewCallRaycastButtonListener final
    : public platform::Cloneable<DecorationPreviewCallRaycastButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ConceptPlayerInputListener> conceptPlayerInputListener,
                   platform::SignalBus* signalBus);
    void OnClickListener() override;
    void EnableButton();
    void DisableButton();

protected:
    void onDestroy() override { _subscriptions.Clear(); }
    void start() override;

private:
    std::shared_ptr<ConceptPlayerInputListener> _conceptPlayerInputListener;
    ComponentSubscriptions _subscriptions;
    bool _wired = false;
};

class DecorationTutorialStepButtonListener final
    : public platform::Cloneable<DecorationTutorialStepButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

    std::shared_ptr<ui::popups::Popup> tutorialStepPopup;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class NotEnoughContinueButtonListener final
    : public platform::Cloneable<NotEnoughContinueButtonListener, ui::AbstractButtonListener> {
public:
    // The popup the top bar's star counter opens.
    static constexpr const char* PopupName = "Popup_NotEnoughStar";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   utilities::common::CoroutineRunner* coroutineRunner,
                   std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener);
    // Starts the task and does not wait for it; a second click starts a second one.
    void OnClickListener() override;
    // Closes the popup, waits for its closing (none when it was not on top), opens the level play.
    platform::Routine OpenLevelPlayTask();

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Ref<utilities::common::CoroutineRunner> _coroutineRunner;
    std::shared_ptr<systems::levels::ILevelPlayOpener> _levelPlayOpener;
};

}  // namespace ombrix::decoration
