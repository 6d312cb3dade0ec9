// The testers' offer and banner switches on the map's developer popup, drawn and clicked as a
// tester would: a typed tier and the traditional kind make it the offer at that tier, with the
// map's button rebuilt for it, and the banner switch forces the banner it names.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdio>
#include <string>

#include "apps/window/DeveloperPopup.h"
#include "foundation/data/CoreDataModel.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using velmora::window::DeveloperPopup;

struct OfferSwitchesDrawing : OffScreenGameTest {
    bool Draws(platform::GameObject& root, const std::string& text) {
        const auto list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
        for (const auto& item : list) {
            if (item.kind != platform::CanvasDrawKind::Text || item.text != text || !item.object) continue;
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root) return true;
        }
        return false;
    }
    void Type(const char* text) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", text);
        SDL_PushEvent(&typed);
        game->PollEvents();
        for (int i = 0; i < 5; ++i) Frame();
    }
    void Key(SDL_Keycode code) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = code;
        SDL_PushEvent(&key);
        game->PollEvents();
        for (int i = 0; i < 5; ++i) Frame();
    }
    platform::LogCapture log;
};

TEST_F(OfferSwitchesDrawing, TheMapsDeveloperPopupSetsTheTypedTiersOfferAndForcesABanner) {
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    // Past the offers' tutorial level, so the map shows the offer's button.
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(13);
    Key(velmora::window::WindowGame::developerKey);
    DeveloperPopup* developer = game->mapDeveloperPopup();
    ASSERT_TRUE(developer);
    ASSERT_TRUE(WaitFor([&] { return developer->manager()->IsPopupActive(developer->popup()); }, 100));
    Seconds(0.5f);
    auto& panel = *developer->popup()->ObjectInScene;
    platform::GameObject* tier = FindActiveNamedObject(panel, DeveloperPopup::offerTierField);
    platform::GameObject* kind = FindActiveNamedObject(panel, DeveloperPopup::offerKindButton);
    platform::GameObject* set = FindActiveNamedObject(panel, DeveloperPopup::setOfferButton);
    platform::GameObject* banner = FindActiveNamedObject(panel, DeveloperPopup::bannerKindButton);
    platform::GameObject* force = FindActiveNamedObject(panel, DeveloperPopup::forceBannerButton);
    ASSERT_TRUE(tier && kind && set && banner && force);
    EXPECT_TRUE(Draws(*kind, "BuyOneGetTwoController"));
    EXPECT_TRUE(Draws(*set, "Set"));
    EXPECT_TRUE(Draws(*banner, "Normal Low"));
    EXPECT_TRUE(Draws(*force, "Force"));

    // Typed over the field's "1": a backspace, then 3.
    ClickAt(CentreOf(*tier));
    Key(SDLK_BACKSPACE);
    Type("3");
    EXPECT_EQ(tier->getComponent<platform::InputField>()->text(), "3");
    for (int press = 0; press < 5; ++press) {
        ClickAt(CentreOf(*kind));
        Seconds(0.1f);
    }
    EXPECT_TRUE(Draws(*kind, "TraditionalController"));
    ClickAt(CentreOf(*set));
    Seconds(0.5f);
    auto& project = Root().Project();
    EXPECT_EQ(project.resolve<ombrix::offers::TierManager>()->TierLevel(), 3);
    const auto active = project.resolve<ombrix::offers::ActiveOfferHolder>()->GetActiveOfferController();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetOfferType(), "TraditionalController");
    auto* place = Root().Scenes().activeScene()->find("offersMapButtonParent");
    ASSERT_TRUE(place);
    ASSERT_GT(place->childCount(), 0u);
    EXPECT_EQ(place->child(place->childCount() - 1).name(), "OfferMapButton_Traditional(Clone)");

    // Three presses name the hard level's high price.
    for (int press = 0; press < 3; ++press) {
        ClickAt(CentreOf(*banner));
        Seconds(0.1f);
    }
    EXPECT_TRUE(Draws(*banner, "HardLevel Big"));
    ClickAt(CentreOf(*force));
    Seconds(0.2f);
    const auto forced = project.resolve<ombrix::offers::BannersSystemController>()->GetCurrentBannerTypeModel();
    EXPECT_EQ(forced, ombrix::offers::BannerTypeModel(ombrix::offers::BannersType::HardLevel,
                                                      ombrix::offers::BannersPriceType::HighPrice));
    EXPECT_TRUE(developer->manager()->IsPopupActive(developer->popup())) << "the switches leave the popup open";
}

}  // namespace
}  // namespace velmora_test
