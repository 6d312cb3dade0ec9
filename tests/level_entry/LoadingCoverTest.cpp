// The cover picture of a level start, retry and return, the house background's choice, and the
// splash fade.
#include <gtest/gtest.h>

#include <set>

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "platform/base/Random.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

namespace signals = ombrix::signals;
using ombrix::systems::levels::CoverCanvasGroup;
using ombrix::systems::levels::LoadingHouseBackground;
using ombrix::systems::levels::LoadingToGameManager;

// A cover template: one image under a canvas group, named after what it shows.
std::shared_ptr<platform::GameObject> CoverTemplate(const std::string& name) {
    std::shared_ptr<platform::GameObject> cover = platform::GameObject::createDetached(name);
    cover->addComponent<platform::RectTransform>();
    cover->addComponent<platform::Image>();
    // The group and the image each have their own alpha, and the fade test reads both.
    cover->addComponent<CoverCanvasGroup>();
    return cover;
}

// Builds a manager with a picture for each level from 2 to 20 and a house cover, and drives it
// only through signals on the bus.
struct CoverFixture : ::testing::Test {
    CoverFixture() {
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnStartGame>();
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnRetryGame>();
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnReturnMap>();
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnFadeOut>();
        // The manager stays inactive until its pictures, house cover, model and bus are all in
        // place, so it cannot start without them.
        managerObject.setActive(false);
        manager = &managerObject.addComponent<LoadingToGameManager>();
        for (int level = 2; level <= 20; ++level)
            manager->loadingData.loadingData[level] = {"Level" + std::to_string(level),
                                                       CoverTemplate("Level" + std::to_string(level))};
        manager->_houseLoading = CoverTemplate("House");
        manager->Construct(core, bus);
        managerObject.setActive(true);
    }
    // The template's name: an instance is named after it with "(Clone)".
    std::string Cover() const {
        // No cover gives an empty name, so this may be called at any time, unlike Alpha and
        // ImageAlpha, which need a current screen.
        if (!manager->CurrentScreen()) return "";
        std::string name = manager->CurrentScreen()->name();
        // "Level2(Clone)" becomes "Level2"; a name without the suffix is returned whole.
        const size_t clone = name.find("(Clone)");
        return clone == std::string::npos ? name : name.substr(0, clone);
    }
    float Alpha() const { return manager->CurrentScreen()->getComponent<CoverCanvasGroup>()->alpha(); }
    float ImageAlpha() const { return manager->CurrentScreen()->getComponent<platform::Image>()->color().a; }

    UiScene ui;
    // Made from ui, so ui has to be declared before it.
    platform::GameObject& managerObject = ui.Rect("LoadingToGame");
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    LoadingToGameManager* manager = nullptr;
};

// Levels 2 and 20 are the first and last with a picture; 1 and 21 lie just outside and fall back
// to the house. The cover is read right after each signal, so it must be replaced at once, even
// while the previous one is still there.
TEST_F(CoverFixture, AStartShowsTheLevelsPictureFromTwoToTwentyAndTheHouseOtherwise) {
    for (const auto& [level, cover] :
         {std::pair{1, "House"}, std::pair{2, "Level2"}, std::pair{20, "Level20"}, std::pair{21, "House"}}) {
        core->SetCurrentLevel(level);
        bus->Fire(signals::ILoadingEffectEvent::OnStartGame{});
        EXPECT_EQ(Cover(), cover) << level;
    }
    bus->Fire(signals::ILoadingEffectEvent::OnReturnMap{});
    EXPECT_EQ(Cover(), "House");
}

TEST_F(CoverFixture, ARetryShowsARandomPictureOfTheKeysFromMinIndexBelowTheEntryCount) {
    core->SetCurrentLevel(5);
    // A fixed seed repeats the same draws on each run. With 200 even draws from 17 keys, some key
    // would be missed only about once in ten thousand seeds.
    platform::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        bus->Fire(signals::ILoadingEffectEvent::OnRetryGame{});
        seen.insert(Cover());
    }
    // 19 entries: keys 2 to 18.
    EXPECT_EQ(seen.size(), 17u);
    // The lowest key can be drawn and so can 18, but 19 is not below the entry count of 19, and so
    // neither it nor 20 appears.
    EXPECT_TRUE(seen.count("Level2"));
    EXPECT_TRUE(seen.count("Level18"));
    EXPECT_FALSE(seen.count("Level19"));
    EXPECT_FALSE(seen.count("Level20"));
}

TEST_F(CoverFixture, TheCoverFadesInOverAThirdOfASecondAndOutOverHalfASecondThenGoes) {
    core->SetCurrentLevel(3);
    bus->Fire(signals::ILoadingEffectEvent::OnStartGame{});
    // The cover exists as soon as the signal is fired, but fully transparent.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(ImageAlpha(), 0.0f);
    // 0.2 seconds is inside the fade of a third of a second; the next 0.2 bring it to 0.4, past
    // the end.
    ui.Seconds(0.2f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    ui.Seconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ImageAlpha(), 1.0f);
    bus->Fire(signals::ILoadingEffectEvent::OnFadeOut{});
    ui.Seconds(0.3f);
    // At 0.3 of 0.5 seconds the cover must still exist; the check stops the test before Alpha
    // would use a null screen. At 0.6 it is gone.
    ASSERT_NE(manager->CurrentScreen(), nullptr);
    EXPECT_LT(Alpha(), 1.0f);
    ui.Seconds(0.3f);
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    // Without a cover a fade-out does nothing.
    bus->Fire(signals::ILoadingEffectEvent::OnFadeOut{});
    ui.Seconds(0.6f);
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
}

// Whole division of the room by maxRoomCount gives the index: 45 / 20 is 2, the last of three
// images, 19 / 20 is 0, and 20 / 20 starts the next block at 1.
TEST(HouseBackground, TheStoredRoomPicksTheImageByWholeRoomBlocks) {
    LoadingHouseBackground house;
    house.backgroundImages.resize(3);
    house.maxRoomCount = 20;
    // The preference is shared with whatever else uses this key, so its value is kept and put back
    // at the end. Here -1 means the key was absent, and it is then deleted rather than written.
    const int stored = platform::PlayerPrefs::GetInt(LoadingHouseBackground::OpenedRoomKey, -1);
    for (const auto& [room, image] : {std::pair{45, 2}, std::pair{19, 0}, std::pair{1, 0}, std::pair{20, 1}}) {
        platform::PlayerPrefs::SetInt(LoadingHouseBackground::OpenedRoomKey, room);
        EXPECT_EQ(house.CalculateCurrentLoadingImage(), image) << room;
    }
    if (stored == -1)
        platform::PlayerPrefs::DeleteKey(LoadingHouseBackground::OpenedRoomKey);
    else
        platform::PlayerPrefs::SetInt(LoadingHouseBackground::OpenedRoomKey, stored);
}

TEST(SplashFade, FadesToNothingInHalfASecondAndRemovesItsObject) {
    UiScene ui;
    auto& splash = ui.Rect("Splash");
    // Inactive until loadingScreen is set, so the fade does not begin without its group.
    splash.setActive(false);
    splash.addComponent<platform::Image>();
    auto& group = splash.addComponent<CoverCanvasGroup>();
    auto& fade = splash.addComponent<ombrix::systems::levels::SplashLoadingFade>();
    fade.loadingScreen = platform::Ref<CoverCanvasGroup>(&group);
    // This handle turns null when the object is destroyed, so the test can watch the removal; the
    // plain reference would dangle.
    platform::Ref<platform::GameObject> held(&splash);
    splash.setActive(true);
    // Half a second lies between the two checks: at 0.3 the object must remain, at 0.6 it must be
    // gone.
    ui.Seconds(0.3f);
    ASSERT_NE(held.get(), nullptr);
    ui.Seconds(0.3f);
    EXPECT_EQ(held.get(), nullptr);
}

}  // namespace
}  // namespace velmora_test
