#pragma once
// A scroll view with a recycling list on a fresh canvas, for the list's drawing test and its
// benchmark: a viewport of the given size in the middle of the screen (black, masking its rows),
// its content pinned at the top, and the list over both. The caller adds a row source.
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

struct ScrollListScene {
    ScrollListScene(platform::Scene& scene, platform::Vector2 viewSize) {
        auto& canvas = scene.createGameObject("Canvas");
        canvas.addComponent<platform::RectTransform>();
        canvas.addComponent<platform::UICanvas>();
        view = &scene.createGameObject("Viewport", &canvas);
        view->addComponent<platform::RectTransform>().sizeDelta = viewSize;
        view->addComponent<platform::Image>().setColor(platform::Color::black());
        view->addComponent<platform::RectMask>();
        scroll = &view->addComponent<platform::ScrollRect>();
        auto& contentObject = scene.createGameObject("Content", view);
        content = &contentObject.addComponent<platform::RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0, 1};
        content->sizeDelta = {0, 0};
        scroll->viewport = view->getComponent<platform::RectTransform>();
        scroll->content = *content;
        list = &view->addComponent<platform::RecyclingScroller>();
        list->scrollRect = *scroll;
    }

    platform::GameObject* view = nullptr;
    platform::ScrollRect* scroll = nullptr;
    platform::RectTransform* content = nullptr;
    platform::RecyclingScroller* list = nullptr;
};

}  // namespace velmora_test
