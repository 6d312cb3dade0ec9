#pragma once
// The count of interstitials the player has closed, kept for the remove-ads prompts. Saved,
// enciphered, as "isw" on every change (one key, "_shownInterstitialCount"); a player without the
// file starts at 0 and no file is written before the first change.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "platform/json/JsonFields.h"

namespace ombrix::store::ads {

// The saved record.
class InterstitialShownRecord final : public data::IHasOnChangedEvent<InterstitialShownRecord> {
public:
    InterstitialShownRecord() = default;
    InterstitialShownRecord(const InterstitialShownRecord& other)
        : IHasOnChangedEvent(), _shownInterstitialCount(other._shownInterstitialCount) {}
    InterstitialShownRecord& operator=(const InterstitialShownRecord&) = delete;

    int32_t ShownInterstitialCount() const { return _shownInterstitialCount; }
    void SetShownInterstitialCount(int32_t value) {
        const InterstitialShownRecord old(*this);
        _shownInterstitialCount = value;
        onChanged_.raise(*this, old);
    }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<InterstitialShownRecord>& jsonFields();

private:
    int32_t _shownInterstitialCount = 0;
    OnChangeHandler onChanged_;
};

class InterstitialShownDataHandler final : public data::DefaultingDataHandler<InterstitialShownRecord> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "InterstitialShownDataHandler"; }
};

class InterstitialShownDataProvider final : public data::DataProvider<InterstitialShownRecord> {
public:
    static constexpr const char* FILE_NAME = "isw";
    InterstitialShownDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<InterstitialShownDataHandler>(FILE_NAME)); }
};

// The count as the level flow and its bridges read and raise it.
class InterstitialShownModel final : public gameplay::loop::InterstitialShownModel {
public:
    explicit InterstitialShownModel(std::shared_ptr<InterstitialShownRecord> record);
    int32_t ShownInterstitialCount() const override { return record_->ShownInterstitialCount(); }
    void SetShownInterstitialCount(int32_t value) override { record_->SetShownInterstitialCount(value); }

private:
    std::shared_ptr<InterstitialShownRecord> record_;
    platform::Connection changed_;
};

}  // namespace ombrix::store::ads
