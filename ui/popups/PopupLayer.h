#pragma once
// The scene objects a popup stack stands on, made one way for every scene: a canvas of its own
// at the stack's sorting order, a layer filling it that holds the windows, a dimming background
// among the layer's children (hidden until a popup asks for it) and the runner of the stack's
// routines on the canvas.
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "platform/base/Color.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace ombrix::ui::popups {

struct PopupLayer {
    platform::GameObject& canvas;
    platform::Transform& layer;
    platform::Transform& background;
    utilities::common::CoroutineRunner& runner;
};

// `name` names the canvas ("<name>Canvas") and the layer (`name`).
PopupLayer MakePopupLayer(platform::Scene& scene, const std::string& name, int sortingOrder, platform::Color dimming);

}  // namespace ombrix::ui::popups
