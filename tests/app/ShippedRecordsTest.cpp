// What the shipped records promise a player who starts the game today: every product a record
// sells is in the store's catalogue, and every dated record (the offers, the daily event, the
// campaigns, the tournaments) is scheduled at some time after 2026-01-01, the offers on every day
// of the years the game is played, each kind at least once a year.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "features/live_events/daily_event/DailyEventEventData.h"
#include "offers/system/OfferRecords.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "platform/base/DateTime.h"
#include "platform/content/ContentStore.h"
#include "platform/json/Json.h"
#include "store/campaigns/CampaignTheme.h"
#include "store/purchase/IAPProductCatalog.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;
const fs::path Assets = fs::path(VELMORA_SOURCE_DIR) / "assets";
const platform::DateTime Today(2026, 1, 1, platform::DateTimeKind::Utc);

std::string Day(const platform::DateTime& at) {
    return std::to_string(at.year()) + "-" + std::to_string(at.month()) + "-" + std::to_string(at.day());
}

platform::Json Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = platform::parseJson(text.str());
    return parsed ? *parsed : platform::Json();
}

// Every product id a record names: the store ids of its product fields, and the packages a
// campaign sells by id.
void NamedIds(const platform::Json& at, std::set<std::string>& ids) {
    if (at.is_object()) {
        for (const auto& [key, value] : at.items()) {
            if (key == "ProductIdAndroid" && value.is_string() && !value.get<std::string>().empty())
                ids.insert(value.get<std::string>());
            if ((key == "BigPackageProductSO" || key == "SmallPackageProductSO") && value.is_string())
                ids.insert(value.get<std::string>());
            NamedIds(value, ids);
        }
    } else if (at.is_array()) {
        for (const auto& value : at) NamedIds(value, ids);
    }
}

TEST(ShippedRecords, EveryProductARecordSellsIsInTheCatalogue) {
    const auto shipped = platform::ContentStore::shipped();
    ASSERT_TRUE(shipped);
    const auto catalog = ombrix::store::PelltideBlastIAPProductCatalog::Load(*shipped);
    std::map<std::string, std::set<std::string>> named;
    for (const char* record :
         {"resources/BattlePass.json", "resources/PiggyBank.json", "resources/CampaignThemeData.json",
          "resources/RemoveAdsCampaignData.json", "resources/Offers/BannersData.json",
          "resources/Offers/TraditionalData.json", "resources/Offers/ChooseOneData.json",
          "resources/Offers/PickOneBuyAllData.json", "resources/Offers/GrowingOffersData.json",
          "resources/Offers/BuyOneGetTwoData.json", "resources/Offers/EnchantedPathData.json",
          "resources/ETScheduledLiveEventDataListWithDefault.json"}) {
        const auto document = Read(Assets / record);
        ASSERT_FALSE(document.is_null()) << record;
        NamedIds(document, named[record]);
        // The endless treasure's record holds its days' data as text.
        if (const auto found = document.find("_defaultLiveEvent"); found != document.end())
            if (const auto data = found->find("_dataJson"); data != found->end() && data->is_string())
                if (const auto inner = platform::parseJson(data->get<std::string>())) NamedIds(*inner, named[record]);
    }
    named["the welcome pack"] = {ombrix::offers::WelcomePackHelper::ProductID};
    for (const char* record : {"resources/BattlePass.json", "resources/PiggyBank.json",
                               "resources/Offers/EnchantedPathData.json", "resources/Offers/BannersData.json"})
        EXPECT_FALSE(named[record].empty()) << record << " names no product";
    for (const auto& [record, ids] : named)
        for (const auto& id : ids) EXPECT_TRUE(catalog->GetProductFromID(id)) << record << ": " << id;

    // The battle pass is sold by its own popups, never among the store's coin cards.
    const auto pass = catalog->GetProductFromID("com.velmora.battle_pass");
    ASSERT_TRUE(pass);
    EXPECT_FALSE(pass->CanIAPProductPackageShownInStore);
}

struct OfferKind {
    const char* file;
    ombrix::offers::OffersCommon record;
};

TEST(ShippedRecords, TheOffersAreScheduledOnEveryDayOfTheYearsPlayedAndEachKindEveryYear) {
    std::vector<OfferKind> kinds = {{"TraditionalData.json", {}},   {"ChooseOneData.json", {}},
                                    {"PickOneBuyAllData.json", {}}, {"GrowingOffersData.json", {}},
                                    {"BuyOneGetTwoData.json", {}},  {"EnchantedPathData.json", {}}};
    for (auto& kind : kinds) {
        ASSERT_TRUE(platform::readJsonValue(Read(Assets / "resources/Offers" / kind.file), kind.record)) << kind.file;
        ASSERT_FALSE(kind.record.DateRange.empty()) << kind.file;
    }
    const auto covers = [](const OfferKind& kind, const platform::DateTime& at) {
        for (const auto& range : kind.record.DateRange)
            if (range.utcDateRange.start() <= at && at < range.utcDateRange.end()) return true;
        return false;
    };
    for (int year = 2026; year <= 2030; ++year) {
        std::set<std::string> met;
        for (platform::DateTime day(year, 1, 1, platform::DateTimeKind::Utc);
             day < platform::DateTime(year + 1, 1, 1, platform::DateTimeKind::Utc); day = day.AddDays(1)) {
            bool any = false;
            for (const auto& kind : kinds)
                if (covers(kind, day.AddHours(12))) {
                    met.insert(kind.file);
                    any = true;
                }
            EXPECT_TRUE(any) << "no offer on " << Day(day);
        }
        // The traditional offer is the one that covers what the others leave; each newer kind has
        // its own month.
        EXPECT_EQ(met.size(), kinds.size()) << year;
    }
}

TEST(ShippedRecords, EveryDatedRecordReachesPastTheStartOf2026) {
    const auto crossPromo = Read(Assets / "resources/CrossPromo/CrossPromoData.json");
    ASSERT_TRUE(crossPromo.contains("DataList"));
    for (const auto& entry : crossPromo["DataList"]) {
        ombrix::offers::OffersDateRangeModel range;
        ASSERT_TRUE(platform::readJsonValue(platform::Json{{"utcDateRange", entry["UtcDateRange"]}}, range));
        EXPECT_TRUE(range.utcDateRange.isRepeating() || range.utcDateRange.end() > Today);
    }

    // The daily event repeats its cycle of events: it has one on any later date.
    ombrix::features::liveevents::DailyEventEventData daily;
    ASSERT_TRUE(platform::readJsonValue(Read(Assets / "resources/DailyEvent.json"), daily));
    daily.OnAfterDeserialize();
    ASSERT_FALSE(daily.events.empty());
    EXPECT_GT(daily.Cycle().ticks(), 0);
    for (const auto& at : {platform::DateTime(2027, 3, 10, 12, 0, 0, platform::DateTimeKind::Utc),
                           platform::DateTime(2030, 11, 2, 12, 0, 0, platform::DateTimeKind::Utc)}) {
        const auto& event = daily.GetEventData(at);
        EXPECT_FALSE(event.eventTypeString.empty()) << Day(at);
    }

    ombrix::store::campaigns::CampaignThemeDataSO campaigns;
    ASSERT_TRUE(platform::readJsonValue(Read(Assets / "resources/CampaignThemeData.json"), campaigns));
    ASSERT_FALSE(campaigns.Datas().empty());
    bool campaignAfter = false;
    for (const auto& campaign : campaigns.Datas()) campaignAfter = campaignAfter || campaign.GetEndTime() > Today;
    EXPECT_TRUE(campaignAfter) << "no campaign runs after 2026-01-01";

    // The loopback game server's tournaments start on a date and repeat by their period.
    const auto schedule = Read(fs::path(VELMORA_SOURCE_DIR) / "tools/game_server/tournament_schedule.json");
    ASSERT_TRUE(schedule.contains("tournaments"));
    for (const auto& tournament : schedule["tournaments"]) {
        const int64_t start = tournament.value("start", int64_t{0});
        const int64_t period = tournament.value("period", int64_t{0});
        const int64_t today = 1767225600;  // 2026-01-01T00:00:00Z
        EXPECT_TRUE(period > 0 || start >= today) << tournament.value("id", std::string());
    }
}

}  // namespace
}  // namespace velmora_test
