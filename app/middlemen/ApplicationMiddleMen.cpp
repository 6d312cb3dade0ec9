/*
 * Both bridges do their work in subscriptions made by their constructors, whose handlers hold a
 * bare `this`, and Dispose ends those subscriptions. The first leads from the pause signal through
 * the clock into the player data. The second pushes the current properties once, then compares the
 * new and old state that each change event passes and forwards the differences. The flag that
 * limits the first push is static, so instances in one process share it.
 */
#include "app/middlemen/ApplicationMiddleMen.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/Log.h"

namespace velmora::app {

ApplicationPauseLastQuitDateMiddleMan::ApplicationPauseLastQuitDateMiddleMan(
    std::shared_ptr<ombrix::data::CoreDataModel> coreDataModel,
    std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock,
    std::shared_ptr<platform::SignalBus> signalBus)
    : _coreDataModel(std::move(coreDataModel)), clock_(std::move(clock)), _signalBus(std::move(signalBus)) {
    // The members are tested and not the parameters, which the moves above have left empty.
    if (!_coreDataModel || !clock_ || !_signalBus)
        throw std::invalid_argument(
            "ApplicationPauseLastQuitDateMiddleMan needs the player data, the clock and the bus");
    pause_ = _signalBus->Subscribe<ombrix::utility::SignalApplicationPause>(
        [this](const ombrix::utility::SignalApplicationPause& signal) {
            // The clock is read inside the handler, so the date is that of the pause and not that
            // of the construction.
            if (signal.PauseStatus) _coreDataModel->SetLastAppQuitDate(clock_->utcNowTimestamp());
        });
}

void ApplicationPauseLastQuitDateMiddleMan::Dispose() { pause_.unsubscribe(); }

FirebaseUserPropertyMiddleMan::FirebaseUserPropertyMiddleMan(
    std::shared_ptr<ombrix::data::CoreDataModel> coreDataModel,
    std::shared_ptr<ombrix::features::liveevents::BattlePassDataModel> battlePassDataModel,
    std::shared_ptr<const IGameServerUser> nakamaSystem,
    std::shared_ptr<ombrix::offers::BannersDataModel> bannersDataModel,
    std::shared_ptr<ombrix::gameplay::integration::LevelDifficultyDataModel> levelDifficultyDataModel,
    std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> analytics)
    : _coreDataModel(std::move(coreDataModel)),
      _battlePassDataModel(std::move(battlePassDataModel)),
      _nakamaSystem(std::move(nakamaSystem)),
      _bannersDataModel(std::move(bannersDataModel)),
      _levelDifficultyDataModel(std::move(levelDifficultyDataModel)),
      _analytics(std::move(analytics)) {
    // These two are used without a null test further on; each of the other models is tested where
    // it is used, so a build may leave it out.
    if (!_coreDataModel || !_analytics)
        throw std::invalid_argument("FirebaseUserPropertyMiddleMan needs the player data and the analytics");
    // Comes before the subscriptions, so the starting values are written before this object
    // handles a change.
    SetFirstProperties();
    using BattlePass = ombrix::features::liveevents::BattlePassDataModel;
    if (_battlePassDataModel)
        changed_ += _battlePassDataModel->OnChanged().connect([this](BattlePass& now, const BattlePass& old) {
            // The event also reports changes to other parts of the model. When either flag differs
            // both are written: if IsOwned goes from false to true while IsBpBuyer stays false,
            // "isBPActive" gets "1" and "isBPBuyer" gets "0" again.
            if (now.IsOwned() == old.IsOwned() && now.IsBpBuyer() == old.IsBpBuyer()) return;
            SetFlag("isBPActive", now.IsOwned());
            SetFlag("isBPBuyer", now.IsBpBuyer());
        });
    changed_ += _coreDataModel->OnChanged().connect(
        [this](ombrix::data::CoreDataModel& now, const ombrix::data::CoreDataModel& old) {
            if (now.isBuyer() != old.isBuyer()) SetFlag("isBuyer", now.isBuyer());
        });
    if (_bannersDataModel)
        changed_ += _bannersDataModel->OnChanged.connect(
            [this](const ombrix::offers::BannersDataModel& now, const ombrix::offers::BannersDataModel& old) {
                if (now.IsBought() != old.IsBought()) SetFlag("isBannerBuyer", now.IsBought());
            });
    using Difficulty = ombrix::gameplay::integration::LevelDifficultyDataModel;
    if (_levelDifficultyDataModel)
        changed_ += _levelDifficultyDataModel->OnChanged().connect([this](Difficulty& now, const Difficulty& old) {
            if (now.DifficultyLevel() == old.DifficultyLevel()) return;
            _analytics->SetUserProperty("DifficultyLevel", std::to_string(now.DifficultyLevel()));
        });
}

// The one list holds the connections to every watched model, so clearing it is enough whichever of
// them were bound.
void FirebaseUserPropertyMiddleMan::Dispose() { changed_.clear(); }

void FirebaseUserPropertyMiddleMan::SetFlag(const char* name, bool value) const {
    _analytics->SetUserProperty(name, value ? "1" : "0");
}

void FirebaseUserPropertyMiddleMan::SetFirstProperties() {
    // A second instance in the same run writes nothing here, yet its constructor still subscribes
    // to the changes.
    if (_isPropertiesSet) return;
    SetFlag("isBuyer", _coreDataModel->isBuyer());
    if (_battlePassDataModel) {
        SetFlag("isBPActive", _battlePassDataModel->IsOwned());
        SetFlag("isBPBuyer", _battlePassDataModel->IsBpBuyer());
    }
    if (_bannersDataModel) SetFlag("isBannerBuyer", _bannersDataModel->IsBought());
    // Before the session is up the sign-in bridge writes the id at each sign-in.
    if (_nakamaSystem && _nakamaSystem->IsInitialized()) {
        // UserId can throw although the session is up, when the account has not arrived. Catching
        // it here lets the constructor go on to its subscriptions.
        try {
            _analytics->SetUserProperty("NakamaID", _nakamaSystem->UserId());
        } catch (const std::exception& error) {
            platform::Log::error(std::string("FirebaseUserPropertyMiddleMan NakamaID : ") + error.what());
        }
    }
    // Set also when the id was left out or failed, so a later instance does not repeat the set for
    // the id's sake.
    _isPropertiesSet = true;
}

}  // namespace velmora::app
