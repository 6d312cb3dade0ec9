#pragma once
// The installers of the local and push notifications. Each binds its object as a single that
// the container makes when it starts, from what the container already binds: the device's
// local-notification service (platform::services::LocalNotifications), the notification centre,
// the signal bus (with SignalApplicationPause declared), the feature's sources and, for the push
// registration, the push service and the cloud services' start-up service under its class name.
// A game clock bound as IDateTimeNowProvider times the features' notices; without one they use
// the game clock's single instance. What an object was made from lives as long as the object.
//
// A feature installer is the feature class, its content and the ports its constructor takes
// after the content, in order (a life notice: ILifeNotificationSource, INotificationSwitch).
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/notifications/FeatureNotifications.h"
#include "foundation/notifications/INotificationCenter.h"
#include "foundation/notifications/LocalNotificationBase.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/SignalBus.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::notifications {

namespace detail {

// Made when the container starts, one for the container.
inline platform::BindOptions eagerSingle() {
    platform::BindOptions options;
    options.eager = true;
    return options;
}

// Makes the feature from its content and its resolved ports, hands it the centre, the bus and
// the clock, and keeps everything it refers to alive with it.
template <class Feature, class Content, class... Ports>
std::shared_ptr<Feature> makeFeature(platform::DiContainer& owner, const Content& content) {
    auto centre = owner.resolve<INotificationCenter>();
    auto bus = owner.resolve<platform::SignalBus>();
    auto clock = owner.tryResolve<utilities::common::IDateTimeNowProvider>();
    auto ports = std::make_tuple(owner.resolve<Ports>()...);
    auto* feature = std::apply([&](auto&... port) { return new Feature(content, *port...); }, ports);
    std::shared_ptr<Feature> held(feature, [centre, bus, clock, ports](Feature* made) { delete made; });
    held->Construct(*centre, *bus);
    if (clock) held->SetClock(clock.get());
    return held;
}

// "<feature> | started: notification #<id>[, #<id> ...] on pause".
void logStarted(const std::string& feature, const std::vector<int32_t>& ids);

}  // namespace detail

// Binds a single-content feature notification with its asset.
template <class Feature, class... Ports>
class SingleLocalNotificationInstaller : public platform::Installer {
public:
    explicit SingleLocalNotificationInstaller(std::shared_ptr<const LocalNotificationContentBaseSo> content)
        : localNotificationContentBaseSo(std::move(content)) {}

    void InstallBindings(platform::DiContainer& container) override {
        container.bindFactory<Feature>(
            [content = localNotificationContentBaseSo](platform::DiContainer& owner) {
                auto made =
                    detail::makeFeature<Feature, std::shared_ptr<const LocalNotificationContentBaseSo>, Ports...>(
                        owner, content);
                detail::logStarted(Feature::Name, {content ? content->NotificationID : 0});
                return made;
            },
            detail::eagerSingle());
    }

    std::shared_ptr<const LocalNotificationContentBaseSo> localNotificationContentBaseSo;
};

// Binds a feature notification that schedules one notice per model of its list.
template <class Feature, class... Ports>
class MultipleLocalNotificationInstaller : public platform::Installer {
public:
    explicit MultipleLocalNotificationInstaller(std::vector<MultipleNotificationModel> models)
        : multipleNotificationModelList(std::move(models)) {}

    void InstallBindings(platform::DiContainer& container) override {
        container.bindFactory<Feature>(
            [models = multipleNotificationModelList](platform::DiContainer& owner) {
                auto made =
                    detail::makeFeature<Feature, std::vector<MultipleNotificationModel>, Ports...>(owner, models);
                std::vector<int32_t> ids;
                for (const auto& model : models)
                    ids.push_back(model.localNotificationContentBaseSo
                                      ? model.localNotificationContentBaseSo->NotificationID
                                      : 0);
                detail::logStarted(Feature::Name, ids);
                return made;
            },
            detail::eagerSingle());
    }

    std::vector<MultipleNotificationModel> multipleNotificationModelList;
};

using LocalNotificationWelcomeBackInstaller =
    MultipleLocalNotificationInstaller<LocalNotificationWelcomeBack, INotificationSwitch>;

// Binds the centre under INotificationCenter, NotificationCenterLocal and its own class: the
// logging NotificationCenterLocalDebug when the player is a test user at installation, else the
// plain centre. Creating it registers the channel and asks for the permission.
class NotificationCenterLocalInstaller final : public platform::Installer {
public:
    NotificationCenterLocalInstaller(std::string projectName, const data::CoreDataModel& progress)
        : projectName(std::move(projectName)), progress_(progress) {}

    void InstallBindings(platform::DiContainer& container) override;

    std::string projectName;

private:
    const data::CoreDataModel& progress_;
};

// Binds the push registration, made and started when the container starts.
class RemoteNotificationRegistrationInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::notifications
