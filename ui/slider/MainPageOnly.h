#pragma once
// A branch of the map's interface that belongs to the map's own page: while the slider shows
// another page (the store, the events) the branch is faded out and lets touches through, so no
// widget of the map stands over a page that slides over it. It follows every slide from the
// moment one starts, and the page shown when it starts.
#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ombrix::ui::slider {

class ISliderMenuController;

class MainPageOnly final : public platform::Cloneable<MainPageOnly> {
public:
    MainPageOnly() = default;
    // A copy follows no slider until it is given one.
    MainPageOnly(const MainPageOnly& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<ISliderMenuController> slider) { slider_ = std::move(slider); }
    // Shows the branch for the given page (the main page shows it, any other hides it).
    void Show(int page);

protected:
    void start() override;
    void onDestroy() override { slide_.disconnect(); }

private:
    std::shared_ptr<ISliderMenuController> slider_;
    platform::Connection slide_;
};

}  // namespace ombrix::ui::slider
