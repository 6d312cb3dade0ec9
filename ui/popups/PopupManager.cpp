/*
 * Keeps an ordered stack of popups and gives a pushed popup one inactive window under the popup
 * layer. Opening pushes and builds first, hides what shows (unless additive), then calls Tick,
 * which activates the top window and places the background. Closing plays the pop-out, takes the
 * popup off the stack, destroys its window and, unless told not to, calls Tick for the popup
 * beneath. The timed work runs as routines handed to Start, which records unfinished ones in
 * running_ so that they can be stopped together. Because routines interleave at their waits, they
 * look at popupStack again after waiting instead of relying on what they saw before.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <exception>

#include "foundation/common/BehaviourRoutines.h"
#include "foundation/common/WaitFor.h"
#include "foundation/extensions/ContainerExtensions.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "ui/popups/PopupContainer.h"

namespace ombrix::ui::popups {

namespace {

using common = ombrix::utilities::common::WaitFor;

// The content's child under which tutorial steps put their own content.
constexpr const char* kSubContainerName = "Popup_Container";
// A window's rectangle fills the popup layer.
void FillParent(platform::RectTransform& rect) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
}

std::string NameOf(const PopupManager::PopupPtr& popup) { return popup ? popup->name() : "null"; }

// Looks at direct children only and takes the first of that name; null when there is none.
platform::GameObject* FindChild(platform::GameObject& parent, const std::string& name) {
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i).name() == name) return &parent.child(i);
    return nullptr;
}

}  // namespace

PopupManager::PopupManager(platform::Transform& popupParent, platform::Transform* popupBackground,
                           ombrix::utilities::common::CoroutineRunner& coroutineRunner,
                           platform::DiContainer& container, std::shared_ptr<IPopupAssets> assets)
    : _popupParent(popupParent),
      _popupBackground(popupBackground),
      _coroutineRunner(coroutineRunner),
      _container(&container),
      _assets(std::move(assets)) {}

// The routines work on this stack; none may step after it is gone.
PopupManager::~PopupManager() { StopRoutines(); }

// Leaves the windows and each popup's ObjectInScene alone. The events are cleared last, once no
// recorded routine is left to raise them.
void PopupManager::ForgetStack() {
    popupStack.clear();
    StopRoutines();
    AllPopupClosed.clear();
    PopupOpened.clear();
    PopupClosed.clear();
}

// When the runner is already gone there is nothing to stop it through, so the handles are just
// dropped.
void PopupManager::StopRoutines() {
    auto* runner = _coroutineRunner.get();
    if (runner)
        for (const Handle& handle : running_)
            if (handle && !handle->done()) ombrix::utilities::common::BehaviourRoutines::StopCoroutine(*runner, handle);
    running_.clear();
}

void PopupManager::Log(const std::string& text) { platform::Log::info("PopupManager | " + text); }

// The routine's first step runs inside this call, up to its first wait, so the stack may already
// have changed when the handle comes back. A routine that finishes in that step is not recorded.
PopupManager::Handle PopupManager::Start(platform::Routine routine) {
    // Finished handles are swept out on each start, which keeps running_ from growing over the
    // life of the scene.
    std::erase_if(running_, [](const Handle& handle) { return !handle || handle->done(); });
    auto* runner = _coroutineRunner.get();
    if (!runner) {
        Log("no routine runner; the request is dropped.");
        return nullptr;
    }
    Handle handle = runner->TryStartCoroutine(std::move(routine));
    if (handle && !handle->done()) running_.push_back(handle);
    return handle;
}

// --- queries ---

PopupManager::PopupPtr PopupManager::ActivePopup() const { return popupStack.empty() ? nullptr : popupStack.back(); }

// The null test matters on an empty stack: ActivePopup() is null there too, and a null popup would
// compare equal to it.
bool PopupManager::IsPopupActive(const PopupPtr& popup) const { return popup && ActivePopup() == popup; }

bool PopupManager::IsPopupInStack(const PopupPtr& popup) const {
    return popup && std::find(popupStack.begin(), popupStack.end(), popup) != popupStack.end();
}

// Answers the content instance inside the window, not the window itself. Null when the stack is
// empty, the window is gone or the holder has no content.
platform::GameObject* PopupManager::ActivePopupObjectInScene() const {
    const PopupPtr top = ActivePopup();
    platform::GameObject* window = top ? top->ObjectInScene.get() : nullptr;
    auto* container = window ? window->getComponent<PopupContainer>() : nullptr;
    return container ? container->Popup.get() : nullptr;
}

platform::GameObject* PopupManager::ActivePopupSubContainerInScene() const {
    const PopupPtr top = ActivePopup();
    platform::GameObject* window = top ? top->ObjectInScene.get() : nullptr;
    auto* container = window ? window->getComponent<PopupContainer>() : nullptr;
    return container ? container->SubContainer.get() : nullptr;
}

// Points into the popup's own list, so the pointer must not be kept beyond the popup's life.
const std::vector<std::shared_ptr<const platform::GameObject>>* PopupManager::AdditionalsOfActivePopup() const {
    const PopupPtr top = ActivePopup();
    return top ? &top->Additionals : nullptr;
}

PopupManager::PopupPtr PopupManager::GetPopupWithGiveName(const std::string& popupName) const {
    // A failed load becomes a null popup, which AddPopupToStack and ClosePopup both refuse, so the
    // overloads taking a name need no check of their own. Exceptions not derived from
    // std::exception still pass through.
    try {
        return _assets ? _assets->LoadPopup(popupName) : nullptr;
    } catch (const std::exception& error) {
        platform::Log::info(std::string("Popup cant found. ") + error.what());
        return nullptr;
    }
}

// --- the stack and the windows ---

bool PopupManager::AddPopupToStack(const PopupPtr& popup) {
    // Must come before the duplicate test, which answers false for null and would let it through
    // to popup->name().
    if (!popup) {
        Log("Exception: null popup object sent to manager!");
        return false;
    }
    if (IsPopupInStack(popup)) {
        Log("Exception: Popup stack contains " + popup->name() + " already!");
        return false;
    }
    Log(popup->name() + " added to popup stack.");
    // Pushed before the window is built, so an attempt to open the same popup again from inside
    // the build is refused as a duplicate.
    popupStack.push_back(popup);
    try {
        GenerateWindow(popup);
    } catch (...) {
        // A popup without a window would stay pushed for good and refuse every later open.
        RemoveFromStack(popup);
        // Passed on after the rollback: OpenRoutine notes the failure for OpenPopup, while an
        // additive open lets it reach its caller directly.
        throw;
    }
    return true;
}

namespace {

// What a popup that is too wide keeps clear of the window's edges each side.
constexpr float kFitMargin = 8.0f;

// A popup that fits across the window, laid out in pixels wider than the layer it opens on, is
// drawn smaller, whole and centred; one that fits keeps its size.
void FitAcross(platform::GameObject& popup, const platform::GameObject& layer) {
    const auto* rect = popup.getComponent<platform::RectTransform>();
    const auto* room = layer.getComponent<platform::RectTransform>();
    if (!rect || !room) return;
    const float width = rect->rect().width;
    // The margin is taken off both sides: a layer 320 wide leaves 304, so a popup 400 wide gets
    // scale 0.76 and is drawn 304 wide.
    const float across = room->rect().width - 2.0f * kFitMargin;
    // The comparison is with the full layer width, not the width less margins: on a 320 layer a
    // 310 popup keeps its size. The zero tests prevent a division by zero and a zero or negative
    // scale on a layer 16 wide or less.
    if (width <= 0.0f || across <= 0.0f || width <= room->rect().width) return;
    const float scale = across / width;
    popup.transform().setLocalScale({scale, scale, 1.0f});
}

}  // namespace

// Builds the window as a container object holding the additionals and the content. Throws when the
// layer or the template is missing; the caller then takes the popup off the stack.
void PopupManager::GenerateWindow(const PopupPtr& popup) {
    // A popup that still has a live window keeps it; DestroyWindow clears the reference so that
    // the next open builds a fresh one.
    if (popup->ObjectInScene) return;
    platform::Transform* parent = _popupParent.get();
    if (!parent || !parent->gameObject().scene()) throw std::logic_error("the popup layer is gone");
    const auto& content = popup->ContentTemplate();
    if (!content) throw std::invalid_argument("popup " + popup->name() + " has no content template");

    platform::Scene& scene = *parent->gameObject().scene();
    platform::GameObject& window = scene.createGameObject(content->name() + " Container", &parent->gameObject());
    // Stays inactive until ActivateFirstPopup. An active window would be taken as already shown,
    // and would get neither its pop-in nor PopupOpened.
    window.setActive(false);
    try {
        window.transform().setLocalPosition({});
        window.transform().setLocalScale(platform::Vector3::one());
        FillParent(window.addComponent<platform::RectTransform>());
        auto& holder = window.addComponent<PopupContainer>();
        // Additionals are instantiated before the content; empty entries are skipped.
        for (const auto& additional : popup->Additionals) {
            if (!additional) continue;
            extentionsassembly::ContainerExtensions::InstantiatePrefab(*_container, additional->transform(), scene,
                                                                       &window);
        }
        platform::Transform& instance = extentionsassembly::ContainerExtensions::InstantiatePrefab(
            *_container, content->transform(), scene, &window);
        holder.Popup = instance.gameObject();
        if (instance.gameObject().getComponent<FitsAcrossWindow>())
            FitAcross(instance.gameObject(), parent->gameObject());
        // Null when the content has no such child, and ActivePopupSubContainerInScene then answers
        // null as well.
        holder.SubContainer = FindChild(instance.gameObject(), kSubContainerName);
    } catch (...) {
        // Takes the half-built window away together with whatever was already instantiated beneath
        // it.
        scene.destroyImmediate(window);
        throw;
    }
    // Set last, so a build that throws leaves the popup without a window reference and a later
    // open can try again.
    popup->ObjectInScene = window;
}

// Does nothing for a popup that is not in the stack. The window is untouched; DestroyWindow deals
// with that separately.
void PopupManager::RemoveFromStack(const PopupPtr& popup) {
    const auto found = std::find(popupStack.begin(), popupStack.end(), popup);
    if (found != popupStack.end()) popupStack.erase(found);
}

void PopupManager::DestroyWindow(const PopupPtr& popup) {
    if (platform::GameObject* window = popup->ObjectInScene.get()) {
        // Out of the popup layer at once, so the background's place counts only live windows.
        window->setParent(nullptr, false);
        window->destroy();
    }
    popup->ObjectInScene = nullptr;
}

platform::Routine PopupManager::HidePopups() {
    // The live stack, top down: other routines may change it during a wait.
    for (size_t depth = 0; depth < popupStack.size(); ++depth) {
        // Depth 0 is the top: with three popups, depths 0, 1 and 2 read indices 2, 1 and 0. The
        // loop tests the size again after a wait, so the subtraction cannot wrap when the stack
        // shrinks.
        const PopupPtr popup = popupStack[popupStack.size() - 1 - depth];
        platform::GameObject* window = popup->ObjectInScene.get();
        // Also passes over the popup just pushed by OpenRoutine, whose window is still inactive.
        if (!window || !window->activeSelf()) continue;
        // The window may be destroyed by a close during the wait. The reference then tests false,
        // where the raw pointer would dangle.
        platform::Ref<platform::GameObject> held(window);
        const float duration =
            popup->PopupTransformInScene() ? popup->PlayPopOutAnimation(*popup->PopupTransformInScene()) : 0.0f;
        // Without a pop-out time the window is hidden in the same step, unlike a close, which
        // waits even for zero seconds.
        if (duration > 0.0f) {
            auto wait = common::Seconds(duration);
            co_yield wait;
        }
        if (held) held->setActive(false);
    }
}

// Brings the view in line with the stack. On an empty stack it answers null and the background is
// switched off.
PopupManager::Handle PopupManager::Tick(bool openBackground) {
    Handle handle;
    if (ActivePopup())
        handle = Start(ActivateFirstPopup());
    else
        Log("popup stack is empty.");
    ArrangeBackground(openBackground);
    return handle;
}

platform::Routine PopupManager::ActivateFirstPopup() {
    const PopupPtr top = ActivePopup();
    platform::GameObject* window = top ? top->ObjectInScene.get() : nullptr;
    // A window already showing ends here with no second pop-in and no PopupOpened, as when a close
    // uncovers a popup that an additive open had left visible.
    if (!window || window->activeSelf()) co_return;
    window->setActive(true);
    platform::Transform* content = top->PopupTransformInScene();
    const float duration = content ? top->PlayPopInAnimation(*content) : 0.0f;
    // A zero duration still waits for the next frame.
    auto wait = common::Seconds(duration);
    co_yield wait;
    PopupOpened.raise(ActivePopup());
}

void PopupManager::ArrangeBackground(bool openBackground) {
    platform::Transform* background = _popupBackground.get();
    if (!background) return;
    platform::GameObject& object = background->gameObject();
    // An empty stack switches the background off even when the caller asked for it.
    if (!ActivePopup() || !openBackground) {
        object.setActive(false);
        return;
    }
    object.setActive(true);
    // Directly beneath the parent's last child, the newest window.
    const platform::Transform* parent = _popupParent.get();
    const size_t count = parent ? parent->gameObject().childCount() : 0;
    // With children background, A, B the count is 3 and the background moves to index 1, giving A,
    // background, B. Below two children the subtraction would wrap, so index 0 is used.
    object.setSiblingIndex(count >= 2 ? count - 2 : 0);
}

// --- opening ---

PopupManager::Handle PopupManager::OpenPopup(const PopupPtr& popupName, bool openBackground) {
    // An open started by a listener inside this first step keeps its own answer.
    const bool outer = openFailed_;
    // Cleared before Start because OpenRoutine builds the window in its first step and sets the
    // flag during that call.
    openFailed_ = false;
    Handle handle = Start(OpenRoutine(popupName, openBackground));
    const bool failed = openFailed_;
    openFailed_ = outer;
    return failed ? nullptr : handle;
}

PopupManager::Handle PopupManager::OpenPopup(const std::string& popupName, bool openBackground) {
    return OpenPopup(GetPopupWithGiveName(popupName), openBackground);
}

// The popup is taken by value so the suspended routine keeps it alive. The push comes before any
// wait, so the popup counts as in the stack once OpenPopup returns.
platform::Routine PopupManager::OpenRoutine(PopupPtr popup, bool openBackground) {
    bool pushed = false;
    try {
        pushed = AddPopupToStack(popup);
    } catch (...) {
        openFailed_ = true;
        throw;
    }
    if (!pushed) co_return;
    // Runs to its end before Tick, so the new window appears after the old ones have played out.
    auto hide = HidePopups();
    co_yield hide;
    Handle activation = Tick(openBackground);
    if (activation) co_yield activation;
}

PopupManager::Handle PopupManager::OpenPopupAdditively(const std::string& popupName, bool openBackground) {
    return OpenPopupAdditively(GetPopupWithGiveName(popupName), openBackground);
}

// Skips HidePopups, so windows beneath stay as they are. The push and the build happen in this
// call, not in a routine.
PopupManager::Handle PopupManager::OpenPopupAdditively(const PopupPtr& popup, bool openBackground) {
    if (!AddPopupToStack(popup)) return nullptr;
    return Tick(openBackground);
}

// --- closing ---

PopupManager::Handle PopupManager::ClosePopup(const PopupPtr& popup, bool ignoreTick) {
    Log("popup close request : " + NameOf(popup));
    const PopupPtr top = ActivePopup();
    if (!top) {
        AllPopupClosed.raise();
        Log("popup stack is empty.");
        return nullptr;
    }
    // Matched by name here, not by identity.
    if (popup && top->name() == popup->name()) return Start(CloseRoutine(ignoreTick));
    // Only the top can be closed: with B above A, a request for A ends here and changes nothing.
    Log("You tried to close '" + NameOf(popup) + "' but open popups name is '" + top->name() + "'.");
    return nullptr;
}

PopupManager::Handle PopupManager::ClosePopup(const std::string& popupName, bool ignoreTick) {
    return ClosePopup(GetPopupWithGiveName(popupName), ignoreTick);
}

platform::Routine PopupManager::CloseRoutine(bool ignoreTick) {
    // Read in the first step, which Start runs at once, so this is the popup whose name ClosePopup
    // has just matched.
    const PopupPtr closing = ActivePopup();
    if (!closing) co_return;
    platform::Transform* content = closing->PopupTransformInScene();
    const float duration = content ? closing->PlayPopOutAnimation(*content) : 0.0f;
    auto wait = common::Seconds(duration);
    co_yield wait;

    if (popupStack.empty()) co_return;
    const PopupPtr top = ActivePopup();
    if (top != closing)
        Log("The active popup was '" + closing->name() + "' but the topmost popup is now '" + NameOf(top) + "'; '" +
            closing->name() + "' is the one closed. This is possibly a race condition.");
    // Another close may have removed it during the wait.
    if (!IsPopupInStack(closing)) co_return;
    RemoveFromStack(closing);
    DestroyWindow(closing);

    auto endOfFrame = common::EndOfFrame();
    co_yield endOfFrame;
    PopupClosed.raise(closing);
    // With ignoreTick the popup beneath is not shown and the background is left as it was; the
    // open or close that follows takes care of both.
    if (!ignoreTick) {
        Handle activation = Tick(true);
        if (activation) co_yield activation;
    }
    // Tested after the activation, so a popup opened by a PopupClosed listener keeps
    // AllPopupClosed from being raised.
    if (popupStack.empty()) AllPopupClosed.raise();
}

PopupManager::Handle PopupManager::CloseThenOpenPopup(const std::string& closePopupName,
                                                      const std::string& openPopupName, bool openBackground) {
    PopupPtr closing = GetPopupWithGiveName(closePopupName);
    PopupPtr opening = GetPopupWithGiveName(openPopupName);
    return CloseThenOpenPopup(closing, opening, openBackground);
}

PopupManager::Handle PopupManager::CloseThenOpenPopup(const PopupPtr& closePopup, const PopupPtr& openPopup,
                                                      bool openBackground) {
    return Start(CloseThenOpenRoutine(closePopup, openPopup, openBackground));
}

platform::Routine PopupManager::CloseThenOpenRoutine(PopupPtr closePopup, PopupPtr openPopup, bool openBackground) {
    // The close skips its Tick so that the popup beneath does not appear between the close and the
    // open.
    Handle close = ClosePopup(closePopup, true);
    // A refused close still costs one frame and does not stop the open.
    if (close)
        co_yield close;
    else
        co_yield nullptr;
    Handle open = OpenPopup(openPopup, openBackground);
    if (open) co_yield open;
}

PopupManager::Handle PopupManager::CloseThenOpenPopupAdditively(const std::string& closePopupName,
                                                                const std::string& openPopupName) {
    PopupPtr closing = GetPopupWithGiveName(closePopupName);
    PopupPtr opening = GetPopupWithGiveName(openPopupName);
    return Start(CloseThenOpenAdditivelyRoutine(closing, opening));
}

// Differs from CloseThenOpenRoutine in pushing without HidePopups: windows still visible under the
// closed popup stay visible.
platform::Routine PopupManager::CloseThenOpenAdditivelyRoutine(PopupPtr closePopup, PopupPtr openPopup) {
    Handle close = ClosePopup(closePopup, true);
    if (close)
        co_yield close;
    else
        co_yield nullptr;
    if (!AddPopupToStack(openPopup)) co_return;
    Handle activation = Tick(true);
    if (activation) co_yield activation;
}

PopupManager::Handle PopupManager::CloseAllPopups() { return Start(CloseAllRoutine()); }

platform::Routine PopupManager::CloseAllRoutine() {
    if (popupStack.empty()) {
        AllPopupClosed.raise();
        co_return;
    }
    // Three popups close with ignoreTick true, true, false. The last close ticks on an empty
    // stack, which switches the background off, and then raises AllPopupClosed.
    while (!popupStack.empty()) {
        // Every popup but the last goes without showing the one beneath again.
        Handle close = ClosePopup(ActivePopup(), popupStack.size() > 1);
        // Without a handle nothing was started and the stack would not shrink, so going on would
        // loop without ever yielding.
        if (!close) co_return;
        co_yield close;
    }
}

// Switches the background without regard to the stack or its place among the windows; the next
// Tick decides its state anew.
void PopupManager::OpenBackground() {
    if (platform::Transform* background = _popupBackground.get()) background->gameObject().setActive(true);
}

void PopupManager::CloseBackground() {
    if (platform::Transform* background = _popupBackground.get()) background->gameObject().setActive(false);
}

}  // namespace ombrix::ui::popups
