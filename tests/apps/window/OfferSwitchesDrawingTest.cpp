// The testers' offer and banner switches on the test panel over the map, clicked as a tester
// would: a typed tier and the traditional kind's button make it the offer at that tier, with the
// map's button rebuilt for it, and a banner button forces the banner it names. The developer
// popup no longer carries them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdio>
#include <string>

#include "apps/window/TestPanelOverlay.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "foundation/data/CoreDataModel.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/apps/window/OffScreenGame.h"

namespace velmora_test {
namespace {

using ombrix::devtools::TestPopupManager;
using velmora::window::TestPanelOverlay;

struct OfferSwitchesDrawing : OffScreenGameTest {
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        game->PollEvents();
        for (int i = 0; i < 5; ++i) Frame();
    }
    void Type(const char* text) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", text);
        Send(typed);
    }
    void Key(SDL_Keycode code, SDL_Scancode scancode) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = code;
        key.key.keysym.scancode = scancode;
        Send(key);
        key.type = SDL_KEYUP;
        Send(key);
    }
    // A click on the centre of a control the panel drew in the last frame.
    bool ClickControl(const std::string& name) {
        const auto drawn = game->testPanel()->DrawnControl(name);
        if (!drawn) return false;
        ClickAt({drawn->x + drawn->width * 0.5f, drawn->y + drawn->height * 0.5f});
        Seconds(0.1f);
        return true;
    }
    platform::LogCapture log;
};

TEST_F(OfferSwitchesDrawing, TheTestPanelSetsTheTypedTiersOfferAndForcesABanner) {
    // A test user's panel starts unlocked; past the offers' tutorial level the map shows the
    // offer's button.
    auto& project = Root().Project();
    project.resolve<ombrix::data::CoreDataModel>()->SetIsTestUser(true);
    project.resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(13);
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    ASSERT_TRUE(game->testPanel());
    ASSERT_TRUE(game->testPanel()->openButtonDrawn());
    const float padding = 8.0f;
    ClickAt({TestPanelOverlay::OpenButtonX + padding + TestPopupManager::OpenButtonWidth * 0.5f,
             TestPanelOverlay::OpenButtonY + padding + TestPopupManager::OpenButtonHeight * 0.5f});
    Seconds(0.1f);
    TestPopupManager* panel = TestPopupManager::Instance();
    ASSERT_TRUE(panel && panel->testPanelShown);
    ASSERT_TRUE(ClickControl("Offers and banners"));
    ASSERT_TRUE(game->testPanel()->DrawnControl("SetCurrentOffer:TraditionalController"));

    // Typed over the field's "1": a backspace, then 3.
    ASSERT_TRUE(ClickControl("SetCurrentOffer:TraditionalController/field"));
    Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    Type("3");
    EXPECT_EQ(panel->offersTierInputField, "3");
    ASSERT_TRUE(ClickControl("SetCurrentOffer:TraditionalController"));
    Seconds(0.5f);
    EXPECT_EQ(project.resolve<ombrix::offers::TierManager>()->TierLevel(), 3);
    const auto active = project.resolve<ombrix::offers::ActiveOfferHolder>()->GetActiveOfferController();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetOfferType(), "TraditionalController");
    auto* place = Root().Scenes().activeScene()->find("offersMapButtonParent");
    ASSERT_TRUE(place);
    ASSERT_GT(place->childCount(), 0u);
    EXPECT_EQ(place->child(place->childCount() - 1).name(), "OfferMapButton_Traditional(Clone)");

    ASSERT_TRUE(ClickControl("SetHardLevelBigBanner"));
    const auto forced = project.resolve<ombrix::offers::BannersSystemController>()->GetCurrentBannerTypeModel();
    EXPECT_EQ(forced, ombrix::offers::BannerTypeModel(ombrix::offers::BannersType::HardLevel,
                                                      ombrix::offers::BannersPriceType::HighPrice));
    EXPECT_TRUE(panel->mainPanelShown) << "the switches leave the panel open";
    EXPECT_EQ(log.countAny("is not bound in this scene"), 0u);
}

}  // namespace
}  // namespace velmora_test
