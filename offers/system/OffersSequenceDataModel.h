#pragma once
// Which offer popups the map's step has shown ("osdm"): any popup in this game session, the
// first showing of the active offer, the one after a lost level in this game session and the
// reminder 12 hours after the offer's start. Every setter saves the file.
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

class OffersSequenceDataModel final : public data::IHasOnChangedEvent<OffersSequenceDataModel> {
public:
    OffersSequenceDataModel() = default;
    OffersSequenceDataModel(const OffersSequenceDataModel& other);
    OffersSequenceDataModel& operator=(const OffersSequenceDataModel&) = delete;

    bool isAnyPopupShownInCurrentSession() const { return _isAnyPopupShownInCurrentSession; }
    void SetIsAnyPopupShownInCurrentSession(bool value);
    bool isPopupShownForAFirstTime() const { return _isPopupShownForAFirstTime; }
    void SetIsPopupShownForAFirstTime(bool value);
    bool isPopupShownForFirstLoseInCurrentSession() const { return _isPopupShownForFirstLoseInCurrentSession; }
    void SetIsPopupShownForFirstLoseInCurrentSession(bool value);
    bool isPopupShownForAtFirst12Hours() const { return _isPopupShownForAtFirst12Hours; }
    void SetIsPopupShownForAtFirst12Hours(bool value);

    // A new offer, or none: all four flags down (four saves).
    void ResetData();

    std::shared_ptr<OffersSequenceDataModel> Copy() const { return std::make_shared<OffersSequenceDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<OffersSequenceDataModel>& jsonFields();

private:
    void Store(bool OffersSequenceDataModel::*member, bool value);

    bool _isAnyPopupShownInCurrentSession = false;
    bool _isPopupShownForAFirstTime = false;
    bool _isPopupShownForFirstLoseInCurrentSession = false;
    bool _isPopupShownForAtFirst12Hours = false;
    OnChangeHandler onChanged_;
};

class OffersSequenceDataHandler final : public data::DefaultingDataHandler<OffersSequenceDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "OffersSequenceDataHandler"; }
};

class OffersSequenceDataProvider final : public data::DataProvider<OffersSequenceDataModel> {
public:
    static constexpr const char* FileName = "osdm";
    OffersSequenceDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<OffersSequenceDataHandler>(FileName)); }
};

}  // namespace ombrix::offers
