#pragma once
// A sliding menu without pictures, for tests of the menu's callers: it keeps its page and its
// swipe lock, and a slide (by a button or a swipe) arrives at once. The map itself slides its
// pages with ui/slider/SliderMenuController.
#include "economy/store/StoreRoute.h"

namespace ombrix::economy::store {

class ScriptedSliderMenu final : public ISliderMenuController {
public:
    static constexpr int kMainPage = 1;

    explicit ScriptedSliderMenu(int pageCount = 3) : pageCount_(pageCount) {}

    void SlideScreen(int pageIndex) override {
        OnScreenStartSlide(currentPage_, pageIndex);
        if (pageIndex < 0 || pageIndex >= pageCount_) return;
        const int previous = currentPage_;
        OnScreenSlide(previous, pageIndex);
        currentPage_ = pageIndex;
        OnScreenSlided(previous, currentPage_);
    }
    // The player's swipe to a page: ignored while sliding is off.
    bool Swipe(int pageIndex) {
        if (!canSlide) return false;
        SlideScreen(pageIndex);
        return true;
    }
    int CurrentPage() const override { return currentPage_; }
    int DefaultPage() const override { return kMainPage; }

private:
    int pageCount_;
    int currentPage_ = kMainPage;
};

}  // namespace ombrix::economy::store
