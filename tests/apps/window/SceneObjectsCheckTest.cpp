// The objects the shipped screens are made of, read as they stand: the map scene and the level's
// scene with every popup of their catalogues (each popup's window as its template builds it). A
// canvas draws one graphic an object, so a label on an object that also draws a picture is never
// seen: every caption is a part of its own. And a popup's close is the cross, wherever it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/apps/window/DrawListChecks.h"
#include "tests/apps/window/OffScreenGame.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"

namespace velmora_test {
namespace {

using ombrix::ui::popups::PopupCatalog;

struct Found {
    // Objects with a label and another graphic, and closes that are not the cross.
    std::vector<std::string> labelsOnPictures;
    std::vector<std::string> closesNotCrossed;

    void Walk(const platform::GameObject& object, const std::string& where) {
        const std::string path = where + "/" + object.name();
        const auto graphics = object.getComponents<platform::Graphic>();
        const bool label = object.getComponent<platform::UIText>() != nullptr;
        if (label && graphics.size() > 1) labelsOnPictures.push_back(path);
        if (ombrix::ui::popups::IsCloseButton(object)) {
            const auto* image = object.getComponent<platform::Image>();
            if (!image || image->sprite.name != ombrix::ui::palette::CloseCrossSprite) closesNotCrossed.push_back(path);
        }
        for (size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), path);
    }
    void WalkScene(const platform::Scene& scene) {
        for (size_t i = 0; i < scene.rootCount(); ++i) Walk(scene.root(i), scene.name());
    }
    void WalkCatalog(PopupCatalog& catalog) {
        for (const std::string& name : catalog.Names()) {
            const auto popup = catalog.LoadPopup(name);
            if (!popup) continue;
            if (const auto& content = popup->ContentTemplate()) Walk(*content, name);
            for (const auto& additional : popup->Additionals)
                if (additional) Walk(*additional, name);
        }
    }
};

struct SceneObjectsCheck : OffScreenGameTest {
    static void Expect(const Found& found) {
        EXPECT_TRUE(found.labelsOnPictures.empty())
            << "a label on an object that draws a picture:" << drawn::Listed(found.labelsOnPictures);
        EXPECT_TRUE(found.closesNotCrossed.empty())
            << "a close that is not the cross:" << drawn::Listed(found.closesNotCrossed);
    }
};

TEST_F(SceneObjectsCheck, TheLevelAndItsPopupsDrawEveryCaptionOnAPartOfItsOwnAndEveryCloseAsTheCross) {
    ASSERT_TRUE(WaitFor([&] { return !CoverOn(); })) << "the level did not come up";
    auto& composition = game->game().composition();
    ASSERT_TRUE(composition.popupCatalog);
    ASSERT_GT(composition.popupCatalog->Names().size(), 5u);
    Found found;
    found.WalkScene(*Root().Scenes().activeScene());
    found.WalkCatalog(*composition.popupCatalog);
    Expect(found);
}

TEST_F(SceneObjectsCheck, TheMapAndItsPopupsDrawEveryCaptionOnAPartOfItsOwnAndEveryCloseAsTheCross) {
    ASSERT_NE(WaitForMap(), nullptr) << "the map did not come up";
    const auto catalog = Root().SceneContainer()->resolve<PopupCatalog>();
    ASSERT_GT(catalog->Names().size(), 20u);
    Found found;
    found.WalkScene(*Root().Scenes().activeScene());
    found.WalkCatalog(*catalog);
    Expect(found);
}

}  // namespace
}  // namespace velmora_test
