// Every popup and screen of the map's and the game scene's catalogues, opened alone in the window
// off-screen: a click on its close button (an active button named "Close" or with "Close" in its
// name) takes it off the stack. A popup drawn with no close, and a close known to answer nothing
// yet, each stand in a list kept here; anything else stuck on the stack fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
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

// Popups drawn with no close of their own, each ended another way.
const std::set<std::string>& DrawnWithoutClose() {
    static const std::set<std::string> names{
        // Notices and rewards that end by their one button (OK, Play, Claim, Rate) or by the
        // purchase they wait for.
        "Popup_DailyEvent_Finished", "Popup_DailyReward", "Popup_EndlessTreasurePurchaseCompleteMultiple_Simple",
        "Popup_NewCorvFirstTimeUpdate", "Popup_NewLevels", "Popup_NewLevelsComingSoonStatic", "Popup_PoorConnection",
        "Popup_Offer_Banner_PurchaseComplete_Inout_Multiple", "Popup_Offer_Banner_PurchaseComplete_Simple_Multiple",
        "Popup_Offer_Life_Banner_PurchaseComplete_Simple_Multiple", "Popup_Offer_PurchaseComplete_Multiple",
        "Popup_PurchaseCompleteMultiple_InOut", "Popup_PurchaseCompleteMultiple_Simple",
        "Popup_PurchaseCompleteSingle_InOut", "Popup_PurchaseCompleteSingle_Simple", "Popup_PurchaseProcessing",
        "Popup_RateUs", "Popup_NoPossibleMoves", "Popup_ContactUs", "Popup_ContactUsSuccess",
        "Popup_ContactUsUnsuccess", "Screen_ContactUsSubmiting",
        // Walk-throughs and the dialogue, which end on the step they teach or the last line.
        "Popup_ShopRewards_Tutorial_StepOne", "Popup_ShopRewards_Tutorial_StepTwo", "Popup_Tutorial_MapIntro",
        "Popup_Tutorial_BattlePass", "Screen_DecorationTutorial", "Screen_Dialogue",
        // Screens of a run of steps (a room finished, rewards to take, the challenge's stages).
        "Screen_AreaCompleted", "Screen_AreaCompletedPhoto", "Screen_DecorationMotto",
        "Screen_DecorationNewRoomUnlocked", "Screen_BattlePass_UnclaimedRewards", "Screen_WinStreak_UnclaimedRewards",
        "Screen_C7L1D_Lobby", "Screen_C7L1D_Main", "Screen_C7L1D_Win",
        // A level's end and its ways on: a new player's free play-on hides the bar's close, the win
        // screens end by their continue, the retry popups by Map or Retry.
        "Bar_PlayOn", "Bar_PlayOn_Hard", "Bar_PlayOn_SuperHard", "Bar_PlayOn_Rewarded", "Bar_PlayOn_Rewarded_Hard",
        "Bar_PlayOn_Rewarded_SuperHard", "Bar_PrePlayADS", "Popup_GameLiteLevelPlay", "Popup_GameLiteRetryLevel",
        "Popup_RetryLevel", "Popup_RetryLevel_Hard", "Popup_RetryLevel_SuperHard", "Screen_GameWin",
        "Screen_PreGameWin", "Screen_OutOfMoves", "Screen_PiggyBank_GameWin", "Screen_TapToSkip",
        // The level's settings screen closes by the settings button that opened it.
        "Screen_SettingsGame"};
    return names;
}

// Popups that open only in their own state (a season's bonus bank, a count of levels to come).
const std::set<std::string>& OpenOnlyInTheirState() {
    static const std::set<std::string> names{"Popup_NewLevelsComingSoon", "Screen_BattlePass_BonusBank"};
    return names;
}

// Closes drawn that do not take their popup off by themselves.
const std::set<std::string>& KnownDeadCloses() {
    static const std::set<std::string> names{
        // The growing offer's Close, dead after its third step, is mended on its own.
        "Popup_LiveOpsOffers_GrowingOffer",
        // A download's screen reports its close to the download's caller, which closes it.
        "Screen_LoadProcessing",
        // The lite level's bar gives the play-on up through the steps of a level's end.
        "Bar_GameLitePlayOn"};
    return names;
}

// One-button notices: the button that ends them.
const std::map<std::string, std::string>& ClosedByTheirButton() {
    static const std::map<std::string, std::string> names{{"Popup_NoConnection", "Button"}};
    return names;
}

struct PopupCloseWalk : OffScreenGameTest {
    struct Walked {
        std::vector<std::string> noClose;
        std::vector<std::string> stuck;
        std::vector<std::string> unopened;
        // A close that left the scene ends the walk: the scene's stack is gone with it.
        std::vector<std::string> leftTheScene;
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
            const bool up =
                WaitFor([&] { return popups.ActivePopup() == popup && popup->ObjectInScene.get() != nullptr; }, 180);
            Seconds(0.5f);
            auto* window = popup->ObjectInScene.get();
            if (!up || !window) {
                walked.unopened.push_back(name);
                continue;
            }
            auto* close = CloseButtonOf(*window);
            if (const auto button = ClosedByTheirButton().find(name); !close && button != ClosedByTheirButton().end())
                close = FindActiveNamedObject(*window, button->second);
            if (!close) {
                walked.noClose.push_back(name);
                continue;
            }
            const std::string scene = Root().Scenes().activeSceneName();
            ClickAt(CentreOf(*close));
            // Answered: off the stack, or the popup it leads to opened over it.
            const bool gone =
                WaitFor([&] { return !popups.IsPopupInStack(popup) || popups.ActivePopup() != popup; }, 180);
            if (Root().Scenes().activeSceneName() != scene) {
                walked.leftTheScene.push_back(name);
                break;
            }
            if (!gone) walked.stuck.push_back(name);
        }
        if (walked.leftTheScene.empty()) Empty(popups);
        return walked;
    }

    static std::string Listed(const std::vector<std::string>& names) {
        std::string text;
        for (const auto& name : names) text += name + " ";
        return text;
    }

    void Expect(const Walked& walked) {
        std::vector<std::string> unopened;
        for (const auto& name : walked.unopened)
            if (!OpenOnlyInTheirState().contains(name)) unopened.push_back(name);
        EXPECT_TRUE(unopened.empty()) << "did not open: " << Listed(unopened);
        EXPECT_TRUE(walked.leftTheScene.empty()) << "a click on Close left the scene: " << Listed(walked.leftTheScene);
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
