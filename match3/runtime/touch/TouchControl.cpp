/*
 * Turns touches, the mouse or scripted input into touch stories and passes them to a control
 * provider. ControlRoutine drives this once a frame: while the provider is active, a reader
 * begins, updates and ends stories in the shared touches list and raises their events, then the
 * provider gets the list, and completed stories are erased. The readers themselves erase nothing
 * and rely on that last step. The provider is held weakly, and the routine ends once it is gone or
 * no longer alive.
 */
#include "match3/runtime/touch/TouchControl.h"

#include <algorithm>

#include "match3/runtime/behaviours/UnityUtils.h"
#include "match3/runtime/routines/Wait.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"

namespace ombrix::gameplay::match3 {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

namespace {

Vector2 mousePoint() {
    const platform::Vector3 mouse = Input::mousePosition();
    return {mouse.x, mouse.y};
}

float gameTime() { return static_cast<float>(EngineGameTime()); }

float globalTimeScale() {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    // Without a main loop the scale counts as 1, so control is not taken for paused.
    return loop ? loop->time().timeScale() : 1.0f;
}

// The click limit: the last frame's movement may be at most one two-hundredth of the smaller
// screen side, in whole pixels.
bool isClick(const TouchStory& story) {
    // Integer division: a 1920 by 1080 screen gives 1080 / 200 = 5 pixels.
    const int limit = std::min(platform::Screen::width(), platform::Screen::height()) / 200;
    return story.DeltaTime() < 0.3f &&
           UnityUtils::MagnitudeIsLessThan(story.deltaScreenPosition, static_cast<float>(limit));
}

}  // namespace

// The platform is asked once, and the readers are chosen to match. Some of them capture this, so
// the control must stay at its address while they are in use. The remembered mouse starts at the
// current point, so that the first delta is not measured from the origin.
TouchControl::TouchControl()
    : isMobilePlatform(platform::Application::isMobilePlatform()), rememberedMouse_(mousePoint()) {
    if (isMobilePlatform) {
        isBegan = [] { return Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Began; };
        isEnded = [] { return Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Ended; };
        isPress = [] { return Input::touchCount() > 0; };
        isMulitouch = [] { return Input::touchCount() > 1; };
        getPoint = [] { return Input::touchCount() > 0 ? Input::getTouch(0).position : Vector2::zero(); };
        getDeltaPoint = [] { return Input::touchCount() > 0 ? Input::getTouch(0).deltaPosition : Vector2::zero(); };
    } else {
        isBegan = [] { return Input::getMouseButtonDown(0); };
        isEnded = [] { return Input::getMouseButtonUp(0); };
        isPress = [] { return Input::getMouseButton(0); };
        isMulitouch = [] { return false; };
        getPoint = [] { return mousePoint(); };
        getDeltaPoint = [this] {
            const Vector2 current = mousePoint();
            // A press restarts the measure: pressed at (100, 100) the delta is zero, and at (110,
            // 100) a frame later it is (10, 0). Each call moves the remembered point, so a second
            // call in the same frame returns zero.
            if (isBegan()) rememberedMouse_ = current;
            const Vector2 delta = current - rememberedMouse_;
            rememberedMouse_ = current;
            return delta;
        };
    }
    getWorldPoint = [this] { return ScreenToWorldPosition(getPoint()); };
}

Vector2 TouchControl::ScreenToWorldPosition(Vector2 screen) const {
    if (!controlCamera) return screen;
    Vector2 world(controlCamera->ScreenToWorldPoint(platform::Vector3(screen.x, screen.y, 0.0f)));
    // The result is relative to the camera's parent, so shifting the parent does not shift the
    // point: with the parent at (3, 0), a world point of (5, 0) becomes (2, 0).
    if (const platform::Transform* parent = controlCamera->transform().parent()) world -= Vector2(parent->position());
    return world;
}

bool TouchControl::IsOverUI() const { return Input::isPointerOverUI(-1); }

bool TouchControl::IsOverUI(int fingerId) const { return Input::isPointerOverUI(fingerId); }

bool TouchControl::IsAlive(const std::weak_ptr<ITouchControlProvider>& provider) {
    const auto held = provider.lock();
    return held && held->IsAliveControls();
}

// Beyond a living provider that wants control, this needs a camera to convert points with and a
// global time scale other than zero, so a paused game takes no touches.
bool TouchControl::IsActive(const std::weak_ptr<ITouchControlProvider>& provider) const {
    const auto held = provider.lock();
    return held && held->IsAliveControls() && held->IsControl() && globalTimeScale() != 0.0f &&
           static_cast<bool>(controlCamera);
}

// Once a frame while the reader waits: the provider is asked under one share taken, rather than
// once for each of the two questions.
bool TouchControl::IsActiveOrGone(const std::weak_ptr<ITouchControlProvider>& provider) const {
    const auto held = provider.lock();
    if (!held || !held->IsAliveControls()) return true;
    return held->IsControl() && globalTimeScale() != 0.0f && static_cast<bool>(controlCamera);
}

// g++ 12 destroys temporaries of a co_yield operand twice, so what is yielded is built in a
// statement of its own first.
platform::Routine TouchControl::ControlRoutine(std::weak_ptr<ITouchControlProvider> provider) {
    for (;;) {
        if (!IsActive(provider)) {
            // Only a provider that is gone or no longer alive ends the routine; any other reason
            // for being inactive is waited out and then checked again from the top.
            if (!IsAlive(provider)) co_return;
            // The wait also gives way when the provider dies meanwhile, so that the check above
            // ends the routine instead of leaving it waiting for good.
            auto resumed = std::make_shared<WaitWithDelay>([this, provider] { return IsActiveOrGone(provider); }, 0.2f);
            co_yield resumed;
            continue;
        }
        if (isMobilePlatform) {
            TouchReader();
        } else {
            DesktopReader();
            // Locked after the reader has run, since its events call out to code that may drop the
            // provider; the share then keeps it alive through the calls below.
            const auto held = provider.lock();
            const float wheel = Input::mouseScrollDelta().y;
            if (held && wheel != 0.0f) held->ScrollControl(wheel);
            // Scrolling by the frame's delta makes a held key add up to about 1 per second at any
            // frame rate.
            const float step = EngineDeltaTime();
            if (held && Input::getKey(platform::KeyCode::Minus)) held->ScrollControl(-step);
            if (held && Input::getKey(platform::KeyCode::Equals)) held->ScrollControl(step);
        }
        if (const auto held = provider.lock(); held && !touches.empty()) {
            // Control comes before the erasure, so the provider sees a story that completed in
            // this frame once before it leaves the list.
            held->Control(touches);
            // If the list is already empty after Control, nothing is released here and
            // OnReleaseControl is not called.
            if (!touches.empty()) {
                std::erase_if(touches, [](const auto& story) { return story->IsComplete(); });
                if (touches.empty()) held->OnReleaseControl();
            }
        }
        co_yield nullptr;
    }
}

// Begin and current positions start out equal, so the first UpdateStory yields a zero screen delta
// unless the pointer has moved since. The caller adds the story to touches.
std::shared_ptr<TouchStory> TouchControl::BeginStory(int fingerId, Vector2 screen) {
    auto story = std::make_shared<TouchStory>();
    story->fingerId = fingerId;
    story->beginTime = gameTime();
    story->beginScreenPosition = screen;
    story->currentScreenPosition = screen;
    const Vector2 world = ScreenToWorldPosition(screen);
    story->beginWorldPosition = world;
    story->currentWorldPosition = world;
    return story;
}

void TouchControl::UpdateStory(const std::shared_ptr<TouchStory>& story, Vector2 screen, bool overUI) {
    // The delta is taken before the current position is overwritten: from x = 100 to x = 104 it is
    // 4.
    story->deltaScreenPosition = screen - story->currentScreenPosition;
    story->currentScreenPosition = screen;
    // Converted with the camera as it is now, so a camera that moves under its parent gives a
    // world delta even for a still finger.
    const Vector2 world = ScreenToWorldPosition(screen);
    story->deltaWorldPosition = world - story->currentWorldPosition;
    story->currentWorldPosition = world;
    story->IsOverUI = overUI;
    onTouch.raise(story);
}

// Expects UpdateStory to have run in the same step, as the last current position becomes the end
// position. The story stays in touches, and onTouchEnd comes before onTouchClick.
void TouchControl::EndStory(const std::shared_ptr<TouchStory>& story, bool canceled) {
    story->endTime = gameTime();
    story->endScreenPosition = story->currentScreenPosition;
    story->endWorldPosition = story->currentWorldPosition;
    if (story->beginScreenPosition)
        story->completeDeltaScreenPosition = *story->endScreenPosition - *story->beginScreenPosition;
    if (story->beginWorldPosition)
        story->completeDeltaWorldPosition = *story->endWorldPosition - *story->beginWorldPosition;
    story->IsCanceled = canceled;
    onTouchEnd.raise(story);
    if (isClick(*story)) onTouchClick.raise(story);
}

void TouchControl::TouchReader() {
    const int count = Input::touchCount();
    if (count == 0) {
        onNonTouch.raise();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const platform::Touch touch = Input::getTouch(i);
        std::shared_ptr<TouchStory> story;
        if (touch.phase == TouchPhase::Began) {
            // A touch that begins over the UI gets no story, so its later phases find none below
            // and are skipped, even once the finger has left the UI.
            if (IsOverUI(touch.fingerId)) continue;
            story = BeginStory(touch.fingerId, touch.position);
            story->IsOverUI = IsOverUI(touch.fingerId);
            touches.push_back(story);
            onTouchBegin.raise(story);
        } else {
            // Stories are matched by finger id, because the index only orders the touches of this
            // frame.
            const auto found = std::find_if(touches.begin(), touches.end(),
                                            [&](const auto& s) { return s->fingerId == touch.fingerId; });
            if (found == touches.end()) continue;
            story = *found;
        }
        // A touch that has just begun is updated too, so onTouch follows onTouchBegin in the same
        // frame.
        UpdateStory(story, touch.position, IsOverUI(touch.fingerId));
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            EndStory(story, touch.phase == TouchPhase::Canceled);
    }
}

void TouchControl::DesktopReader() {
    DesktopStep(Input::getMouseButtonDown(0), Input::getMouseButtonUp(0), mousePoint, [this] { return IsOverUI(); });
}

void TouchControl::DesktopReader(const std::shared_ptr<IMonkeyControlProvider>& monkey) {
    if (!monkey) {
        DesktopReader();
        return;
    }
    const auto [isTouchStart, isTouchEnd, touchPosition] = monkey->Consume();
    // No story running and no press: what the step would do, without making its readers.
    if (touches.empty() && !isTouchStart) {
        onNonTouch.raise();
        return;
    }
    // The position is copied into the reader: clang before 16 cannot capture a structured
    // binding in a lambda.
    DesktopStep(
        isTouchStart, isTouchEnd, [position = Vector2(touchPosition.x, touchPosition.y)] { return position; },
        [] { return false; });
}

// Runs at most one story at a time, with finger id 0. The pointer and the UI test come as
// functions, so they are read only on the paths that need them.
void TouchControl::DesktopStep(bool down, bool up, const std::function<Vector2()>& pointer,
                               const std::function<bool()>& overUI) {
    std::shared_ptr<TouchStory> story;
    if (!touches.empty()) {
        // While a story is in the list it is continued, and another press is ignored.
        story = touches.front();
    } else if (down && !overUI()) {
        story = BeginStory(0, pointer());
        touches.push_back(story);
        story->IsOverUI = overUI();
        onTouchBegin.raise(story);
    } else {
        onNonTouch.raise();
        return;
    }
    const Vector2 position = pointer();
    UpdateStory(story, position, overUI());
    // A press and release reported together begin, update and end the story in this one step.
    if (!up) return;
    // A release off the screen cancels the story: at a width of 1920, x = 1919 is still inside and
    // 1920 is outside.
    const bool outside = position.x < 0.0f || position.y < 0.0f ||
                         position.x >= static_cast<float>(platform::Screen::width()) ||
                         position.y >= static_cast<float>(platform::Screen::height());
    EndStory(story, outside);
}

}  // namespace ombrix::gameplay::match3
