// The remove-ads campaign as the running game offers it: a headless run of several levels with
// interstitials watched and a pacing record that lets every won level show one. The win list
// holds at the campaign popup after the third shown interstitial until the player closes it, and
// the map then shows the campaign's button with its countdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/composition/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/content/TextAsset.h"
#include "platform/scene/Resources.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;
using velmora::app::CommandLine;

// Every level from the first shows an interstitial at once.
constexpr const char* EagerPacing = R"({"version": 1, "InterstitialPerTime": [{"DeepLinkLabel": "Default",
    "ShowInterstitial": true, "ShowInterstitialOnLevelFail": true, "ShowInterstitialOnLevelWin": true,
    "BlockedLevels": [], "LevelRanges": [{"StartRange": 1, "EndRange": 200, "Time": 0}], "OpeningLevel": 1}]})";

TEST(RemoveAdsCampaignGame, TheThirdShownInterstitialOffersTheCampaignAndTheMapShowsItsButton) {
    platform::LogCapture log;
    TempDataFolder folder;
    ScopedSetting interstitials{"VELMORA_ADS_INTERSTITIAL", "watch"};
    const auto shipped = platform::ContentResources::loaderFor(platform::ContentStore::shipped());
    platform::ScopedResources resources{platform::ResourcesInfo{[&](const std::string& path) {
        if (path == "AdsPerTimeData")
            return std::shared_ptr<platform::Object>(std::make_shared<platform::TextAsset>(EagerPacing));
        return shipped.loader(path);
    }}};
    std::ostringstream out, err;
    velmora::app::Run(
        CommandLine::Parse({"--headless", "--level", "1", "--levels", "3", "--player", "moves", "--max-frames", "3000",
                            "--assets", (fs::path(VELMORA_SOURCE_DIR) / "assets").string()}),
        out, err);
    EXPECT_EQ(err.str(), "");
    const std::string text = out.str();
    ASSERT_NE(text.find("level 3: won"), std::string::npos) << text;
    // Not offered before the third.
    EXPECT_EQ(text.find("remove-ads campaign:"), text.rfind("remove-ads campaign:")) << text;
    EXPECT_NE(text.find("remove-ads campaign: offered after 3 interstitials, stage 0, map button shown\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(log.countAny("RemoveAds || DateTime created"), 1u);
}

}  // namespace
}  // namespace velmora_test
