// Every popup and screen of the map's and the game scene's catalogues, opened alone in the window
// off-screen: a click on its close button (an active button named "Close" or with "Close" in its
// name) takes it off the stack. A popup drawn with no close, and a close known to answer nothing
// yet, each stand in a list kept here; anything else stuck on the stack fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"
#include "platform/base/Log.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;

bool NamesAClose(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("close") != std::string::npos;
}

// The first active button below `object` whose name says it closes, depth first.
platform::GameObject* CloseButtonOf(platform::GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    if (NamesAClose(object.name()) && object.getComponent<platform::Button>()) return &object;
    for (size_t i = 0; i < object.childCount(); ++i)
        if (auto* found = CloseButtonOf(object.child(i))) return found;
    return nullptr;
}

// Popups drawn with no close of their own: bars and screens that end by their own buttons or
// by the game (a loading cover, a level's end), and notices that close by their one button.
const std::set<std::string>& DrawnWithoutClose() {
    static const std::set<std::string> names{};
    return names;
}

// Closes drawn that do not answer yet, each mended elsewhere.
const std::set<std::string>& KnownDeadCloses() {
    // The growing offer's Close after its third step.
    static const std::set<std::string> names{};
    return names;
}

struct PopupCloseWalk : OffScreenGameTest {
    struct Walked {
        std::vector<std::string> noClose;
        std::vector<std::string> stuck;
        std::vector<std::string> unopened;
    };

    void Empty(PopupManager& popups) {
        for (int i = 0; i < 20 && !popups.PopupStack().empty(); ++i) {
            popups.CloseAllPopups();
            Seconds(0.5f);
        }
    }

    Walked Walk(PopupCatalog& catalog, PopupManager& popups) {
        Walked walked;
        for (const auto& name : catalog.Names()) {
            Empty(popups);
            const auto popup = catalog.LoadPopup(name);
            popups.OpenPopup(name);
            const bool up = WaitFor(
                [&] { return popups.ActivePopup() == popup && popup->ObjectInScene.get() != nullptr; }, 180);
            Seconds(0.5f);
            auto* window = popup->ObjectInScene.get();
            if (!up || !window) {
                walked.unopened.push_back(name);
                continue;
            }
            auto* close = CloseButtonOf(*window);
            if (!close) {
                walked.noClose.push_back(name);
                continue;
            }
            ClickAt(CentreOf(*close));
            if (!WaitFor([&] { return !popups.IsPopupInStack(popup); }, 180)) walked.stuck.push_back(name);
        }
        Empty(popups);
        return walked;
    }

    static std::string Listed(const std::vector<std::string>& names) {
        std::string text;
        for (const auto& name : names) text += name + " ";
        return text;
    }

    void Expect(const Walked& walked) {
        EXPECT_TRUE(walked.unopened.empty()) << "did not open: " << Listed(walked.unopened);
        std::vector<std::string> unlisted;
        for (const auto& name : walked.noClose)
            if (!DrawnWithoutClose().contains(name)) unlisted.push_back(name);
        EXPECT_TRUE(unlisted.empty()) << "drawn with no close: " << Listed(unlisted);
        std::vector<std::string> stuck;
        for (const auto& name : walked.stuck)
            if (!KnownDeadCloses().contains(name)) stuck.push_back(name);
        EXPECT_TRUE(stuck.empty()) << "a click on Close leaves them on the stack: " << Listed(stuck);
    }
};

TEST_F(PopupCloseWalk, EveryPopupOfTheMapClosesOnItsClose) {
    platform::LogCapture log;
    ASSERT_NE(WaitForMap(), nullptr) << "the map did not come up";
    CloseEveryPopup();
    const auto catalog = Root().SceneContainer()->resolve<PopupCatalog>();
    const auto popups = Root().SceneContainer()->resolve<PopupManager>();
    ASSERT_GT(catalog->Names().size(), 20u);
    Expect(Walk(*catalog, *popups));
    EXPECT_EQ(log.countAny("null popup object"), 0u);
}

TEST_F(PopupCloseWalk, EveryPopupOfTheGameSceneClosesOnItsClose) {
    platform::LogCapture log;
    ASSERT_TRUE(WaitFor([&] { return !CoverOn(); })) << "the level did not come up";
    auto& composition = game->game().composition();
    ASSERT_TRUE(composition.popupCatalog && composition.popups);
    ASSERT_GT(composition.popupCatalog->Names().size(), 5u);
    Expect(Walk(*composition.popupCatalog, *composition.popups));
    EXPECT_EQ(log.countAny("null popup object"), 0u);
}

}  // namespace
}  // namespace velmora_test
