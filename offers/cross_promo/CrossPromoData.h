#pragma once
// Cross-promotion of up to two other games: the campaign record (remote key "CrossPromoData",
// cache "cpddj", shipped "CrossPromo/CrossPromoData") gives each campaign's UTC dates, game names
// and store links; the level record ("CrossPromoLevelData", "cpldj",
// "CrossPromo/CrossPromoLevelData") the won levels that open the popup, the lose ranges that open
// it once each and the ranges where the map button shows. The pictures and texts of each game
// come with the game (CrossPromoInGameDataSo). The player's do-not-show-again choice and the
// once-per-lose-range flag are saved as "cpdm".
//
// The controller picks the first campaign running now and the positions of the current level's
// ranges once, when it is made (with each map scene); it then answers the triggers and holds the
// game the popup shows next. Without a campaign every trigger and availability answers false.
// Records beyond the bounds below, or with a range whose start lies after its end, are refused
// when they would be adopted (logged; the record in use stays).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/time/DateTimeUtcRange.h"
#include "platform/base/DateTime.h"
#include "platform/json/JsonFields.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::offers::crosspromo {

// Bounds of what a record may hold; a designer's record is far smaller.
inline constexpr size_t MaxCampaigns = 32;
inline constexpr size_t MaxLevelEntries = 512;
inline constexpr size_t MaxTextLength = 2048;

struct CrossPromoModel {
    utilities::common::DateTimeUtcRange UtcDateRange;
    std::string FirstGameName;
    std::string SecondGameName;
    std::string FirstGameCrossPromoLink;
    std::string SecondGameCrossPromoLink;

    // The same five values.
    CrossPromoModel Copy() const { return *this; }
    static const platform::JsonFields<CrossPromoModel>& jsonFields();
};

class CrossPromoData final : public data::IHasVersion {
public:
    static constexpr const char* FullName = "Ombrix.Offers.CrossPromo.CrossPromoData";
    int version() const override { return _version; }
    int32_t Version() const { return _version; }
    void SetVersion(int32_t value) { _version = value; }

    std::vector<CrossPromoModel> DataList;

    std::string Unusable() const;
    static const platform::JsonFields<CrossPromoData>& jsonFields();

private:
    int32_t _version = 0;
};

struct CrossPromoLevelRangeModel {
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    static const platform::JsonFields<CrossPromoLevelRangeModel>& jsonFields();
};

class CrossPromoLevel final : public data::IHasVersion {
public:
    static constexpr const char* FullName = "Ombrix.Offers.CrossPromo.CrossPromoLevel";
    int version() const override { return _version; }
    int32_t Version() const { return _version; }
    void SetVersion(int32_t value) { _version = value; }

    std::vector<int32_t> WinLevelList;
    std::vector<CrossPromoLevelRangeModel> LoseLevelRangeList;
    std::vector<CrossPromoLevelRangeModel> LevelRangeList;

    std::string Unusable() const;
    static const platform::JsonFields<CrossPromoLevel>& jsonFields();

private:
    int32_t _version = 0;
};

inline constexpr config::ConfigRecordRow CrossPromoDataRow{"cpddj", "CrossPromoData", "CrossPromo/CrossPromoData"};
inline constexpr config::ConfigRecordRow CrossPromoLevelRow{"cpldj", "CrossPromoLevelData",
                                                            "CrossPromo/CrossPromoLevelData"};

class CrossPromoDataInitializer final : public config::RemoteServiceDataInitializer<CrossPromoData> {
public:
    CrossPromoDataInitializer(platform::FrameTasks& timers, config::PathData pathData,
                              std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const CrossPromoData& dataFromRemote) override;
};

class CrossPromoLevelInitializer final : public config::RemoteServiceDataInitializer<CrossPromoLevel> {
public:
    CrossPromoLevelInitializer(platform::FrameTasks& timers, config::PathData pathData,
                               std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const CrossPromoLevel& dataFromRemote) override;
};

// One promoted game's look in this game; the templates are copied into the views.
struct CrossPromoInGameDataModel {
    std::string GameName;
    std::shared_ptr<const platform::GameObject> MapButtonBg;
    std::shared_ptr<const platform::GameObject> PopupBg;
    std::shared_ptr<const platform::GameObject> NewLevelsButtonBg;
    std::string HeaderLocalizationKey;
    std::string SloganLocalizationKey;
};

struct CrossPromoInGameDataSo {
    std::string _crossPromoNewLevelsHeaderLocalizationKey;
    std::vector<CrossPromoInGameDataModel> _crossPromoInGameDataList;
};

// The player's choices, "cpdm"; every setter raises OnChanged, also with an unchanged value.
class CrossPromoDataModel final : public data::IHasOnChangedEvent<CrossPromoDataModel> {
public:
    CrossPromoDataModel() = default;
    CrossPromoDataModel(const CrossPromoDataModel& other);
    CrossPromoDataModel& operator=(const CrossPromoDataModel&) = delete;

    std::shared_ptr<CrossPromoDataModel> Copy() const { return std::make_shared<CrossPromoDataModel>(*this); }

    bool DoNotShowAgain() const { return _doNotShowAgain; }
    void SetDoNotShowAgain(bool value) { Assign(_doNotShowAgain, value); }
    bool IsLosePopupShown() const { return _isLosePopupShown; }
    void SetIsLosePopupShown(bool value) { Assign(_isLosePopupShown, value); }
    int32_t LoseRangeEndLevel() const { return _loseRangeEndLevel; }
    void SetLoseRangeEndLevel(int32_t value) { Assign(_loseRangeEndLevel, value); }
    // Shown in the lose range ending at endLevel; one OnChanged.
    void SetLosePopupShown(int32_t endLevel);
    // Takes the three fields of other; one OnChanged.
    void Set(const CrossPromoDataModel& other);

    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<CrossPromoDataModel>& jsonFields();

private:
    template <class V>
    void Assign(V& field, V value) {
        const auto old = Copy();
        field = value;
        onChanged_.raise(*this, *old);
    }

    bool _doNotShowAgain = false;
    bool _isLosePopupShown = false;
    int32_t _loseRangeEndLevel = 0;
    OnChangeHandler onChanged_;
};

class CrossPromoDataHandler final : public data::DefaultingDataHandler<CrossPromoDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "CrossPromoDataHandler"; }
};

class CrossPromoDataProvider final : public data::DataProvider<CrossPromoDataModel> {
public:
    static constexpr const char* FILE_NAME = "cpdm";
    CrossPromoDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<CrossPromoDataHandler>(FILE_NAME)); }
};

class CrossPromoDataController {
public:
    static constexpr const char* PopupName = "Popup_CrossPromo";

    // Reads the records as the initializers hold them now; a missing one counts as empty.
    CrossPromoDataController(std::shared_ptr<const CrossPromoInGameDataSo> inGameData,
                             std::shared_ptr<const CrossPromoLevel> levels,
                             std::shared_ptr<const CrossPromoData> campaigns,
                             std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                             std::shared_ptr<const data::CoreDataModel> coreDataModel);

    bool HasCampaign() const { return _campaign != nullptr; }
    bool IsCurrentLevelWinLevel(int level) const;
    bool IsCurrentLevelInLoseLevelRange(int level) const;
    bool IsCurrentLevelInNormalRange(int level) const;

    void SetGameNameAndLinkForMapButton();
    void SetGameNameAndLinkForWinSequence(int level);
    void SetGameNameAndLinkForLoseSequence();
    void SetGameNameAndLinkForFirstGame();
    void SetGameNameAndLinkForSecondGame();

    const std::string& GetCurrentGameName() const { return _gameName; }
    const std::string& GetCurrentGameLink() const { return _gameLink; }
    std::string GetCurrentGamePopupName() const { return PopupName; }
    std::shared_ptr<const platform::GameObject> GetPopupBg() const;
    std::string GetCurrentGameHeaderLocalizationKey() const;
    std::string GetCurrentGameSloganLocalizationKey() const;
    std::shared_ptr<const platform::GameObject> GetMapButtonBg() const;
    // 0 when the current level lay in no lose range when the controller was made.
    int GetCurrentLoseLevelRangeEndLevel() const;
    bool IsFirstGameAvailable() const;
    bool IsSecondGameAvailable() const;
    std::string GetFirstGameHeaderLocalizationKey() const;
    std::string GetSecondGameHeaderLocalizationKey() const;
    std::shared_ptr<const platform::GameObject> GetFirstGameButtonBg() const;
    std::shared_ptr<const platform::GameObject> GetSecondGameButtonBg() const;
    std::string GetNewLevelsHeaderLocalizationKey() const;

    int LevelRangePosition() const { return _levelRangePosition; }
    int LoseRangePosition() const { return _loseRangePosition; }

private:
    platform::DateTime UtcNow() const;
    bool RangeTest(int level, const std::vector<CrossPromoLevelRangeModel>& ranges) const;
    void SetByPosition(int position);
    const CrossPromoInGameDataModel* InGame(const std::string& name) const;

    std::shared_ptr<const CrossPromoInGameDataSo> _inGameData;
    std::shared_ptr<const CrossPromoLevel> _levels;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _clock;
    std::unique_ptr<CrossPromoModel> _campaign;
    int _levelRangePosition = 0;
    int _loseRangePosition = 0;
    std::string _gameName;
    std::string _gameLink;
};

}  // namespace ombrix::offers::crosspromo
