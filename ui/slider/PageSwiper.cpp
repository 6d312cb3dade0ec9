/*
 * Turns a drag into a live offset of camera and bar, and its release into one SlideScreen call
 * that settles them on a page.
 */
#include "ui/slider/PageSwiper.h"

#include <cmath>
#include <utility>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "ui/slider/IStoreOpenEventSender.h"
#include "ui/slider/SliderMenuController.h"

namespace ombrix::ui::slider {

void PageSwiper::Construct(std::shared_ptr<SliderMenuController> sliderMenuController,
                           std::shared_ptr<IStoreOpenEventSender> storeOpenEventSender) {
    // Only a handle is kept, so this component does not prolong the menu's life.
    _sliderMenuController = sliderMenuController.get();
    _storeOpenEventSender = std::move(storeOpenEventSender);
}

void PageSwiper::OnDrag(const platform::PointerEventData& data) {
    SliderMenuController* menu = _sliderMenuController.get();
    if (!menu || !menu->canSlide) return;
    // Positive when the finger moves left, towards the next page.
    float difference = data.pressPosition.x - data.position.x;
    const int page = menu->CurrentPage();
    if (page == 0 && difference < 0.0f) difference = 0.0f;
    if (page != 0 && page == menu->ScreenCount() - 1 && difference > 0.0f) difference = 0.0f;
    // Pages count from the default one. With width 1000, canvas scale 0.01, default page 1,
    // current page 2 and a drag of 200, the camera goes to 10 + 2 = 12 and the bar to 1000 + 200 =
    // 1200.
    const float step = static_cast<float>(page - menu->DefaultPage());
    if (platform::Transform* camera = _mapCameraTransform.get())
        camera->setPosition({menu->WindowSlideWidth() * step + difference * menu->CanvasScaleX(), 0.0f, 0.0f});
    if (platform::RectTransform* bar = _bottomBarContainer.get())
        bar->anchoredPosition = {menu->WindowSlideWidthUI() * step + difference, 0.0f};
}

void PageSwiper::OnEndDrag(const platform::PointerEventData& data) {
    SliderMenuController* menu = _sliderMenuController.get();
    if (!menu || !menu->canSlide) return;
    const float screenWidth = static_cast<float>(platform::Screen::width());
    if (screenWidth <= 0.0f) return;
    const float ratio = (data.pressPosition.x - data.position.x) / screenWidth;
    const int page = menu->CurrentPage();
    // On a screen 1000 wide, a press at 700 released at 450 gives 0.25, which passes 0.2 and asks
    // for the next page. A ratio equal to the threshold also counts as a swipe.
    if (std::fabs(ratio) < percentThreshold) {
        menu->SlideScreen(page);
    } else if (ratio > 0.0f) {
        menu->SlideScreen(page + 1);
    } else if (ratio < 0.0f) {
        const int target = page - 1;
        // From page 0 this asks for -1, which the menu announces but does not slide to.
        menu->SlideScreen(target);
        if (target == 0 && _storeOpenEventSender) _storeOpenEventSender->SendStoreOpenEvent(StoreClickSource);
    }
}

}  // namespace ombrix::ui::slider
