/*
 * Opens the store by one of two paths, then reports the opening; an absent service skips its own
 * step and leaves the others running.
 */
#include "economy/store/StoreRoute.h"

#include "foundation/analytics/EventData.h"

namespace ombrix::economy::store {

void StoreOpenEventSender::SendStoreOpenEvent(const std::string& source) {
    if (!analytics_) return;
    using Lists = systems::analytics::analyticsevent::EventListsData;
    analytics_->SendEvent(systems::analytics::analyticsevent::EventData(
        EventName, std::make_shared<Lists::TextList>(Lists::TextList{{"Source", source}}),
        std::make_shared<Lists::LongList>(), nullptr));
}

void StoreRoute::OpenStore(const std::string& source, bool onMap) {
    if (onMap) {
        // A slider given at construction wins; otherwise the lookup runs afresh on every call and
        // may itself return null.
        const auto slider = slider_ ? slider_ : findSlider_ ? findSlider_() : nullptr;
        if (slider) slider->SlideScreen(StorePage);
    } else if (const auto popups = popupManager_.lock()) {
        popups->OpenPopup(InAppScreen, true);
    }
    if (sender_) sender_->SendStoreOpenEvent(source);
}

}  // namespace ombrix::economy::store
