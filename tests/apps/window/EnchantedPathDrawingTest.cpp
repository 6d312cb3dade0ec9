// The enchanted path offer as the window draws it, off-screen, reached as a player reaches it: on
// a day of the shipped path's period the map shows its badge; a click on it opens
// "Popup_LiveOpsOffers_EnchantedPath" with its three steps drawn; a click on the current free
// step's claim pays it, its reward flies into the counters, and the path shifts to the next steps.
// A newer path whose first step holds five items draws a chest there, whose "i" opens a popover of
// its three items.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/flights/InOutController.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/views/EnchantedPathPopup.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace offers = ombrix::offers;

// 2025-05-15 12:00 UTC, inside the shipped path's period.
constexpr int64_t kPathDay = 1747310400;

// Fixture for the path's drawing tests. SetUp starts the game on the path's day, and the helpers
// answer what the draw list of the active scene holds beneath a given object. A derived fixture
// changes the path the game finds by filling cachedRecord before SetUp runs.
struct EnchantedPathDrawing : OffScreenGameTest {
    void SetUp() override {
        // The record has to be on disk before OffScreenGame starts the game further down, as that
        // start is what reads it. With cachedRecord empty nothing is written and the shipped path
        // stands.
        if (!cachedRecord.empty()) {
            const auto path = ombrix::config::MakePathData(offers::EnchantedPathRecordRow).PersistentFilePath();
            // An ofstream creates a file but not its folders, so without this the write would fail
            // silently where the folder does not exist yet.
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << cachedRecord;
        }
        session = std::make_unique<platform::sdl::SdlSession>(false);
        // Where SDL gives no session the test is skipped, not failed; the skip returns from SetUp
        // and the test's body does not run.
        if (!session->ok()) GTEST_SKIP() << session->error();
        velmora::app::GameOptions options;
        options.utcNowUnixSeconds = kPathDay;
        std::string reason;
        game = OffScreenGame(velmora::window::WindowGame::Player::Person, options, reason);
        ASSERT_TRUE(game) << reason;
    }
    // True when a drawn item of this kind belongs to root or to anything below it, found by
    // climbing from the item's object through its parents. The list is built anew on each call, so
    // the answer is for the scene as it stands now.
    bool DrawnUnder(const platform::GameObject& root, platform::CanvasDrawKind kind) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root && item.kind == kind) return true;
        return false;
    }
    // Like DrawnUnder, but for images showing the named sprite; the name must match in full.
    bool SpriteDrawnUnder(const platform::GameObject& root, const std::string& sprite) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene())) {
            if (item.kind != platform::CanvasDrawKind::Image || item.sprite.name != sprite) continue;
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root) return true;
        }
        return false;
    }
    // Returns the open popup's object, which the popup owns, so the reference is good only while
    // that popup keeps it.
    platform::GameObject& OpenThePathFromItsBadge() {
        Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(13);
        EXPECT_NE(WaitForMap(), nullptr) << "the map did not come up";
        CloseEveryPopup();
        auto* place = Root().Scenes().activeScene()->find("offersMapButtonParent");
        // Throws because gtest's fatal assertions need a void function; gtest reports the
        // exception as the test's failure. Exactly one child is asked for, so child(0) can only be
        // the single badge.
        if (!place || place->childCount() != 1) throw std::runtime_error("no offer badge on the map");
        ClickAt(CentreOf(place->child(0)));
        const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        // Waits for the object as well as the name, since the return below dereferences it.
        EXPECT_TRUE(WaitFor([&] {
            const auto top = popups->ActivePopup();
            return top && top->name() == "Popup_LiveOpsOffers_EnchantedPath" && top->ObjectInScene;
        }));
        Seconds(0.5f);
        return *popups->ActivePopup()->ObjectInScene;
    }

    TempDataFolder data;
    // A newer record the first start finds in the cache, when set.
    std::string cachedRecord;
};

// The shipped path, newer, whose first step holds five items: two icons and a chest of three.
std::string PathRecordWithAChestFirst() {
    std::ifstream shipped(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/resources/Offers/EnchantedPathData.json");
    auto record = nlohmann::ordered_json::parse(shipped);
    record["version"] = 2;
    // A reference into record, so the items pushed below land in the record that is dumped. A
    // missing key would not throw here: operator[] on a non-const json adds it.
    auto& items = record["EnchantedPathOfferTierList"][0]["ConsumableData"]["ConsumableItems"];
    // These four join the one item the step already has: 1 + 4 = 5, drawn as two icons with the
    // other three in the chest.
    for (const char* name : {"GPBooster1", "GPBooster2", "MPPowerUp1", "GPBooster3"})
        items.push_back({{"_name", name}, {"_amount", 1}});
    return record.dump();
}

struct EnchantedPathChestDrawing : EnchantedPathDrawing {
    // Set in the constructor because gtest runs it before SetUp, which writes the record out.
    EnchantedPathChestDrawing() { cachedRecord = PathRecordWithAChestFirst(); }
};

TEST_F(EnchantedPathDrawing, TheBadgeOpensThePathWhoseFreeStepIsClaimedByAClick) {
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(13);
    ASSERT_NE(WaitForMap(), nullptr) << "the map did not come up";
    CloseEveryPopup();
    auto* place = Root().Scenes().activeScene()->find("offersMapButtonParent");
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->childCount(), 1u);
    auto& badge = place->child(0);
    EXPECT_EQ(badge.name(), "OfferMapButton_EnchantedPath(Clone)");

    ClickAt(CentreOf(badge));
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == "Popup_LiveOpsOffers_EnchantedPath" && top->ObjectInScene;
    }));
    Seconds(0.5f);
    auto* window = popups->ActivePopup()->ObjectInScene.get();
    auto* steps = FindActiveNamedObject(*window, offers::EnchantedPathPopupNames::StepGroup);
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->childCount(), 3u);
    EXPECT_TRUE(DrawnUnder(*steps, platform::CanvasDrawKind::Image)) << "the steps are drawn";
    EXPECT_TRUE(DrawnUnder(*steps, platform::CanvasDrawKind::Text)) << "with their rewards";

    const auto model = Root().Project().resolve<offers::EnchantedPathDataModel>();
    // The starting point for the wait below: progress reaching 1 proves the claim only if it was 0
    // before the click.
    ASSERT_EQ(model->CurrentStepProgress(), 0);
    auto* claim = FindActiveNamedObject(*steps, offers::EnchantedPathPopupNames::FreeClaim);
    ASSERT_NE(claim, nullptr) << "the current free step's claim";
    const auto flights = Root().SceneContainer()->resolve<ombrix::economy::flights::InOutControllerReferences>();
    // No flight may be under way yet, or the one seen after the claim could be another's.
    ASSERT_FALSE(flights->HasAnyInOutActive());
    ClickAt(CentreOf(*claim));
    ASSERT_TRUE(WaitFor([&] { return model->CurrentStepProgress() == 1; }, 120)) << "the click did not claim";
    // Checked straight after the progress changes, while the reward is still in the air; a longer
    // wait first could miss the flight.
    EXPECT_TRUE(flights->HasAnyInOutActive()) << "the taken step's reward flies into the counters";
    auto* ui = window->getComponentInChildren<offers::EnchantedPathPopupUI>(true);
    ASSERT_NE(ui, nullptr);
    // The list is read only once the shift has ended. Steps 0, 1, 2 have then become 1, 2, 3, so
    // index 0 holds step 1, the new current step.
    ASSERT_TRUE(WaitFor([&] { return !ui->Shifting(); }, 600));
    ASSERT_EQ(ui->stepUIBaseList.size(), 3u);
    EXPECT_EQ(ui->stepUIBaseList[0]->StepNumber(), 1);
    EXPECT_EQ(ui->stepUIBaseList[2]->StepNumber(), 3);
    EXPECT_TRUE(ui->stepUIBaseList[0]->AvailableToClaim());
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

TEST_F(EnchantedPathChestDrawing, AStepOfSeveralItemsDrawsAChestWhoseInfoOpensItsContents) {
    auto& window = OpenThePathFromItsBadge();
    auto* steps = FindActiveNamedObject(window, offers::EnchantedPathPopupNames::StepGroup);
    ASSERT_NE(steps, nullptr);
    auto* first = FindActiveNamedObject(*steps, "EnchantedPathStep_0");
    ASSERT_NE(first, nullptr);
    auto* chest = FindActiveNamedObject(*first, "EnchantedPathChest");
    ASSERT_NE(chest, nullptr) << "five items: two icons and a chest";
    const auto* view = chest->getComponent<offers::EnchantedPathChest>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Items().ConsumableItems.size(), 3u);
    const std::string picture = view->endlessTreasureChestImage->sprite.name;
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves open
    // which chest picture was chosen.
    EXPECT_EQ(picture.rfind("EnchantedPath_Chest_", 0), 0u) << picture;
    // The component naming a sprite does not show that it is drawn, so the same name is looked for
    // in the draw list.
    EXPECT_TRUE(SpriteDrawnUnder(*chest, picture));

    auto* info = FindActiveNamedObject(*chest, "ChestInfo");
    ASSERT_NE(info, nullptr);
    ClickAt(CentreOf(*info));
    const auto popovers = Root().SceneContainer()->resolve<ombrix::ui::popovers::PopoverProvider>();
    ASSERT_TRUE(WaitFor([&] { return popovers->current() != nullptr; }, 60)) << "the click opened no popover";
    Frame();
    size_t shown = 0;
    // A place may be null or inactive, so only those active in the hierarchy are counted, and each
    // of them must have an image drawn.
    for (const auto& place : popovers->current()->_rewardObjects)
        if (place && place->activeInHierarchy()) {
            ++shown;
            EXPECT_TRUE(DrawnUnder(*place, platform::CanvasDrawKind::Image));
        }
    EXPECT_EQ(shown, 3u) << "the chest's three items, and no empty place";
}

}  // namespace
}  // namespace velmora_test
