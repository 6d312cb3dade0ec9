/*
 * Binds a desktop notification service, a switch over the player's settings and the notification
 * centre, then turns JSON content assets into notification features. Each asset takes the same
 * path: it is loaded from the content store, checked by ReadContent or ReadModels, and handed to
 * the installer of its feature. A failed load or check is logged and skips that feature alone, so
 * the others still install. The daily event has a separate installer that borrows the same reader
 * and asks for more texts. The settings and core data models must be in the container before the
 * main installer runs.
 */
#include "app/composition/LocalNotificationsInstaller.h"

#include <string_view>
#include <utility>

#include "economy/lives/LifeSystemInstaller.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassNotifications.h"
#include "features/live_events/endless_treasure/EndlessTreasureOutsideServices.h"
#include "features/live_events/piggy_bank/PiggyBankNotification.h"
#include "features/live_events/win_streak/WinStreakOutsideServices.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "offers/composition/OfferKindNotifications.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/OffersNotificationDataModel.h"
#include "platform/base/Log.h"
#include "platform/services/LocalNotifications.h"

namespace velmora::app {

namespace {

namespace notifications = ombrix::notifications;
using platform::services::LocalNotification;
using platform::services::RecordingLocalNotifications;

// Opens the error lines of both installers; scheduled notices carry a different prefix, so the two
// kinds can be told apart in the log.
constexpr const char* LogName = "LocalNotificationsInstaller | ";

// The desktop has no notification tray: what is scheduled is kept (the recording service) and
// each notice is logged, so a player or a test sees what a phone would have shown.
class DesktopLocalNotifications final : public platform::services::LocalNotifications {
public:
    // The recorder is shared with the container, which binds it under its own type too, so this
    // class keeps no notification state itself.
    explicit DesktopLocalNotifications(std::shared_ptr<RecordingLocalNotifications> recorded)
        : recorded_(std::move(recorded)) {}

    void RegisterChannel(const platform::services::NotificationChannel& channel) override {
        recorded_->RegisterChannel(channel);
    }
    bool HasPermission(const std::string& permission) const override { return recorded_->HasPermission(permission); }
    void RequestPermission(const std::string& permission) override { recorded_->RequestPermission(permission); }
    // Send is the one call that adds something to the recorder's work: the notice is recorded
    // first, then logged.
    void Send(const LocalNotification& notification) override {
        recorded_->Send(notification);
        // Ticks are counted from an earlier origin than the Unix epoch, so the epoch's ticks are
        // taken off before scaling to seconds. The result is whole seconds: a notice due 90.5
        // seconds after the epoch is logged as 90.
        const int64_t unixSeconds =
            (notification.fireTime.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
        platform::Log::info("LocalNotifications | scheduled #" + std::to_string(notification.id) + " at " +
                            std::to_string(unixSeconds) + ": " + notification.title);
    }
    void Cancel(int32_t id) override { recorded_->Cancel(id); }
    void CancelAll() override { recorded_->CancelAll(); }
    std::optional<int32_t> LaunchNotificationId() const override { return recorded_->LaunchNotificationId(); }

private:
    std::shared_ptr<RecordingLocalNotifications> recorded_;
};

// Lets the notification features ask one yes-or-no question without depending on the settings
// model.
class SettingsNotificationSwitch final : public notifications::INotificationSwitch {
public:
    explicit SettingsNotificationSwitch(std::shared_ptr<const ombrix::data::SettingsDataModel> settings)
        : settings_(std::move(settings)) {}
    // The setting is read at each call, so a change the player makes counts from the next question
    // on. Without a settings model the answer is false, which means notifications are off.
    bool Notification() const override { return settings_ && settings_->notification(); }

private:
    std::shared_ptr<const ombrix::data::SettingsDataModel> settings_;
};

// The object test comes first, so a list, a text or a null is answered with false and the key is
// looked up only where it can exist. A number with a fraction, such as 5.0, does not count as an
// integer.
bool IsInteger(const platform::Json& json, const char* key) {
    return json.is_object() && json.contains(key) && json.at(key).is_number_integer();
}

}  // namespace

// Returns the content only when the whole asset is valid. On failure it returns null and puts the
// reason in why; on success why is left as it was, so callers read it only after a null.
std::shared_ptr<const notifications::LocalNotificationContentBaseSo> LocalNotificationsInstaller::ReadContent(
    const platform::Json& json, std::string& why) {
    // This also refuses a root that is not an object, so the lookups below can rely on having one.
    if (!IsInteger(json, "NotificationID")) {
        why = "no whole NotificationID";
        return nullptr;
    }
    const auto id = json.at("NotificationID").get<int64_t>();
    // The id is read as 64 bits and checked before it is narrowed. 2147483647 passes, while
    // 2147483648 is refused here instead of turning into another id in the cast below.
    if (id < 1 || id > INT32_MAX) {
        why = "NotificationID " + std::to_string(id) + " is not a positive 32-bit id";
        return nullptr;
    }
    const auto bases = json.find("NotificationBases");
    // An empty list is refused like a missing one, so content that passes has at least one title
    // and message pair.
    if (bases == json.end() || !bases->is_array() || bases->empty()) {
        why = "no NotificationBases";
        return nullptr;
    }
    auto content = std::make_shared<notifications::LocalNotificationContentBaseSo>();
    content->NotificationID = static_cast<int32_t>(id);
    for (const auto& entry : *bases) {
        // Both keys must be present and hold strings, but an empty string is accepted. One bad
        // entry refuses the whole asset, and the pairs gathered so far are dropped with it.
        if (!entry.is_object() || !entry.contains("TitleKey") || !entry.at("TitleKey").is_string() ||
            !entry.contains("MessageKey") || !entry.at("MessageKey").is_string()) {
            why = "a NotificationBases entry without its TitleKey and MessageKey texts";
            return nullptr;
        }
        // Pairs keep the order of the asset, which matters to a notice that picks its text by
        // position, as the daily event does.
        content->NotificationBases.push_back(
            {entry.at("TitleKey").get<std::string>(), entry.at("MessageKey").get<std::string>()});
    }
    return content;
}

// Reads a series of day counts, each with its own content. It is all or nothing: one bad model
// gives nullopt and a reason, never a shortened series.
std::optional<std::vector<notifications::MultipleNotificationModel>> LocalNotificationsInstaller::ReadModels(
    const platform::Json& json, std::string& why) {
    // For a root that is not an object the end iterator stands in for a failed search, so the next
    // check handles both cases.
    const auto list = json.is_object() ? json.find("multipleNotificationModelList") : json.end();
    if (list == json.end() || !list->is_array() || list->empty()) {
        why = "no multipleNotificationModelList";
        return std::nullopt;
    }
    std::vector<notifications::MultipleNotificationModel> models;
    for (const auto& entry : *list) {
        // The type test must stay first, since the reads after it need the key to be there. Day
        // counts 1 and 365 pass, 0 and 366 are refused. Repeated or unsorted day counts are not
        // checked and stay in the order of the list.
        if (!IsInteger(entry, "notificationDayCount") || entry.at("notificationDayCount").get<int64_t>() < 1 ||
            entry.at("notificationDayCount").get<int64_t>() > 365) {
            why = "a model whose notificationDayCount is not a day count from 1 to 365";
            return std::nullopt;
        }
        // The search needs an object, which the day count check above has already established for
        // this entry.
        const auto content = entry.find("localNotificationContentBaseSo");
        if (content == entry.end()) {
            why = "a model without its localNotificationContentBaseSo";
            return std::nullopt;
        }
        // The nested content follows the same rules as a single notice's asset, and ReadContent
        // has already filled why when it returns null.
        auto asset = ReadContent(*content, why);
        if (!asset) return std::nullopt;
        // The cast to int cannot lose anything, as the count is known to lie between 1 and 365.
        models.push_back({static_cast<int>(entry.at("notificationDayCount").get<int64_t>()), std::move(asset)});
    }
    return models;
}

void LocalNotificationsInstaller::InstallBindings(platform::DiContainer& container) {
    auto recorded = std::make_shared<RecordingLocalNotifications>();
    // One recorder is reachable in two ways: under its own type, to look up what was scheduled,
    // and behind the service interface bound next, which also logs. Two separate recorders would
    // leave the first one empty.
    container.bindInstance(recorded);
    container.bindInstance<platform::services::LocalNotifications>(
        std::make_shared<DesktopLocalNotifications>(recorded));
    // The settings are looked up once, here. If they are not bound yet, the switch holds null and
    // answers off for as long as it lives, even if settings are bound later.
    container.bindInstance<notifications::INotificationSwitch>(
        std::make_shared<SettingsNotificationSwitch>(container.tryResolve<ombrix::data::SettingsDataModel>()));
    // The core data model is dereferenced at once, so it has to be resolvable by this point.
    notifications::NotificationCenterLocalInstaller(ProjectName, *container.resolve<ombrix::data::CoreDataModel>())
        .InstallBindings(container);

    // Gives the parsed asset, or nullopt after logging why it could not be read, so a caller just
    // moves on without logging again.
    const auto load = [this](const char* key) -> std::optional<platform::Json> {
        // A missing store is turned into a failed load with its own reason, so it takes the same
        // logged path as an unreadable asset.
        const auto loaded = content_ ? content_->loadJson(key) : platform::ContentJson{{}, "no content store"};
        if (!loaded.ok()) {
            platform::Log::error(std::string(LogName) + key + " cannot be read: " + loaded.error);
            return std::nullopt;
        }
        return loaded.json;
    };
    // Used for an asset that was read but whose content failed its checks; load reports the other
    // case itself.
    const auto refused = [](const char* key, const std::string& why) {
        platform::Log::error(std::string(LogName) + key + " is refused: " + why + "; its notification is off");
    };
    // Each key is handled on its own, so a bad full-life asset does not keep the new-life notice
    // from being installed.
    for (const char* key : {FullLifeAsset, NewLifeAsset}) {
        const auto json = load(key);
        if (!json) continue;
        std::string why;
        auto content = ReadContent(*json, why);
        if (!content) {
            refused(key, why);
            continue;
        }
        // The string_view makes this compare the characters; comparing the two plain pointers
        // would compare addresses.
        if (std::string_view(key) == FullLifeAsset)
            ombrix::economy::lives::LocalNotificationFullLifeInstaller(std::move(content)).InstallBindings(container);
        else
            ombrix::economy::lives::LocalNotificationNewLifeInstaller(std::move(content)).InstallBindings(container);
    }
    // The battle pass's notices, heard from the pass's rules once its installer has bound them.
    {
        namespace live = ombrix::features::liveevents;
        // Each notice has its own installer type, so the table pairs an asset key with a small
        // function that hides that type. The lambdas capture nothing, which is what lets them
        // convert to plain function pointers; the container is therefore passed in as an argument.
        const std::pair<const char*, void (*)(std::shared_ptr<const notifications::LocalNotificationContentBaseSo>,
                                              platform::DiContainer&)>
            battlePass[] = {
                {BattlePassFinishAsset,
                 [](auto content, auto& into) {
                     live::LocalNotificationBattlePassFinishInstaller(std::move(content)).InstallBindings(into);
                 }},
                {BattlePassUnclaimedAsset,
                 [](auto content, auto& into) {
                     live::LocalNotificationBattlePassUnclaimedInstaller(std::move(content)).InstallBindings(into);
                 }},
                {BattlePassStartAsset, [](auto content, auto& into) {
                     live::LocalNotificationBattlePassStartInstaller(std::move(content)).InstallBindings(into);
                 }}};
        // The assets are installed in table order, and one that fails is skipped without ending
        // the loop.
        for (const auto& [key, install] : battlePass) {
            const auto json = load(key);
            if (!json) continue;
            std::string why;
            if (auto content = ReadContent(*json, why))
                install(std::move(content), container);
            else
                refused(key, why);
        }
    }
    // The piggy bank's notice, heard from the bank's rules once its installer has bound them.
    if (const auto json = load(PiggyBankAsset)) {
        std::string why;
        if (auto content = ReadContent(*json, why))
            ombrix::features::liveevents::LocalNotificationPiggyBankInstaller(std::move(content))
                .InstallBindings(container);
        else
            refused(PiggyBankAsset, why);
    }
    // The win streak's notice of the next window, heard from the streak's rules bound later.
    if (const auto json = load(WinStreakAsset)) {
        std::string why;
        if (auto content = ReadContent(*json, why))
            ombrix::features::liveevents::LocalNotificationWinStreakInstaller(std::move(content))
                .InstallBindings(container);
        else
            refused(WinStreakAsset, why);
    }
    // The endless treasure's notice, heard from the treasure's rules once its installer has bound them.
    if (const auto json = load(EndlessTreasureAsset)) {
        std::string why;
        if (auto content = ReadContent(*json, why))
            ombrix::features::liveevents::LocalNotificationEndlessTreasureInstaller(std::move(content))
                .InstallBindings(container);
        else
            refused(EndlessTreasureAsset, why);
    }
    // The six offer reminders, in the kinds' order; the offer system they ask is bound later in
    // the same container.
    {
        namespace offers = ombrix::offers;
        using Content = std::shared_ptr<const notifications::LocalNotificationContentBaseSo>;
        // Works like the battle pass table: to add a reminder, add its asset key and a lambda that
        // captures nothing and builds its installer.
        const std::pair<const char*, void (*)(Content, platform::DiContainer&)> offerReminders[] = {
            {BuyOneGetTwoOfferAsset,
             [](Content content, platform::DiContainer& into) {
                 offers::BuyOneGetTwoNotificationInstaller(std::move(content)).InstallBindings(into);
             }},
            {ChooseOneOfferAsset,
             [](Content content, platform::DiContainer& into) {
                 offers::ChooseOneNotificationInstaller(std::move(content)).InstallBindings(into);
             }},
            {EnchantedPathOfferAsset,
             [](Content content, platform::DiContainer& into) {
                 offers::EnchantedPathNotificationInstaller(std::move(content)).InstallBindings(into);
             }},
            {GrowingOfferAsset,
             [](Content content, platform::DiContainer& into) {
                 offers::GrowingNotificationInstaller(std::move(content)).InstallBindings(into);
             }},
            {PickOneBuyAllOfferAsset,
             [](Content content, platform::DiContainer& into) {
                 offers::PickOneBuyAllNotificationInstaller(std::move(content)).InstallBindings(into);
             }},
            {TraditionalOfferAsset, [](Content content, platform::DiContainer& into) {
                 offers::TraditionalNotificationInstaller(std::move(content)).InstallBindings(into);
             }}};
        for (const auto& [key, install] : offerReminders) {
            const auto json = load(key);
            if (!json) continue;
            std::string why;
            // The content lives only inside this if and its else; it is moved into the installer
            // on success and is null in the else, where why holds the reason.
            if (auto content = ReadContent(*json, why))
                install(std::move(content), container);
            else
                refused(key, why);
        }
    }
    // This asset holds a series, so it goes through ReadModels: a single faulty day leaves the
    // whole welcome-back series out.
    if (const auto json = load(WelcomeBackAsset)) {
        std::string why;
        if (auto models = ReadModels(*json, why))
            notifications::LocalNotificationWelcomeBackInstaller(std::move(*models)).InstallBindings(container);
        else
            refused(WelcomeBackAsset, why);
    }
}

// Follows the load, check and install path of the other notices, but returns at the first failure
// as it has just one asset to handle.
void DailyEventNotificationInstaller::InstallBindings(platform::DiContainer& container) {
    const auto loaded = content_ ? content_->loadJson(DailyEventAsset) : platform::ContentJson{{}, "no content store"};
    if (!loaded.ok()) {
        platform::Log::error(std::string(LogName) + DailyEventAsset + " cannot be read: " + loaded.error);
        return;
    }
    std::string why;
    auto content = LocalNotificationsInstaller::ReadContent(loaded.json, why);
    // The notice picks its first text for the red event and its second for any other.
    if (content && content->NotificationBases.size() < 2) {
        // Dropping the content sends this case through the refusal below. An asset with one text
        // passes ReadContent and is stopped here, while a null from ReadContent skips this block
        // and keeps its own reason.
        content = nullptr;
        why = "fewer than two NotificationBases";
    }
    if (!content) {
        platform::Log::error(std::string(LogName) + DailyEventAsset + " is refused: " + why +
                             "; its notification is off");
        return;
    }
    // The general single-notice installer is told which notification to make, which source it asks
    // about the event and which switch it obeys.
    notifications::SingleLocalNotificationInstaller<notifications::LocalNotificationDailyEvent,
                                                    notifications::IDailyEventNotificationSource,
                                                    notifications::INotificationSwitch>(std::move(content))
        .InstallBindings(container);
}

}  // namespace velmora::app
