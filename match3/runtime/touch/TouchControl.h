#pragma once
// Turns the engine's pointer input into touch stories, once per frame inside ControlRoutine (run
// on a space's scheduler): one story per finger from press to release, with begin, move, end and
// click callbacks, handed each frame to a control provider. On a desktop the left mouse button
// is the one finger (id 0); the wheel and the minus and equals keys scroll.
#include <functional>
#include <memory>

#include "match3/runtime/touch/IMonkeyControlProvider.h"
#include "match3/runtime/touch/ITouchControlProvider.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Camera.h"

namespace ombrix::gameplay::match3 {

class TouchControl {
public:
    TouchControl();
    TouchControl(const TouchControl&) = delete;
    TouchControl& operator=(const TouchControl&) = delete;

    // The per-frame reader. The routine refers to this control: it must not outlive it.
    platform::Routine ControlRoutine(std::weak_ptr<ITouchControlProvider> provider);

    // Screen pixels to world units at depth 0, relative to the camera's parent when it has one.
    platform::Vector2 ScreenToWorldPosition(platform::Vector2 screen) const;
    bool IsOverUI() const;
    bool IsOverUI(int fingerId) const;
    int TouchCount() const { return static_cast<int>(touches.size()); }

    // The desktop reader for automated play: one fed press, release and position a frame in
    // place of the mouse, never over UI. Without a feed it is the plain desktop reader.
    void DesktopReader(const std::shared_ptr<IMonkeyControlProvider>& monkey);

    platform::Ref<platform::Camera> controlCamera;
    const bool isMobilePlatform;

    std::function<bool()> isBegan;
    std::function<bool()> isEnded;
    std::function<bool()> isPress;
    std::function<bool()> isMulitouch;
    std::function<platform::Vector2()> getWorldPoint;
    std::function<platform::Vector2()> getPoint;
    std::function<platform::Vector2()> getDeltaPoint;

    platform::Event<const std::shared_ptr<TouchStory>&> onTouchBegin;
    platform::Event<const std::shared_ptr<TouchStory>&> onTouch;
    platform::Event<const std::shared_ptr<TouchStory>&> onTouchEnd;
    platform::Event<const std::shared_ptr<TouchStory>&> onTouchClick;
    platform::Event<> onNonTouch;

    TouchStories touches;

private:
    void TouchReader();
    void DesktopReader();
    void DesktopStep(bool down, bool up, const std::function<platform::Vector2()>& pointer,
                     const std::function<bool()>& overUI);
    static bool IsAlive(const std::weak_ptr<ITouchControlProvider>& provider);
    bool IsActive(const std::weak_ptr<ITouchControlProvider>& provider) const;
    // IsActive, or no longer alive: what ends the reader's wait.
    bool IsActiveOrGone(const std::weak_ptr<ITouchControlProvider>& provider) const;
    void UpdateStory(const std::shared_ptr<TouchStory>& story, platform::Vector2 screen, bool overUI);
    void EndStory(const std::shared_ptr<TouchStory>& story, bool canceled);
    std::shared_ptr<TouchStory> BeginStory(int fingerId, platform::Vector2 screen);

    platform::Vector2 rememberedMouse_;
};

}  // namespace ombrix::gameplay::match3
