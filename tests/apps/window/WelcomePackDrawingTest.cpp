// The welcome pack and the growing offer as the window draws them, off-screen: a non-buyer at
// level 7 meets the welcome pack's button on the map, whose popup shows the pack's gift rows and
// sells it through the recorded store, after which the button is gone; a growing record in range
// makes the growing kind the offer, whose badge the map draws in the offer's place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "offers/welcome_pack/WelcomePackInstaller.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "store/screen/ContentControllers.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using ombrix::offers::WelcomePackMapRow;

// A growing record of version 5 in range from a month ago to a month on, with one step per tier.
std::string GrowingRecordInRange() {
    std::string tiers;
    for (int tier = 1; tier <= 4; ++tier)
        tiers +=
            std::string(tier > 1 ? "," : "") + R"({"TierLevel":)" + std::to_string(tier) +
            R"(,"OfferBase":{"OfferList":[{"OffersBase":{"ProductID":{"ProductIdAndroid":"com.velmora.offer_growing_window_t)" +
            std::to_string(tier) + R"("},"DefaultPrice":0.99},"ConsumableData":{}}]}})";
    return R"({"DateRange":[{"utcDateRange":{"_start":"2020-01-01 00:00:00","_end":"2076-01-01 00:00:00",)"
           R"("_isRepeating":false}}],"version":5,"GrowingOfferTierList":[)" +
           tiers + "]}";
}

struct WelcomeAndGrowingDrawing : OffScreenGameTest {
    void SetUp() override {
        if (growing) {
            const auto path = ombrix::config::MakePathData(ombrix::offers::GrowingRecordRow).PersistentFilePath();
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << GrowingRecordInRange();
        }
        OffScreenGameTest::SetUp();
    }
    platform::GameObject* Find(const std::string& name) {
        auto& scene = *Root().Scenes().activeScene();
        for (size_t i = 0; i < scene.rootCount(); ++i)
            if (auto* found = FindActiveNamedObject(scene.root(i), name)) return found;
        return nullptr;
    }
    bool ImageDrawn(platform::GameObject& root, const std::string& sprite) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene())) {
            if (item.kind != platform::CanvasDrawKind::Image || !item.object || item.sprite.name != sprite) continue;
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root) return true;
        }
        return false;
    }

    bool growing = false;
    TempDataFolder data;
    ScopedSetting approve{"VELMORA_STORE_PURCHASES", "approve"};
    platform::LogCapture log;
};

TEST_F(WelcomeAndGrowingDrawing, ANonBuyerAtLevelSevenSeesTheWelcomePackButtonUntilBuyingThePack) {
    const auto core = Root().Project().resolve<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(7);
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    platform::GameObject* button = Find(WelcomePackMapRow::ButtonName);
    ASSERT_TRUE(button) << "a non-buyer inside the window";
    Frame();
    EXPECT_TRUE(ImageDrawn(*button, WelcomePackMapRow::ButtonSprite));

    ClickAt(CentreOf(*button));
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == ombrix::offers::WelcomePackHelper::PopupName && top->ObjectInScene;
    }));
    Seconds(1.0f);
    auto& window = *popups->ActivePopup()->ObjectInScene;
    platform::GameObject* buy = FindActiveNamedObject(window, "Buy");
    ASSERT_TRUE(buy);
    EXPECT_TRUE(ImageDrawn(window, "InApp_Pack_Welcome"));
    // The shipped pack: coins and unlimited lives, an unlimited power-up, no boosters of either
    // counted kind, whose rows hide.
    for (const auto& [row, gifts] :
         std::vector<std::pair<const char*, size_t>>{{WelcomePackMapRow::FirstContent, 2},
                                                     {WelcomePackMapRow::SecondContent, 0},
                                                     {WelcomePackMapRow::ThirdContent, 1},
                                                     {WelcomePackMapRow::FourthContent, 0}}) {
        platform::GameObject* shown = FindActiveNamedObject(window, row);
        EXPECT_EQ(shown != nullptr, gifts > 0) << row;
        if (!shown) continue;
        EXPECT_EQ(shown->childCount(), gifts) << row;
        for (size_t i = 0; i < shown->childCount(); ++i) {
            const auto* gift = shown->child(i).getComponent<ombrix::store::InAppGiftObject>();
            ASSERT_NE(gift, nullptr) << row;
            EXPECT_FALSE(gift->GiftImage->sprite.name.empty()) << row << " gift " << i;
            EXPECT_TRUE(ImageDrawn(shown->child(i), gift->GiftImage->sprite.name)) << row << " gift " << i;
            EXPECT_FALSE(gift->GiftText->text.empty()) << row << " gift " << i;
        }
    }
    ClickAt(CentreOf(*buy));
    ASSERT_TRUE(WaitFor([&] { return core->isBuyer(); })) << "the recorded store approves the purchase";
    Seconds(0.5f);
    EXPECT_EQ(Find(WelcomePackMapRow::ButtonName), nullptr) << "a buyer is no longer offered the pack";
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "placeholder"), 0u);
}

struct GrowingOfferDrawing : WelcomeAndGrowingDrawing {
    // In a month the enchanted path does not take, so the growing record is the offer's kind.
    GrowingOfferDrawing() {
        growing = true;
        options.utcNowUnixSeconds = TraditionalOfferMonthDay;
    }
};

TEST_F(GrowingOfferDrawing, AGrowingRecordInRangeDrawsTheGrowingBadgeInTheOffersPlace) {
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(13);
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    auto* place = Root().Scenes().activeScene()->find("offersMapButtonParent");
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(place->activeInHierarchy());
    ASSERT_EQ(place->childCount(), 1u);
    auto& badge = place->child(0);
    EXPECT_EQ(badge.name(), "OfferMapButton_Growing(Clone)");
    Frame();
    const auto colour = PixelAt(CentreOf(badge));
    // The growing badge's own colour (0.25, 0.7, 0.4).
    EXPECT_NEAR(colour.r, 64, 14);
    EXPECT_NEAR(colour.g, 179, 14);
    EXPECT_NEAR(colour.b, 102, 14);
}

}  // namespace
}  // namespace velmora_test
