// The remove-ads campaign as the window draws it, off-screen: a player the win list has offered the
// campaign meets its map button with the token and the stage's countdown, and a click on it draws
// the campaign popup with the stage product's header, its buy and close buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "store/campaigns/CampaignsInstallers.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsRows.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using Names = ombrix::store::campaigns::RemoveAdsRowNames;

// Drawn and TextsIn read the snapshot in `list`, which the test must build again after the scene
// changes; until the first build it is empty and they find nothing.
struct RemoveAdsDrawing : OffScreenGameTest {
    bool Drawn(platform::GameObject& root, platform::CanvasDrawKind kind, const std::string& what) {
        for (const auto& item : list) {
            if (item.kind != kind || !item.object) continue;
            // A text item is matched by its whole text, an image by its sprite's name.
            const bool matches = kind == platform::CanvasDrawKind::Text ? item.text == what : item.sprite.name == what;
            if (!matches) continue;
            // The walk up the parents starts at the item's own object, so an item drawn by `root`
            // itself counts too. A match outside `root` doesn't end the search, as a later item
            // may still lie below it.
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root) return true;
        }
        return false;
    }
    std::vector<std::string> TextsIn(platform::GameObject& root) {
        std::vector<std::string> texts;
        for (const auto& item : list) {
            if (item.kind != platform::CanvasDrawKind::Text || !item.object) continue;
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root) texts.push_back(item.text);
        }
        return texts;
    }
    // Looks through the scene's roots in order and finds active objects only, so null means that
    // the object is either absent or inactive.
    platform::GameObject* Find(const std::string& name) {
        auto& scene = *Root().Scenes().activeScene();
        for (size_t i = 0; i < scene.rootCount(); ++i)
            if (auto* found = FindActiveNamedObject(scene.root(i), name)) return found;
        return nullptr;
    }

    platform::CanvasDrawList list;
    // As a member this captures from before SetUp, so the warnings counted at the end include
    // those logged while the map loads.
    platform::LogCapture log;
};

TEST_F(RemoveAdsDrawing, TheOfferedCampaignsMapButtonCountdownAndPopupAreDrawn) {
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    ASSERT_EQ(Find(Names::MapButton), nullptr) << "not offered yet";
    // Setting the flag on the data model puts the player in the offered state without playing the
    // wins that lead to it.
    Root().Project().resolve<ombrix::store::campaigns::RemoveAdsDataModel>()->SetFirstTimePopupShown(true);
    // The map's button controller looks again as the map comes back.
    auto* holder = Root().Scenes().activeScene()->find(Names::MapButtonController);
    ASSERT_TRUE(holder);
    // The holder is switched off first so that switching it on is a real change of state.
    holder->setActive(false);
    holder->setActive(true);
    Seconds(0.5f);
    platform::GameObject* button = Find(Names::MapButton);
    ASSERT_TRUE(button) << "offered, at level 1, interstitials on";
    list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    EXPECT_TRUE(Drawn(*button, platform::CanvasDrawKind::Image, Names::MapButtonSprite));
    bool countdown = false;
    for (const auto& text : TextsIn(*button))
        countdown = countdown || text.rfind("05d", 0) == 0 || text.rfind("04d", 0) == 0;
    EXPECT_TRUE(countdown) << "stage 0's five days, begun now";

    ClickAt(CentreOf(*button));
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        // ObjectInScene is part of the wait because the window is dereferenced below.
        return top && top->name() == "Popup_RemoveAdsCampaign" && top->ObjectInScene;
    }));
    Seconds(1.0f);
    // The earlier list was taken before the popup opened, so it is built again here.
    list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    auto& window = *popups->ActivePopup()->ObjectInScene;
    EXPECT_TRUE(Drawn(window, platform::CanvasDrawKind::Text, "Remove Ads"));
    // The search is limited to the popup's window, so a close cross drawn elsewhere in the scene
    // would not count.
    EXPECT_TRUE(Drawn(window, platform::CanvasDrawKind::Image, ombrix::ui::palette::CloseCrossSprite));
    EXPECT_TRUE(Drawn(window, platform::CanvasDrawKind::Text, "2.99 USD"))
        << "stage 0's catalogue price, as the shipped sandbox store answers it";
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "placeholder"), 0u);
}

}  // namespace
}  // namespace velmora_test
