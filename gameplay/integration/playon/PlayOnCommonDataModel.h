#pragma once
// The play-on counters that outlive a level: whether the one free play-on has been used, and the
// running fail count that sizes the moves of a play-on. Saved, enciphered, as "ponc" on every
// change; a player without the file starts with the free play-on unused and a fail count of 1
// (not 0), and no file is written before the first change.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

class PlayOnCommonDataModel final : public data::IHasOnChangedEvent<PlayOnCommonDataModel> {
public:
    // A new player's fail count: the first play-on is the free one.
    static constexpr int32_t NewPlayerGameFailCount = 1;

    PlayOnCommonDataModel() = default;
    PlayOnCommonDataModel(const PlayOnCommonDataModel& other);
    PlayOnCommonDataModel& operator=(const PlayOnCommonDataModel&) = delete;

    bool HasPlayerGetFreePlayOn() const { return _hasPlayerGetFreePlayOn; }
    void SetHasPlayerGetFreePlayOn(bool value);
    int32_t GameFailCount() const { return _gameFailCount; }
    void SetGameFailCount(int32_t value);

    std::shared_ptr<PlayOnCommonDataModel> Copy() const { return std::make_shared<PlayOnCommonDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<PlayOnCommonDataModel>& jsonFields();

private:
    template <class M>
    void Store(M PlayOnCommonDataModel::*member, M value);

    bool _hasPlayerGetFreePlayOn = false;
    int32_t _gameFailCount = NewPlayerGameFailCount;
    OnChangeHandler onChanged_;
};

class PlayOnCommonDataHandler final : public data::DefaultingDataHandler<PlayOnCommonDataModel> {
public:
    using DefaultingDataHandler<PlayOnCommonDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "PlayOnCommonDataHandler"; }
};

class PlayOnCommonDataProvider final : public data::DataProvider<PlayOnCommonDataModel> {
public:
    static constexpr const char* FILE_NAME = "ponc";

    PlayOnCommonDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<PlayOnCommonDataHandler>(FILE_NAME)); }
};

}  // namespace ombrix::gameplay::integration
