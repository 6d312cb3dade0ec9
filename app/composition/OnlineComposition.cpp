#include "app/composition/OnlineComposition.h"

#include <cctype>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "features/live_events/LiveEventSaveModels.h"
#include "features/tournaments/TournamentControllersInstaller.h"
#include "features/tournaments/TournamentDataModel.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/data/AnalyticsDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "online/accounts/AccountArea.h"
#include "online/accounts/NakamaAuthenticator.h"
#include "online/cloudsave/CloudSaveModelBinding.h"
#include "online/composition/OnlineInstallers.h"
#include "online/leaderboard/GlobalLeaderboard.h"
#include "online/nakama/DeviceUniqueIdentifier.h"
#include "online/profile/NakamaProfileController.h"
#include "online/profile/NakamaProfileInstaller.h"
#include "online/profile/SocialNameValidator.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/content/ContentStore.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpClient.h"

namespace velmora::app {

namespace {

namespace nk = ombrix::nakama;
namespace live = ombrix::features::liveevents;
namespace tnmt = ombrix::features::tournaments;

// The save-file form with each field's leading "_" dropped and its first letter raised: the
// public property names of a record whose fields follow that rule.
platform::Json AnalyticsPropertyJson(const ombrix::data::AnalyticsDataModel& model) {
    platform::Json properties = platform::Json::object();
    // Named: iterating the items of a temporary would read a record already gone.
    const platform::Json fields = platform::Json::parse(platform::toJsonText(model));
    for (const auto& [name, value] : fields.items()) {
        std::string property = name.starts_with('_') ? name.substr(1) : name;
        if (!property.empty()) property[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(property[0])));
        properties[property] = value;
    }
    return properties;
}

template <class T>
void BindCloudSaveModel(platform::DiContainer& project, const char* id, std::shared_ptr<T> model) {
    project.bindInstance<nk::ICloudSaveModel>(
        std::make_shared<nk::CloudSaveModelBinding<T>>(id, std::move(model),
                                                       [](const T& data) { return data.PropertyJson(); }),
        id);
}

// With the game server off, the won levels' upload signal still has its listener: it says once
// in the run that nothing is uploaded, so a reader of the log knows the files stay on this device.
class OfflineCloudSave final {
public:
    explicit OfflineCloudSave(platform::SignalBus& bus)
        : heard_(bus.Subscribe<ombrix::signals::IUpdateNakamaUserData::UpdataNakamaUserData>([this] {
              if (told_) return;
              told_ = true;
              platform::Log::info(std::string("OnlineComposition | the game server is off (") +
                                  OnlineComposition::EnabledSetting +
                                  " is not true): the player's files stay on this device, no upload");
          })) {}

private:
    platform::SignalSubscription heard_;
    bool told_ = false;
};

}  // namespace

bool OnlineComposition::Enabled() { return platform::Settings::getOr(EnabledSetting, "false") == "true"; }

bool OnlineComposition::Install(platform::DiContainer& project, platform::FrameTasks& tasks) {
    if (!Enabled()) {
        if (const auto bus = project.tryResolve<platform::SignalBus>())
            project.bindInstance(std::make_shared<OfflineCloudSave>(*bus));
        return false;
    }
    // The models are the player's files, bound by the data installer: the cloud save keeps their
    // server copies.
    project.bindInstance<nk::ICloudSaveModel>(
        std::make_shared<nk::CloudSaveModelBinding<ombrix::data::AnalyticsDataModel>>(
            nk::CloudSaveModelIds::Analytics, project.resolve<ombrix::data::AnalyticsDataModel>(),
            &AnalyticsPropertyJson),
        nk::CloudSaveModelIds::Analytics);
    BindCloudSaveModel(project, nk::CloudSaveModelIds::BattlePass, project.resolve<live::BattlePassDataModel>());
    BindCloudSaveModel(project, nk::CloudSaveModelIds::EndlessTreasure,
                       project.resolve<live::EndlessTreasureDataModel>());
    BindCloudSaveModel(project, nk::CloudSaveModelIds::PiggyBank, project.resolve<live::PiggyBankDataModel>());

    auto http = project.tryResolve<platform::net::HttpClient>();
    if (!http && platform::FrameLoop::main()) {
        http = std::make_shared<platform::net::HttpClient>(platform::FrameLoop::main()->queue());
        project.bindInstance(http);
    }
    if (!http) {
        platform::Log::error("OnlineComposition | no main loop for the game server's requests; it stays off");
        return false;
    }
    project.bindInstance(
        std::make_shared<platform::services::ScriptedGoogleSignIn>(&platform::FrameLoop::main()->queue()));
    project.bindInstance(std::make_shared<platform::services::ScriptedAppleSignIn>());
    nk::NakamaInstaller::Settings settings{nk::NakamaModuleData::FromSettings("test"),
                                           nk::NakamaModuleData::FromSettings("production"),
                                           nk::NakamaAuthTokens::FromSettings(), &nk::DeviceUniqueIdentifier::Get};
    // Without probe endpoints the connection listener cannot tell whether the server is there (it
    // says offline): the session's own sign-in, with its time-out, tells instead.
    settings.askConnectionChecker = !ombrix::utilities::connectivity::InternetConnectionListener::DefaultUrls().empty();
    // The tournaments' record is already the player's file ("tnmt"); the server keeps its copy.
    const auto bindTournaments = [](platform::DiContainer& container) {
        BindCloudSaveModel(container, nk::CloudSaveModelIds::Tournament,
                           container.resolve<tnmt::TournamentDataModel>());
    };
    // The sign-in's bound counts the wall, not the frames: a headless start-up steps its frames
    // far ahead of the server's answer.
    static const platform::RealClock wallTime;
    // The online profile exists once the session's first sign-in run has ended.
    auto& profileTimers = tasks;
    const auto bindProfile = [&profileTimers](platform::DiContainer& container) {
        nk::NakamaProfileInstaller(profileTimers).InstallBindings(container);
    };
    // The tournament controllers follow the profile, whose account names the player's rows.
    const auto bindTournamentControllers = [&profileTimers](platform::DiContainer& container) {
        tnmt::TournamentControllersInstaller(profileTimers, platform::ContentStore::shipped())
            .InstallBindings(container);
    };
    nk::NakamaInstaller(std::move(settings), tasks, *http, platform::ambientClock(), wallTime, bindTournaments,
                        {bindProfile, bindTournamentControllers})
        .InstallBindings(project);
    nk::NakamaProfileConfigInstaller(nk::NakamaProfileConfig::Read(*platform::ContentStore::shipped()))
        .InstallBindings(project);
    nk::SocialNameValidatorInstaller().InstallBindings(project);
    // Each won level from level 20 on reports the player's level to the global leaderboard.
    nk::SocialFeaturesInstaller().InstallBindings(project);
    platform::Log::info("OnlineComposition | the game server is on");
    return true;
}

// The area itself is the account service's (online/accounts/AccountArea.h).
void OnlineComposition::BuildAccountArea(platform::Scene& scene, platform::DiContainer& project,
                                         platform::DiContainer* sceneContainer) {
    nk::AccountArea::Build(scene, project, sceneContainer);
}

}  // namespace velmora::app
