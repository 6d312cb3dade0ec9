#pragma once
// The drag handler over the map's pages. While a finger drags, the camera and the bottom bar
// follow it (not past the first or the last page; the page windows stay until a slide); when it
// lifts, a swipe of at least percentThreshold of the screen's width slides one page on or back,
// a shorter one slides back to the current page. A swipe from the main tab to the store page
// counts as a store visit ("store_click"). Drags are ignored while the menu's canSlide is off.
#include <memory>

#include "platform/canvas/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace ombrix::ui::slider {

class IStoreOpenEventSender;
class SliderMenuController;

class PageSwiper final : public platform::Cloneable<PageSwiper>,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
public:
    static constexpr const char* StoreClickSource = "store_click";

    PageSwiper() = default;
    // A copy keeps the scene data; the injected services belong to the original.
    PageSwiper(const PageSwiper& other)
        : Cloneable(other),
          percentThreshold(other.percentThreshold),
          _mapCameraTransform(other._mapCameraTransform),
          _bottomBarContainer(other._bottomBarContainer) {}

    float percentThreshold = 0.2f;
    platform::Ref<platform::Transform> _mapCameraTransform;
    platform::Ref<platform::RectTransform> _bottomBarContainer;

    void Construct(std::shared_ptr<SliderMenuController> sliderMenuController,
                   std::shared_ptr<IStoreOpenEventSender> storeOpenEventSender);

    void OnDrag(const platform::PointerEventData& data) override;
    void OnEndDrag(const platform::PointerEventData& data) override;

private:
    // The menu lives in the scene; the handle reads null once it is gone.
    platform::Ref<SliderMenuController> _sliderMenuController;
    std::shared_ptr<IStoreOpenEventSender> _storeOpenEventSender;
};

}  // namespace ombrix::ui::slider
