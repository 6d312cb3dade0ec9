#pragma once
// The map's sliding main menu as the rest of the game sees it: a slide by page index, the page
// shown, the three slide events and the switch that holds the player's swipes. Only the map
// scene has one.
#include "platform/base/Event.h"

namespace ombrix::ui::slider {

class ISliderMenuController {
public:
    virtual ~ISliderMenuController() = default;
    virtual void SlideScreen(int pageIndex) = 0;
    virtual int CurrentPage() const = 0;
    // The page the menu opens on: the main tab unless the menu says otherwise.
    virtual int DefaultPage() const { return 1; }

    // (current page, requested page): every request, also one out of range.
    platform::Event<int, int> OnScreenStartSlide;
    // (current page, target page): a slide that moves.
    platform::Event<int, int> OnScreenSlide;
    // (previous page, new page): the slide arrived.
    platform::Event<int, int> OnScreenSlided;
    // While false the player's drags move nothing; calls still slide.
    bool canSlide = true;
    bool CanSlide() const { return canSlide; }
    void SetCanSlide(bool value) { canSlide = value; }
};

}  // namespace ombrix::ui::slider
