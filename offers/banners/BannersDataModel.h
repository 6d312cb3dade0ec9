#pragma once
// The player's banner state ("bandm"): whether a banner pack was bought and how often the play-on
// bar offered a paid play-on with the banner (capped at the banners' MaxShowCount by the bar).
// Every setter saves the file, also for an unchanged value. The play-on bar reads and counts it
// through its banner port; BannersBoughtState carries the bought flag to the user-property bridge.
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "offers/BannersDataModel.h"
#include "offers/playon/PlayOnPorts.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers::banners {

class BannersDataModel final : public data::IHasOnChangedEvent<BannersDataModel>, public playon::IPlayOnBannerViews {
public:
    BannersDataModel() = default;
    BannersDataModel(const BannersDataModel& other);
    BannersDataModel& operator=(const BannersDataModel&) = delete;

    bool IsBought() const override { return _isBought; }
    void SetIsBought(bool value);
    int32_t NumberOfViews() const override { return _numberOfViews; }
    void SetNumberOfViews(int32_t value) override;

    std::shared_ptr<BannersDataModel> Copy() const { return std::make_shared<BannersDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<BannersDataModel>& jsonFields();

private:
    bool _isBought = false;
    int32_t _numberOfViews = 0;
    OnChangeHandler onChanged_;
};

class BannersDataHandler final : public data::DefaultingDataHandler<BannersDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "BannersDataHandler"; }
};

class BannersDataProvider final : public data::DataProvider<BannersDataModel> {
public:
    static constexpr const char* FileName = "bandm";
    BannersDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<BannersDataHandler>(FileName)); }
};

// Inside the bridge below, the bare name is the base's.
using BannersSavedModel = BannersDataModel;

// The bought flag as the user-property bridge hears it: raised after every change of the model.
class BannersBoughtState final : public offers::BannersDataModel {
public:
    explicit BannersBoughtState(std::shared_ptr<BannersSavedModel> model);
    bool IsBought() const override { return model_->IsBought(); }

private:
    // The flag as it was before a change, for the bridge's "before" side.
    class Before final : public offers::BannersDataModel {
    public:
        explicit Before(bool bought) : bought_(bought) {}
        bool IsBought() const override { return bought_; }

    private:
        bool bought_;
    };

    std::shared_ptr<BannersSavedModel> model_;
    platform::Connection watch_;
};

}  // namespace ombrix::offers::banners
