// The campaign records a remote configuration or the shipped resources may hold: the rewarded
// campaign's list (weekdays, start hours, rewards) and the theme sale's dated list. Whatever they
// hold, reading them gives whole weekdays and hours or a refusal, bundles without negative
// amounts, and a theme sale that picks a campaign and starts its weekly period without a hang.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"
#include "platform/services/StoreLibrary.h"
#include "store/campaigns/CampaignTheme.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"
#include "store/purchase/UnfinishedPurchases.h"
#include "store/shop_rewards/ShopRewards.h"
#include "tests/support/TempDataFolder.h"

namespace velmora::fuzz {

int CampaignRecordsInput(const uint8_t* data, size_t size) {
    namespace campaigns = ombrix::store::campaigns;
    namespace ext = campaigns::CampaignSystemExtensions;
    Quiet();
    platform::LogCapture quiet;
    const std::string_view text = TextOf(data, size);

    campaigns::RewardedCampaignUnlockables record;
    if (platform::fromJsonText(text, record)) {
        for (const auto& entry : record.unlockables) {
            if (const auto days = ext::ParseInputIntegers(entry.additional_properties.ActiveDays, entry.description))
                (void)days->size();
            if (const auto hour =
                    ext::ParseActivateHour(entry.additional_properties.ActivateLocalTime, entry.description);
                hour && (*hour < 0 || *hour > 23))
                std::abort();
            if (!ext::HasOnlyGrantingAmounts(entry.reward.guaranteed, entry.description)) continue;
            const auto bundle = ext::GetProductConsumableData(entry.reward.guaranteed);
            for (const auto& item : bundle->ConsumableItems)
                if (item->amount() <= 0) std::abort();
        }
    }

    auto list = std::make_shared<campaigns::CampaignThemeDataSO>();
    if (platform::fromJsonText(text, *list)) {
        // 31 December 2026, noon UTC.
        platform::FakeClock clock{1798718400LL * 1000000};
        const auto now = std::make_shared<ombrix::utilities::common::DefaultDateTimeNowProvider>(&clock);
        const auto core = std::make_shared<ombrix::data::CoreDataModel>();
        core->SetCurrentLevel(20);
        const auto model = std::make_shared<campaigns::CampaignThemeDataModel>();
        campaigns::CampaignTheme theme(core, model, nullptr, list, now, now);
        theme.StartAction();
        if (const auto* campaign = theme.CurrentCampaign()) {
            const int days = theme.CalculateNextRenewDateTime(*campaign);
            if (days < 0 || days > 6) std::abort();
        }
    }
    return 0;
}

// The remove-ads record, and the shop rewards track's record and a saved step: whatever they hold,
// the prompt rules answer without a crash and a record the track accepts keeps its bounds.
int StoreRewardsRecordsInput(const uint8_t* data, size_t size) {
    namespace campaigns = ombrix::store::campaigns;
    namespace shop = ombrix::store::shoprewards;
    Quiet();
    platform::LogCapture quiet;
    const std::string_view text = TextOf(data, size);

    campaigns::RemoveAdsRemoteData removeAds;
    if (platform::fromJsonText(text, removeAds))
        for (const int32_t count : removeAds.showRemoveAdsOnInterstitialShownCounts)
            (void)campaigns::IsMultipleOfInterval(count, removeAds.showAfterEveryXInterstitialShown);

    shop::ShopRewardsRemoteData record;
    if (platform::fromJsonText(text, record) && shop::ShopRewardsLimits::IsPlayable(record, nullptr)) {
        for (const auto& segment : record.ShopRewards)
            if (segment.RewardOrder.size() > shop::ShopRewardsLimits::MaxSteps) std::abort();
    }
    shop::ShopRewardsStepData step;
    if (platform::fromJsonText(text, step)) (void)step.RewardIndexes.size();
    return 0;
}

// The purchase files of the data folder: the unfinished purchases and the store stand-in's
// unfinished transactions. Whatever they hold, they read within their bounds, every kept purchase
// has a product and a valid package, and what is written back reads as the same purchases.
int PurchaseRecordsInput(const uint8_t* data, size_t size) {
    namespace store = ombrix::store;
    Quiet();
    platform::LogCapture quiet;
    static const velmora_test::TempDataFolder folder;
    const std::string_view text = TextOf(data, size);
    const auto file = folder.path() / "unfinished.json";
    const auto pending = folder.path() / "pending.json";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    platform::files::writeTextFileAtomically(file, text);
    platform::files::writeTextFileAtomically(pending, text);

    store::UnfinishedPurchases purchases(file);
    if (purchases.Entries().size() > store::UnfinishedPurchases::MaxEntries) std::abort();
    for (const auto& entry : purchases.Entries()) {
        if (entry.productId.empty() || !entry.package || !entry.package->IsValid()) std::abort();
        if (!purchases.PackageOf(entry.productId, entry.transactionId)) std::abort();
    }
    // A start, its delivery and its finish: the finished one is gone from what is read back.
    ombrix::data::ConsumableData package;
    package.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", 5));
    purchases.Start("fuzz_product", package);
    purchases.Bind("fuzz_product", "fuzz-transaction", package.Copy());
    purchases.Finish("fuzz-transaction");
    store::UnfinishedPurchases again(file);
    if (again.Entries().size() > store::UnfinishedPurchases::MaxEntries) std::abort();
    for (const auto& entry : again.Entries())
        if (entry.transactionId == "fuzz-transaction" || !entry.package || !entry.package->IsValid()) std::abort();

    platform::services::RecordedStore recorded({}, nullptr, pending);
    if (recorded.Pending().size() > platform::services::RecordedStore::MaxPending) std::abort();
    return 0;
}

}  // namespace velmora::fuzz
