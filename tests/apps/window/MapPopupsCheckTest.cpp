// The map's popups and the decoration screens as drawn, off-screen at 640 and at 480 pixels wide,
// for a level-27 player on a day the traditional offer runs: each popup the map's opening run
// brings, then each screen a player opens from the map by its button (the live events, the
// challenge, every kind of offer by its badge, the settings, the shops, the room list and the
// decoration view; the decoration tutorial and a finished room's screens, opened as their steps open them) and the
// screens their own buttons open in turn. Each keeps its labels in their boxes and the window, has a caption or a
// picture on every button, shows none of the map's widgets over what it covers and lays no two of its own buttons over
// each other, and none logs an error. A picture of each screen is kept in "screens" beside the test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/map/MapLevelEntry.h"
#include "decoration/scene/DecorationHudRows.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "features/live_events/level_results/LevelResultDataModel.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "map/tutorials/TutorialDataModel.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/system/ActiveOfferHolder.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "tests/apps/window/DrawListChecks.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using ombrix::ui::popups::PopupManager;

// A screen reached from the map: the offer kind made first, if any, then the buttons clicked in
// turn, the first on the map and each later one on the popup the one before opened. A name
// without a button of its own is clicked on the first button below it. A screen that is a canvas
// of the map rather than a popup is named by `shows`, which covers the map once shown. A popup the
// map's run opens by itself on its day (`opens`) is opened from the map's popup list, as the run
// opens it, before the clicks.
struct MapScreen {
    const char* name;
    std::vector<const char*> clicks;
    const char* offer = nullptr;
    const char* shows = nullptr;
    const char* opens = nullptr;
    // A part of the screen meant to be seen whole, not cut at the edge of what holds it.
    const char* whole = nullptr;
    // Parts of the screen that show a picture of their own, never a flat square.
    std::vector<std::string> pictured = {};
};

// The decoration view is the map's own, shown by its toggle: no popup opens.
constexpr const char* kDecoration = "decoration";

const std::vector<MapScreen>& MapScreens() {
    static const std::vector<MapScreen> screens{
        {"battle_pass", {"BattlePassMapButton"}},
        {"battle_pass_info", {"BattlePassMapButton", "Info"}},
        {"piggy_bank", {"PiggyBankMapButton"}},
        {"piggy_bank_info", {"PiggyBankMapButton", "Info"}},
        {"win_streak", {"WinStreakButton"}, nullptr, nullptr, nullptr, "Cat"},
        {"win_streak_info", {"WinStreakButton", "Info"}},
        {"endless_treasure", {"EndlessTreasureMapButton"}},
        {"daily_event", {"DailyEventBar"}},
        {"daily_event_steps",
         {},
         nullptr,
         nullptr,
         "Popup_DailyEvent_Steps",
         nullptr,
         {"TexTick", "BigPrizeBadge", "CurrentStepParticle"}},
        {"daily_event_info", {"Info"}, nullptr, nullptr, "Popup_DailyEvent_Steps"},
        {"crown_info", {"CrownInfoButton"}},
        {"challenge", {"C7L1DMapButton"}},
        {"challenge_info", {"C7L1DMapButton", "Info"}},
        {"welcome_pack", {"WelcomePackMapButton"}},
        {"cross_promo", {"CrossPromoMapButton"}},
        {"offer_traditional", {"offersMapButtonParent"}},
        {"offer_choose_one", {"offersMapButtonParent"}, ombrix::offers::ChooseOneController::OfferType},
        {"offer_pick_one_buy_all", {"offersMapButtonParent"}, ombrix::offers::PickOneBuyAllController::OfferType},
        {"offer_growing", {"offersMapButtonParent"}, ombrix::offers::GrowingController::OfferType},
        {"offer_buy_one_get_two", {"offersMapButtonParent"}, ombrix::offers::BuyOneGetTwoController::OfferType},
        {"offer_enchanted_path", {"offersMapButtonParent"}, ombrix::offers::EnchantedPathController::OfferType},
        {"daily_reward", {}, nullptr, nullptr, "Popup_DailyReward"},
        {"dialogue", {}, nullptr, nullptr, "Screen_Dialogue"},
        {"campaign_theme", {}, nullptr, nullptr, "Popup_CampaignTheme"},
        {"settings", {"MapSettingsButton"}},
        {"rate_us", {}, nullptr, nullptr, "Popup_RateUs"},
        {"rooms", {"RoomListButton"}, nullptr, "RoomListCanvas"},
        {"decoration_tutorial", {}, nullptr, nullptr, ombrix::decoration::DecorationScreenNames::DecorationTutorial},
        {"room_completed", {}, nullptr, nullptr, ombrix::decoration::DecorationScreenNames::AreaCompleted},
        {"room_motto", {}, nullptr, nullptr, ombrix::decoration::DecorationScreenNames::Motto},
        {kDecoration, {ombrix::decoration::DecorationHud::ButtonName}},
    };
    return screens;
}

// The first active button at or below `object`, depth first.
platform::GameObject* FirstButton(platform::GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.getComponent<platform::Button>()) return &object;
    for (size_t i = 0; i < object.childCount(); ++i)
        if (auto* found = FirstButton(object.child(i))) return found;
    return nullptr;
}

class MapPopupsCheck : public OffScreenWidthCheck {
protected:
    void BeforeGame(velmora::app::GameOptions& options) override {
        options.utcNowUnixSeconds = TraditionalOfferMonthDay;
    }
    // 2026-06-15 12:00 UTC: the shipped records run the traditional offer that month.
    static constexpr int64_t TraditionalOfferMonthDay = 1781524800;

    PopupManager& Popups() { return *Root().SceneContainer()->resolve<PopupManager>(); }
    void Frame() {
        game->PollEvents();
        game->Step();
        game->Render();
    }
    void ClickOn(platform::GameObject& object) {
        ClickOnDisplay(CentreOnDisplay(*game, object), [this] { Frame(); });
    }
    // The popup on top, opened and in the scene; null when none is.
    platform::GameObject* Top() {
        const auto top = Popups().ActivePopup();
        return top && top->ObjectInScene && top->ObjectInScene->activeInHierarchy() ? top->ObjectInScene.get()
                                                                                    : nullptr;
    }
    // The screen as drawn now: its faults, with its picture kept. `popup` is the popup on top, if
    // any, which covers the map below it.
    std::vector<std::string> Check(const std::string& name, platform::GameObject* popup,
                                   const platform::GameObject* shown = nullptr, const MapScreen* screen = nullptr) {
        game->Render();
        KeepPicture("map_" + name);
        auto& scene = *Root().Scenes().activeScene();
        const platform::CanvasDrawList list = platform::CanvasSystem::BuildDrawList(scene);
        std::vector<std::string> faults = drawn::LabelFaults(list, Window());
        for (std::string& fault : drawn::ButtonFaults(list)) faults.push_back(std::move(fault));
        if (popup) {
            platform::Transform* parent = Popups().PopupParent();
            const platform::GameObject& layer =
                parent->gameObject().parent() ? *parent->gameObject().parent() : parent->gameObject();
            bool dims = false;
            for (size_t i = 0; i < parent->gameObject().childCount(); ++i)
                if (const auto& child = parent->gameObject().child(i); child.name() == "Background")
                    dims = child.activeInHierarchy();
            for (std::string& fault : drawn::OverPopupFaults(list, layer, dims, Window()))
                faults.push_back(std::move(fault));
        }
        if (shown)
            for (std::string& fault : drawn::OverPopupFaults(list, *shown, false, Window()))
                faults.push_back(std::move(fault));
        const platform::GameObject* hud = scene.find(ombrix::decoration::DecorationHud::CanvasName);
        const platform::GameObject* own = popup ? popup : shown ? shown : hud;
        // The decoration view's bars leave the map's buttons in sight and in reach.
        if (!popup && !shown && hud)
            if (const auto* mapCanvas = scene.find(velmora::app::MapLevelEntry::CanvasName))
                for (std::string& fault : drawn::CoveredButtonFaults(list, *hud, *mapCanvas))
                    faults.push_back(std::move(fault));
        if (own)
            for (std::string& fault : drawn::OwnButtonOverlapFaults(list, *own)) faults.push_back(std::move(fault));
        if (own && screen && screen->whole)
            for (std::string& fault : drawn::CutFaults(list, *own, screen->whole)) faults.push_back(std::move(fault));
        if (own && screen)
            for (std::string& fault : drawn::UnpicturedFaults(list, *own, screen->pictured))
                faults.push_back(std::move(fault));
        return faults;
    }
    // Closes the popups over the map, half a second apart, until none has come back for two
    // seconds; each popup the map's run brings is checked once as it comes.
    void CloseUntilQuiet(std::set<std::string>* checked = nullptr) {
        for (int quiet = 0, i = 0; quiet < 4 && i < 600; ++i) {
            quiet = Popups().PopupStack().empty() ? quiet + 1 : 0;
            if (checked && Top() && checked->insert(Popups().ActivePopup()->name()).second) {
                Seconds(1.0f);
                const std::string name = Popups().ActivePopup()->name();
                SCOPED_TRACE(name);
                const auto faults = Check("run_" + name, Top());
                EXPECT_TRUE(faults.empty()) << drawn::Listed(faults);
            }
            Popups().CloseAllPopups();
            Seconds(0.5f);
        }
    }
};

TEST_P(MapPopupsCheck, EveryScreenOpenedFromTheMapKeepsItsTextsInTheirBoxesAndCoversTheMap) {
    auto& project = Root().Project();
    // A player of level 27 who has met the tutorials: every feature of the map shows at once.
    for (const char* name : {"DailyReward", "MapIntro", "Decoration", "Level1", "PiggyBank", "WinStreak",
                             "OffersMinLevel", "BattlePass", "Offers", "ShopRewards", "Endless"})
        project.resolve<ombrix::map::tutorials::TutorialDataModel>()->ShownTutorialsAdd(name);
    project.resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(27);
    // A won level behind the player: the win streak counts it and shows on the map.
    project.resolve<ombrix::features::liveevents::LevelResultDataModel>()->AddLevelResult(
        ombrix::features::liveevents::LevelResult::Win, 26);
    project.resolve<ombrix::systems::SceneLoader>()->LoadScene(velmora::app::GameRoot::MapSceneName);
    for (int i = 0; i < 1500 && !Root().InMapScene(); ++i) Seconds(1.0f / 60);
    ASSERT_TRUE(Root().InMapScene());
    Seconds(2.0f);
    std::set<std::string> fromTheRun;
    CloseUntilQuiet(&fromTheRun);
    EXPECT_GE(fromTheRun.size(), 2u) << "the map's run opens its popups";

    for (const MapScreen& screen : MapScreens()) {
        SCOPED_TRACE(screen.name);
        CloseUntilQuiet();
        if (screen.offer) {
            ASSERT_TRUE(project.resolve<ombrix::offers::ActiveOfferHolder>()->SetOfferViaTestPopup(screen.offer));
            Seconds(1.0f);
        }
        auto& scene = *Root().Scenes().activeScene();
        platform::GameObject* popup = nullptr;
        if (screen.opens) {
            Popups().OpenPopup(screen.opens);
            for (int i = 0; i < 180 && !Top(); ++i) Seconds(1.0f / 60);
            popup = Top();
            if (!popup || Popups().ActivePopup()->name() != screen.opens) {
                ADD_FAILURE() << screen.opens << " did not open";
                continue;
            }
        }
        bool reached = true;
        for (const char* click : screen.clicks) {
            platform::GameObject* named =
                popup ? FindActiveNamedObject(*popup, click) : FindActiveNamedObject(scene, click);
            platform::GameObject* button = named ? FirstButton(*named) : nullptr;
            if (!button) {
                ADD_FAILURE() << "no button " << click;
                reached = false;
                break;
            }
            const platform::GameObject* before = Top();
            // A popup's buttons answer once its opening has played: clicked until another opens.
            const auto answered = [&] {
                if (screen.shows) return FindActiveNamedObject(scene, screen.shows) != nullptr;
                return screen.name == std::string(kDecoration) || Top() != before;
            };
            for (int i = 0; i < 20 && !(i > 0 && answered()); ++i) {
                ClickOn(*button);
                Seconds(0.25f);
            }
            popup = Top();
            if (!answered()) {
                ADD_FAILURE() << "a click on " << click << " opened nothing";
                reached = false;
                break;
            }
        }
        if (!reached) continue;
        Seconds(1.0f);
        platform::GameObject* shown = screen.shows ? FindActiveNamedObject(scene, screen.shows) : nullptr;
        const auto faults = Check(screen.name, shown ? nullptr : Top(), shown, &screen);
        EXPECT_TRUE(faults.empty()) << drawn::Listed(faults);
        // Out of the decoration view and the room list again, as a player leaves them.
        if (shown) shown->setActive(false);
        if (screen.name == std::string(kDecoration))
            if (auto* toggle = FindActiveNamedObject(scene, ombrix::decoration::DecorationHud::ButtonName)) {
                ClickOn(*toggle);
                Seconds(1.0f);
                // The features' buttons, out of the view's way while it was open, are back.
                const auto list = platform::CanvasSystem::BuildDrawList(scene);
                EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const platform::CanvasDrawItem& item) {
                    return drawn::Seen(item) && item.raycastTarget && item.object &&
                           item.object->name() == "WinStreakButton";
                })) << "the win streak's button is drawn again after the decoration view";
            }
    }
    // No screen of the walk logged an error (a sound it plays that no bank holds, say).
    for (const auto& entry : quiet.entries()) EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.text;
}

INSTANTIATE_TEST_SUITE_P(Widths, MapPopupsCheck, ::testing::Values(640, 480),
                         [](const ::testing::TestParamInfo<int>& width) { return std::to_string(width.param); });

}  // namespace
}  // namespace velmora_test
