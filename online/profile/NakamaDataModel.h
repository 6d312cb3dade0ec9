#pragma once
// The player's public identity on the game server as the device last knew it, saved as "nkm": the
// account's user id, the display name, the chosen avatar (the decimal place of the picture in the
// profile avatar list) and whether the one free name change is spent. An absent text means the
// server has none; every write of a property raises the change event, even of an unchanged value,
// so callers compare first.
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::nakama {

class NakamaDataModel final : public data::IHasOnChangedEvent<NakamaDataModel> {
public:
    using Text = std::optional<std::string>;

    NakamaDataModel() = default;
    NakamaDataModel(const NakamaDataModel& other);
    NakamaDataModel& operator=(const NakamaDataModel&) = delete;

    const Text& UserID() const { return _userID; }
    const Text& DisplayName() const { return _displayName; }
    const Text& AvatarURL() const { return _avatarURL; }
    bool NameChangedFree() const { return _nameChangedFree; }
    void SetUserID(Text value);
    void SetDisplayName(Text value);
    void SetAvatarURL(Text value);
    void SetNameChangedFree(bool value);

    std::shared_ptr<NakamaDataModel> Copy() const { return std::make_shared<NakamaDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<NakamaDataModel>& jsonFields();

private:
    template <class M>
    void Write(M NakamaDataModel::*field, M value);

    Text _userID;
    Text _displayName;
    Text _avatarURL;
    bool _nameChangedFree = false;
    OnChangeHandler onChanged_;
};

// The file store: a saved profile is read back, else an empty one is kept that writes its file on
// its first change.
class NakamaDataHandler final : public data::DefaultingDataHandler<NakamaDataModel> {
public:
    using DefaultingDataHandler<NakamaDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "NakamaDataHandler"; }
};

class NakamaDataProvider final : public data::DataProvider<NakamaDataModel> {
public:
    static constexpr const char* FILE_NAME = "nkm";
    explicit NakamaDataProvider(std::string fileName = FILE_NAME);

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

}  // namespace ombrix::nakama
