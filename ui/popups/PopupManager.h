#pragma once
// The popup stack of one scene. Every popup, screen and bar opens and closes through it, by its
// asset or the asset's name; the top of the stack is the active popup and each asset is in it
// at most once. Opening hides the popups beneath with their pop-out animations, shows the new
// window with its pop-in and puts the one shared background directly beneath it; closing
// reverses that and shows the popup beneath again.
//
// Every operation that takes time is a routine on the scene's routine runner and answers its
// handle, so a caller may wait for the whole open or close; one that starts nothing answers
// none. Refusals are logged with "PopupManager | " and change nothing. Events:
//   PopupOpened    at the end of an activation, after the pop-in wait (again whenever a hidden
//                  popup becomes the visible top once more);
//   PopupClosed    after the window was destroyed and the end of that frame passed;
//   AllPopupClosed when a close leaves the stack empty, when a close request meets an empty
//                  stack, and from a close-all that had nothing to close.
//
// Routines of one stack may overlap (a close started during an open's pop-in) and interleave at
// their waits. A close always removes the popup it was asked to close, found by identity, even
// when another popup was opened on top of it during its pop-out.
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Ref.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"

namespace platform {
class DiContainer;
class GameObject;
class Transform;
}  // namespace platform

namespace ombrix::ui::popups {

class PopupManager {
public:
    using Handle = std::shared_ptr<platform::Coroutine>;
    using PopupPtr = std::shared_ptr<Popup>;

    // The popup parent is the scene's popup layer (every window becomes its child); the
    // background, expected to be one of its children, may be absent. Templates are instantiated
    // through the container so their objects receive their services.
    PopupManager(platform::Transform& popupParent, platform::Transform* popupBackground,
                 ombrix::utilities::common::CoroutineRunner& coroutineRunner, platform::DiContainer& container,
                 std::shared_ptr<IPopupAssets> assets);
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;
    // Stops the stack's routines that still run.
    ~PopupManager();

    Handle OpenPopup(const PopupPtr& popupName, bool openBackground = true);
    Handle OpenPopup(const std::string& popupName, bool openBackground = true);
    Handle OpenPopupAdditively(const std::string& popupName, bool openBackground = true);
    Handle OpenPopupAdditively(const PopupPtr& popup, bool openBackground = true);
    Handle ClosePopup(const PopupPtr& popup, bool ignoreTick = false);
    Handle ClosePopup(const std::string& popupName, bool ignoreTick = false);
    Handle CloseThenOpenPopup(const std::string& closePopupName, const std::string& openPopupName,
                              bool openBackground = true);
    Handle CloseThenOpenPopup(const PopupPtr& closePopup, const PopupPtr& openPopup, bool openBackground = true);
    Handle CloseThenOpenPopupAdditively(const std::string& closePopupName, const std::string& openPopupName);
    Handle CloseAllPopups();
    void OpenBackground();
    void CloseBackground();
    // The scene that made the stack ends: the popups still in it are forgotten (their windows go
    // with the scene), its routines still running stop and its events lose their handlers. A
    // popup's template may hold this stack, so one left here, held by an unfinished open or close
    // or captured by a handler (an event keeps a handler disconnected during a raise until its
    // next connection), would keep both.
    void ForgetStack();
    bool IsPopupActive(const PopupPtr& popup) const;
    bool IsPopupInStack(const PopupPtr& popup) const;
    // The asset of that name; none (logged) when the load fails or finds nothing.
    PopupPtr GetPopupWithGiveName(const std::string& popupName) const;

    platform::Transform* PopupParent() const { return _popupParent.get(); }
    // The runner the stack's opens and closes run on, for whoever waits for one of them.
    ombrix::utilities::common::CoroutineRunner* Runner() const { return _coroutineRunner.get(); }
    platform::Transform* GetWindowTransform() const { return _popupParent.get(); }
    platform::Transform* PopupBackground() const { return _popupBackground.get(); }
    // Bottom first; the last entry is the top.
    const std::vector<PopupPtr>& PopupStack() const { return popupStack; }
    PopupPtr ActivePopup() const;
    platform::GameObject* ActivePopupObjectInScene() const;
    platform::GameObject* ActivePopupSubContainerInScene() const;
    // The templates, not their instances; none when the stack is empty.
    const std::vector<std::shared_ptr<const platform::GameObject>>* AdditionalsOfActivePopup() const;

    platform::Event<> AllPopupClosed;
    platform::Event<PopupPtr> PopupOpened;
    platform::Event<PopupPtr> PopupClosed;

    static void Log(const std::string& text);

private:
    bool AddPopupToStack(const PopupPtr& popup);
    void GenerateWindow(const PopupPtr& popup);
    platform::Routine HidePopups();
    Handle Tick(bool openBackground);
    platform::Routine ActivateFirstPopup();
    void ArrangeBackground(bool openBackground);
    platform::Routine OpenRoutine(PopupPtr popup, bool openBackground);
    platform::Routine CloseRoutine(bool ignoreTick);
    platform::Routine CloseThenOpenRoutine(PopupPtr closePopup, PopupPtr openPopup, bool openBackground);
    platform::Routine CloseThenOpenAdditivelyRoutine(PopupPtr closePopup, PopupPtr openPopup);
    platform::Routine CloseAllRoutine();
    Handle Start(platform::Routine routine);
    void RemoveFromStack(const PopupPtr& popup);
    void DestroyWindow(const PopupPtr& popup);
    void StopRoutines();

    platform::Ref<platform::Transform> _popupParent;
    platform::Ref<platform::Transform> _popupBackground;
    std::vector<PopupPtr> popupStack;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> _coroutineRunner;
    platform::DiContainer* _container;
    std::shared_ptr<IPopupAssets> _assets;
    std::vector<Handle> running_;
    bool openFailed_ = false;
};

// Lets the scene's popup stack be inspected in the editor; no behaviour of its own.
class PopupManagerDebugger final : public platform::Cloneable<PopupManagerDebugger> {
public:
    void Construct(std::shared_ptr<PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    std::shared_ptr<PopupManager> _popupManager;
};

}  // namespace ombrix::ui::popups
