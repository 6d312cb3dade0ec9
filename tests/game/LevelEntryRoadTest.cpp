// The road into a level as the player takes it: the boot ends on the map with the current level
// on its play button; a tap runs the level-play opener, which loads the record and opens
// "Popup_LevelPlay"; its play button starts "Game" behind the cover, which fades in over 0.35 s
// and, once the game scene has played its open animation, out over 0.5 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/map/MapLevelEntry.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/screens/LevelLabels.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using velmora::app::GameComposition;
using velmora::app::GameRoot;
using velmora::app::MapLevelEntry;

TEST(LevelEntryRoad, FromTheMapThroughTheLevelPlayPopupIntoTheGameBehindTheCover) {
    TempDataFolder data;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    game.root->Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(7);
    game.root->StartBoot();
    for (int i = 0; i < 1000 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    game.Frame();
    auto* label = FindNamedObject(*game.root->Scenes().activeScene(), MapLevelEntry::LevelLabelName);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<platform::UIText>()->text, "7");
    EXPECT_TRUE(game.carrier->Data == nullptr) << "nothing is loaded before the tap";

    const auto cover = game.root->Project().resolve<ombrix::systems::levels::LoadingToGameManager>();
    float coverPeak = 0.0f;
    bool coverInGame = false;
    bool coverSeen = false;
    const auto frame = [&] {
        game.Frame();
        if (auto* screen = cover->CurrentScreen()) {
            coverSeen = true;
            const float alpha = screen->getComponent<ombrix::systems::levels::CoverCanvasGroup>()->alpha();
            coverPeak = std::max(coverPeak, alpha);
            if (game.root->InGameScene()) coverInGame = true;
        }
    };
    ASSERT_TRUE(game.mapPlayer.EnterLevel(frame, 1000));
    EXPECT_EQ(log.count(platform::LogLevel::Debug, "Open LevelPlay Unlocked Level "), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "CurrentLevel (7) & LoadedLevel (0) mismatch: Success."), 1u);
    EXPECT_EQ(log.countAny("Popup_LevelPlay added to popup stack"), 1u);
    ASSERT_NE(game.carrier->Data, nullptr);
    EXPECT_EQ(game.carrier->Data->LevelNumber, 7);
    EXPECT_TRUE(coverSeen);
    EXPECT_FLOAT_EQ(coverPeak, 1.0f);
    EXPECT_TRUE(coverInGame) << "the cover stays over the scene change";
    // Only the level's first list opens the scene: its opening step plays the scene's open
    // animation (0.3 s) and then fires the cover's fade-out; until then the cover stays.
    int frames = 0;
    std::optional<int> fadeOutAt;
    std::optional<int> hardTutorialAt;
    const auto fadeOut = game.root->Bus().Subscribe<ombrix::signals::ILoadingEffectEvent::OnFadeOut>(
        [&](const ombrix::signals::ILoadingEffectEvent::OnFadeOut&) { fadeOutAt = frames; });
    for (; frames < 600 && !fadeOutAt; ++frames) {
        ASSERT_NE(cover->CurrentScreen(), nullptr) << "nothing but the level's opening step lifts the cover";
        if (!hardTutorialAt && log.countAny("Started tick (") > 0 && log.countAny("TickShowHardTutorial") > 0)
            hardTutorialAt = frames;
        frame();
    }
    ASSERT_TRUE(fadeOutAt) << "the level's first list reaches its opening step";
    ASSERT_TRUE(hardTutorialAt);
    EXPECT_GE(*fadeOutAt - *hardTutorialAt, 14) << "the step waits for the scene's open animation";
    ASSERT_NE(cover->CurrentScreen(), nullptr) << "the fade-out starts as the step ends";
    // The cover fades out (0.5 s) and goes.
    int fadeFrames = 0;
    for (; fadeFrames < 120 && cover->CurrentScreen(); ++fadeFrames) frame();
    EXPECT_GE(fadeFrames, 20);
    EXPECT_LT(fadeFrames, 60);
    EXPECT_EQ(cover->CurrentScreen(), nullptr);
}

// The cover over a level's start shows the motto of a room the player has reached, faded in
// from transparent over 1.6 s: for a new player always the first room's.
TEST(LevelEntryRoad, TheCoverShowsTheFirstRoomsMottoFadingIn) {
    using ombrix::systems::levels::LoadingScreenTitle;
    TempDataFolder data;
    platform::LogCapture log;
    platform::PlayerPrefs::DeleteKey(LoadingScreenTitle::OpenedRoomKey);
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.BootToMap());
    const auto cover = game.root->Project().resolve<ombrix::systems::levels::LoadingToGameManager>();
    platform::UIText* title = nullptr;
    std::vector<float> alphas;
    // The motto is followed until the level's opening step fades the cover out (the map's own
    // run lifts its loading screen the same way).
    bool fadingOut = false;
    const auto fadeOut = game.root->Bus().Subscribe<ombrix::signals::ILoadingEffectEvent::OnFadeOut>(
        [&](const ombrix::signals::ILoadingEffectEvent::OnFadeOut&) { fadingOut = game.root->InGameScene(); });
    const auto frame = [&] {
        game.Frame();
        auto* screen = cover->CurrentScreen();
        if (!title && screen)
            if (auto* shown = screen->getComponentInChildren<LoadingScreenTitle>()) {
                title = shown->titleUI.get();
                EXPECT_EQ(shown->randomTitleLocKey, "ConceptMotto_1");
            }
        if (title && !fadingOut) alphas.push_back(title->color().a);
    };
    ASSERT_TRUE(game.mapPlayer.EnterLevel(frame, 1000));
    ASSERT_NE(title, nullptr) << "the cover has no title";
    EXPECT_EQ(title->text, ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText("ConceptMotto_1"));
    EXPECT_NE(title->text, "ConceptMotto_1");
    // The cover stays until the level's opening step: 1.6 s is 80 frames of 20 ms, and the level's
    // start may reach that step before the motto is fully shown. Until then it only rises.
    while (!fadingOut && cover->CurrentScreen()) frame();
    ASSERT_GE(alphas.size(), 41u);
    EXPECT_LT(alphas.front(), 0.05f);
    EXPECT_GT(alphas[40], 0.2f);
    EXPECT_LT(alphas[40], 0.8f);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_GT(alphas.back(), alphas[40]);
    EXPECT_LE(alphas.back(), 1.0f);
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

}  // namespace
}  // namespace velmora_test
