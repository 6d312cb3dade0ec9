#pragma once
// One tournament kind on the game server, by its fixed id: the base of the fifteen-level, the
// two-dimensional and the one-day controllers. It starts under the start-up contract (the kind's
// announcement and tier list), runs the tournament procedures and keeps the kind's record in
// TournamentDataModel in step with their replies, keeps the score locally while offline and
// pushes it back, works out the result of a finished instance (from the server, or rebuilt as a
// board of bots once the server has forgotten it), grants the entry and rank rewards and raises
// the events the tournament's buttons and screens hear.
//
// The start waits for the cloud save's start when one is given: a new account has no "core" copy
// on the server until the cloud save's first upload, and a start that read before it would take a
// new player for an account without progress. A copy still missing after it is the error case.
//
// A failed start is logged and forgotten: a "Map" load, a regained connection or a sign-in or
// sign-out starts again. A failed request never raises: it answers nothing and the state
// request's memory (LastRequestData) turns empty. Each request that takes a cancellation source
// runs on a token linked into the held one, so CancelLastRequest stops the latest of them.
//
// Main thread only. Replies that arrive after the controller is gone touch nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/tournaments/TournamentDataModel.h"
#include "features/tournaments/common/TournamentRecords.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/InitializeSystemAsync.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Event.h"
#include "platform/services/GameServerClient.h"
#include "platform/task/Cancellation.h"
#include "platform/task/Task.h"

namespace ombrix::data {
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::nakama {
class Authenticator;
class NakamaProfileController;
class NakamaSystem;
}  // namespace ombrix::nakama

namespace ombrix::features::tournaments {

// The popups and screens of one kind; an empty name is none.
struct TournamentPopupNames {
    std::string StartPopup;
    std::string MainScreen;
    std::string InfoScreen;
    std::string StartScreen;

    class Builder {
    public:
        Builder& SetStartPopup(std::string name) {
            startPopup_ = std::move(name);
            return *this;
        }
        Builder& SetMainScreen(std::string name) {
            mainScreen_ = std::move(name);
            return *this;
        }
        Builder& SetInfoScreen(std::string name) {
            infoScreen_ = std::move(name);
            return *this;
        }
        Builder& SetStartScreen(std::string name) {
            startScreen_ = std::move(name);
            return *this;
        }
        TournamentPopupNames Build() const;

    private:
        std::string startPopup_, mainScreen_, infoScreen_, startScreen_;
    };
};

inline TournamentPopupNames TournamentPopupNames::Builder::Build() const {
    return TournamentPopupNames{startPopup_, mainScreen_, infoScreen_, startScreen_};
}

class TournamentController : public utilities::common::InitializeSystemAsync {
public:
    static constexpr int64_t MONTH_IN_SECONDS = 2592000;
    static constexpr const char* SetUsernamePopup = "Popup_Profile_SetUsername";
    static constexpr const char* MapScene = "Map";
    using SourcePtr = std::shared_ptr<platform::CancellationTokenSource>;
    using Popup = std::optional<std::string>;

    struct Services {
        std::shared_ptr<::nakama::IClient> client;
        std::shared_ptr<nakama::NakamaSystem> nakamaSystem;
        // Optional: without them the controller does not restart by itself.
        std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connectionChecker;
        std::shared_ptr<TournamentDataModel> model;
        std::shared_ptr<data::CoreDataModel> coreDataModel;
        std::shared_ptr<data::PlayerData> playerData;
        std::shared_ptr<systems::SceneLoader> sceneLoader;
        std::shared_ptr<nakama::NakamaProfileController> profile;
        std::shared_ptr<nakama::Authenticator> authenticator;
        std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock;
        // Optional: the cloud save's start. The start-up reads the account's "core" copy only
        // once it has run, as a new account's first upload is what writes that copy.
        std::shared_ptr<utilities::common::IInitializeAsync> cloudSave;
    };

    TournamentController(Services services, std::string tournamentId, TournamentClientConfig config,
                         platform::FrameTasks& timers);
    ~TournamentController() override;
    TournamentController(const TournamentController&) = delete;
    TournamentController& operator=(const TournamentController&) = delete;

    // The concrete class's name, which begins every log line of the controller.
    virtual const char* TypeName() const = 0;
    virtual void Dispose();

    const std::string& TournamentId() const { return _tournamentId; }
    const std::optional<NakamaTournamentData>& LastRequestData() const { return _lastRequestData; }
    const std::optional<NakamaTournamentData>& TournamentResultData() const { return _tournamentResultData; }
    const std::optional<std::vector<Tier>>& TournamentTiers() const { return _tournamentTiers; }
    const std::optional<TournamentSummary>& GetTournamentSummary() const { return _tournamentSummary; }
    const std::shared_ptr<nakama::NakamaProfileController>& NakamaProfileController() const {
        return _services.profile;
    }
    const std::shared_ptr<TournamentDataModel>& Model() const { return _services.model; }
    const TournamentPopupNames& GetTournamentPopupNames() const { return _tournamentPopupNames; }
    void SetTournamentPopupNames(TournamentPopupNames names) { _tournamentPopupNames = std::move(names); }
    const TournamentClientConfig& Config() const { return _config; }
    int64_t LastRPCCallTime() const { return _lastRPCCallTime; }

    bool IsInitialized() const override { return _isInitialized; }
    bool IsLastRequestSuccess() const { return _lastRequestData.has_value(); }
    bool IsJoinedTournament() const;
    bool IsJoinedTournamentFinished() const;
    bool IsNextTournamentStarted() const;
    bool IsTournamentSystemAvailable() const;
    bool LevelControl() const;
    bool CanJoinAllowedByServer() const;
    bool CanJoinTournament() const;
    bool CanJoinUserInDeadline() const;
    virtual bool MapButtonCanOpen() const;
    bool TournamentDataValid() const;
    // Seconds left of the instance (may be negative).
    virtual int64_t RemainingTime() const = 0;

    // Set when a level-up is sent; the map buttons play the score flight and clear it.
    bool CanInOutPlay = false;

    virtual Popup GetSequencePopup() const;
    virtual Popup GetSequenceCompletePopup(const Popup& popup) const { return popup; }
    virtual Popup GetMapButtonPopup();
    virtual void MapButtonActions(const Popup&) {}

    platform::Task<std::optional<NakamaTournamentData>> GetTournamentStateAsync(SourcePtr source = nullptr);
    virtual platform::Task<std::optional<NakamaTournamentData>> JoinTournamentAsync(
        SourcePtr source, std::function<void()> onSuccess = {});
    platform::Task<std::optional<NakamaTournamentData>> LevelUpStateAsync(int32_t levelCount);
    platform::Task<std::optional<NakamaTournamentData>> GetTournamentResultAsync(SourcePtr source);
    platform::Task<std::optional<NakamaTournamentData>> ResetLevelAsync();
    platform::Task<std::optional<NakamaTournamentData>> PromoteTierAsync(SourcePtr source,
                                                                         std::function<void()> onSuccess = {});

    bool TryGetGivenRankReward(int32_t rank, data::ConsumableData& reward) const;
    bool TryGetEntryReward(data::ConsumableData& reward) const;
    virtual int32_t GetRankRewardCount() const;
    int32_t GetLevelsRequired() const;
    bool GiveEntryReward();
    // As above; `credited` receives what this call added to the inventory (nothing when the
    // reward was already claimed), so a flight shows exactly the grant.
    bool GiveEntryReward(data::ConsumableData& credited);
    // The server's refusal of a collection it paid before.
    static constexpr int32_t RewardAlreadyCollectedCode = 6;
    // True once the instance is over on this device: its reward credited (or credited before,
    // by a lost answer the server repeats), or refused as collected before with no bundle named.
    virtual platform::Task<bool> GiveReward(SourcePtr source);
    void ResetTournamentData();
    void SyncTournamentData();
    std::vector<User> GetSortedLocalLeaderBoard() const;
    // Rows of a rebuilt board: bots around the player's row at `userRank` (0: no player row).
    std::vector<User> GetRandomLeaderBoard(int32_t playerCount, int32_t userRank, int32_t userLevel,
                                           bool sortById) const;
    void CancelLastRequest();

    // The own player id: the profile's account user, else the saved profile's id.
    std::string OwnPlayerId() const;
    bool IsSyncingProgress() const { return _isSyncingProgress; }
    platform::Task<> SyncLocalProgress();

    platform::Event<> OnTournamentStart;
    platform::Event<> OnTournamentEnded;
    platform::Event<const std::string&, const data::ConsumableData&, const signals::EventListsDataPtr&> OnGiveReward;
    platform::Event<const NakamaTournamentData&> OnRequestDataChangedSuccess;
    platform::Event<const TournamentSummary&> OnTournamentSummaryChangedSuccess;
    platform::Event<const std::optional<NakamaTournamentData>&> OnTournamentResultReady;
    platform::Event<> OnTournamentTimerEnded;

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

    int64_t Now() const;
    const TournamentModel& Record() const { return _services.model->GetTournamentModel(_tournamentId); }
    // The server's tier entry of the stored tier; none (logged once) for tier 0 or past the list.
    const Tier* ServerTierEntry() const;
    std::string Line(const std::string& text) const { return std::string(TypeName()) + text; }

    TournamentPopupNames _tournamentPopupNames;

private:
    platform::Task<> StartUp(uint64_t run);
    platform::Task<bool> GetTournamentsAsync();
    platform::Task<bool> GetTournamentTiersAsync();
    platform::Task<std::optional<ResultResponse>> GetTournamentHistoriesAsync();
    // `refusal` receives the code of a server's refusal.
    platform::Task<std::optional<CollectRewardResponse>> CollectRewardAsync(SourcePtr source,
                                                                            std::shared_ptr<int32_t> refusal);
    platform::Task<std::optional<NakamaTournamentData>> SetLevelAsync(int32_t level);
    platform::Task<std::optional<NakamaTournamentData>> JoinLike(const char* rpc, SourcePtr source,
                                                                 std::function<void()> onSuccess);
    void AcceptState(const NakamaTournamentData& reply);
    void AddTournamentToModelDict(const NakamaTournamentData& reply);
    platform::CancellationToken LinkCancellationTokens(const SourcePtr& source);
    // The tier list the reward lookups use: the server's when known, else the config's.
    const std::vector<Tier>& RewardTiers() const;
    const Tier* RewardTierEntry() const;
    void SceneLoadingActions(const std::string& scene);
    void InternetStateChanged(bool canConnect);
    void OnLoginSuccess(bool newUser);
    void OnLogout(bool anyProvidersLoggedIn);
    void OnUserChange();
    void Restart();
    bool CanSync() const;
    ::nakama::SessionPtr Session() const;

    Services _services;
    std::string _tournamentId;
    TournamentClientConfig _config;
    std::optional<TournamentSummary> _tournamentSummary;
    std::optional<std::vector<Tier>> _tournamentTiers;
    std::optional<NakamaTournamentData> _lastRequestData;
    std::optional<NakamaTournamentData> _tournamentResultData;
    int64_t _lastRPCCallTime = 0;
    float _rpcCallCooldown = 20.0f;
    bool _isSyncingProgress = false;
    SourcePtr _cancellationTokenSource;
    // The links that tie each newer held source to the one before it.
    std::vector<platform::CancellationRegistration> _links;
    bool _isInitialized = false;
    uint64_t _runs = 0;
    mutable bool _tierMissLogged = false;
    platform::ConnectionList _subscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Ends at its end time or as soon as the group has a winner at the tier's required score.
class LevelBasedTournamentController : public TournamentController {
public:
    using TournamentController::TournamentController;
    bool IsTournamentFinishedWithWinner() const;
    bool IsTournamentWinner() const;
    bool UserIsReachedMaxScore() const;
    int64_t RemainingTime() const override;
};

// Ends at its end time only.
class TimeBasedTournamentController : public TournamentController {
public:
    using TournamentController::TournamentController;
    int64_t RemainingTime() const override;
};

}  // namespace ombrix::features::tournaments
