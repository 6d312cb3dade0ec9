#pragma once
// The game's local notifications for the whole run, in the application's container: the desktop's
// notification service (it keeps what is scheduled and logs each notice, as a desktop has no
// notification tray), the player's notification switch over the settings, the notification
// centre, and the features built on them, each by its own installer and with its shipped
// content asset: the full lives and the new life (the lives' two installers), the welcome-back
// series and the traditional offer's notice ("LocalNotificationTraditionalOffer", the same form
// as a life notice). Each says in the log that it started. All of them are scheduled when the
// application pauses and cancelled when it resumes.
//
// The content assets are designer data under assets/content: "LocalNotificationFullLife" and
// "LocalNotificationNewLife" ({"NotificationID", "NotificationBases": [{"TitleKey",
// "MessageKey"}]}) and "LocalNotificationWelcomeBack" ({"multipleNotificationModelList":
// [{"notificationDayCount", "localNotificationContentBaseSo": {...}}]}), and the battle pass's
// "LocalNotificationBattlePassFinish", "...Unclaimed" and "...Start". An asset that cannot be
// read is logged once and its feature is not installed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/notifications/LocalNotificationBase.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace velmora::app {

// The daily event's notification, once its manager is bound: its content asset, read as the
// others are (refused with its line when it does not read).
class DailyEventNotificationInstaller final : public platform::Installer {
public:
    static constexpr const char* DailyEventAsset = "LocalNotificationDailyEvent";

    explicit DailyEventNotificationInstaller(std::shared_ptr<const platform::ContentStore> content)
        : content_(std::move(content)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<const platform::ContentStore> content_;
};

class LocalNotificationsInstaller final : public platform::Installer {
public:
    static constexpr const char* ProjectName = "Velmora";
    static constexpr const char* FullLifeAsset = "LocalNotificationFullLife";
    static constexpr const char* NewLifeAsset = "LocalNotificationNewLife";
    static constexpr const char* WelcomeBackAsset = "LocalNotificationWelcomeBack";
    // The battle pass's three notices: its end near, rewards left at its end, the next pass.
    static constexpr const char* BattlePassFinishAsset = "LocalNotificationBattlePassFinish";
    static constexpr const char* BattlePassUnclaimedAsset = "LocalNotificationBattlePassUnclaimed";
    static constexpr const char* BattlePassStartAsset = "LocalNotificationBattlePassStart";
    // The piggy bank's one: four hours after the week's end.
    static constexpr const char* PiggyBankAsset = "LocalNotificationPiggyBank";
    // The offer reminders, one per offer kind, in the kinds' order.
    static constexpr const char* BuyOneGetTwoOfferAsset = "LocalNotificationBuyOneGetTwoOffer";
    static constexpr const char* ChooseOneOfferAsset = "LocalNotificationChooseOneOffer";
    static constexpr const char* EnchantedPathOfferAsset = "LocalNotificationEnchantedPathOffer";
    static constexpr const char* GrowingOfferAsset = "LocalNotificationGrowingOffer";
    static constexpr const char* PickOneBuyAllOfferAsset = "LocalNotificationPickOneBuyAllOffer";
    static constexpr const char* TraditionalOfferAsset = "LocalNotificationTraditionalOffer";
    static constexpr const char* WinStreakAsset = "LocalNotificationWinStreak";
    // The endless treasure's pair: six hours after the default treasure's end, and a week later.
    static constexpr const char* EndlessTreasureAsset = "LocalNotificationEndlessTreasure";

    explicit LocalNotificationsInstaller(std::shared_ptr<const platform::ContentStore> content)
        : content_(std::move(content)) {}

    void InstallBindings(platform::DiContainer& container) override;

    // The content asset of one notification; none, with its reason, when it cannot be read.
    static std::shared_ptr<const ombrix::notifications::LocalNotificationContentBaseSo> ReadContent(
        const platform::Json& json, std::string& why);
    static std::optional<std::vector<ombrix::notifications::MultipleNotificationModel>> ReadModels(
        const platform::Json& json, std::string& why);

private:
    std::shared_ptr<const platform::ContentStore> content_;
};

}  // namespace velmora::app
