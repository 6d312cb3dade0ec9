#pragma once
// A scene on a fake-timed frame loop with a UI canvas over an 800x600 screen, for the UI tests:
// frames are stepped explicitly, tweens and routines run on the loop's main managers.
#include <memory>
#include <string>

#include "platform/canvas/UICanvas.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/tween/TweenManager.h"

namespace velmora_test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct UiScene {
    UiScene() { scene.attach(loop); }
    ~UiScene() { platform::TweenManager::main().killAll(); }

    platform::GameObject& Canvas() {
        if (!canvas_) {
            canvas_ = &scene.createGameObject("Canvas");
            canvas_->addComponent<platform::RectTransform>();
            canvas_->addComponent<platform::UICanvas>();
        }
        return *canvas_;
    }
    // A rectangle under the parent (the canvas when none) filling it unless sized.
    platform::GameObject& Rect(const std::string& name, platform::GameObject* parent = nullptr,
                               platform::Vector2 size = {0, 0}, bool fill = true) {
        platform::GameObject& object = scene.createGameObject(name, parent ? parent : &Canvas());
        auto& rect = object.addComponent<platform::RectTransform>();
        if (fill) {
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
        }
        rect.sizeDelta = size;
        return object;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.step(kFrame);
    }
    // Steps whole seconds as frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    double Now() const { return loop.time().time(); }

    platform::ScopedScreen screen{platform::ScreenInfo{800, 600}};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Ui"};

private:
    platform::GameObject* canvas_ = nullptr;
};

}  // namespace velmora_test
