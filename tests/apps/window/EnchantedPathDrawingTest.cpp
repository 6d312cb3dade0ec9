// The enchanted path offer as the window draws it, off-screen, reached as a player reaches it: on
// a day of the shipped path's period the map shows its badge; a click on it opens
// "Popup_LiveOpsOffers_EnchantedPath" with its three steps drawn; a click on the current free
// step's claim pays it, its reward flies into the counters, and the path shifts to the next steps.
#include <gtest/gtest.h>

#include <string>

#include "economy/flights/InOutController.h"
#include "foundation/data/CoreDataModel.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/views/EnchantedPathPopup.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace offers = ombrix::offers;

// 2025-05-15 12:00 UTC, inside the shipped path's period.
constexpr int64_t kPathDay = 1747310400;

struct EnchantedPathDrawing : OffScreenGameTest {
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        velmora::app::GameOptions options;
        options.utcNowUnixSeconds = kPathDay;
        std::string reason;
        game = OffScreenGame(velmora::window::WindowGame::Player::Person, options, reason);
        ASSERT_TRUE(game) << reason;
    }
    bool DrawnUnder(const platform::GameObject& root, platform::CanvasDrawKind kind) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root && item.kind == kind) return true;
        return false;
    }
    TempDataFolder data;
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
    ASSERT_EQ(model->CurrentStepProgress(), 0);
    auto* claim = FindActiveNamedObject(*steps, offers::EnchantedPathPopupNames::FreeClaim);
    ASSERT_NE(claim, nullptr) << "the current free step's claim";
    const auto flights = Root().SceneContainer()->resolve<ombrix::economy::flights::InOutControllerReferences>();
    ASSERT_FALSE(flights->HasAnyInOutActive());
    ClickAt(CentreOf(*claim));
    ASSERT_TRUE(WaitFor([&] { return model->CurrentStepProgress() == 1; }, 120)) << "the click did not claim";
    EXPECT_TRUE(flights->HasAnyInOutActive()) << "the taken step's reward flies into the counters";
    auto* ui = window->getComponentInChildren<offers::EnchantedPathPopupUI>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !ui->Shifting(); }, 600));
    ASSERT_EQ(ui->stepUIBaseList.size(), 3u);
    EXPECT_EQ(ui->stepUIBaseList[0]->StepNumber(), 1);
    EXPECT_EQ(ui->stepUIBaseList[2]->StepNumber(), 3);
    EXPECT_TRUE(ui->stepUIBaseList[0]->AvailableToClaim());
}

}  // namespace
}  // namespace velmora_test
