#pragma once
// The offer banners' analytics for the whole run: a banner shown or clicked becomes a popup
// signal with "item_id" (the life pack for the Life type, else the play-on pack of the banner's
// type and price), "popup_source", "popup_name" "BannerPacks", "type" "inapp" and "FeatureType";
// a purchase about to start stages "popup_source", "popup_name" and "FeatureType". Banners report
// no tier and no earned currency.
#include <memory>
#include <string>

#include "foundation/analytics/EventListsData.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::offers {

class BannersSystemController;
class BannersDataConverter;
struct BannerTypeModel;

class BannerSystemEventHandler final : public platform::IDisposable {
public:
    using EventListsData = systems::analytics::analyticsevent::EventListsData;
    static constexpr const char* PopupName = "BannerPacks";

    BannerSystemEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<BannersSystemController> bannersSystemController,
                             std::shared_ptr<BannersDataConverter> bannersDataConverter);
    ~BannerSystemEventHandler() override { Dispose(); }
    BannerSystemEventHandler(const BannerSystemEventHandler&) = delete;
    BannerSystemEventHandler& operator=(const BannerSystemEventHandler&) = delete;

    void Dispose() override { heard_.clear(); }

private:
    void SetPopupOpenEventVariables(const std::string& source, const BannerTypeModel& model);
    void SetPopupClickEventVariables(const std::string& source, const BannerTypeModel& model);
    void SetEventAnalyticAdditionalVariables(const std::string& source, const BannerTypeModel& model);
    EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, const BannerTypeModel& model);
    std::string ProductIdOf(const BannerTypeModel& model) const;

    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<BannersSystemController> _bannersSystemController;
    std::shared_ptr<BannersDataConverter> _bannersDataConverter;
    platform::ConnectionList heard_;
};

}  // namespace ombrix::offers
