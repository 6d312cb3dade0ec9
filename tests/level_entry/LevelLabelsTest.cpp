// The loading screen's room motto and the map button's level number.
#include <gtest/gtest.h>

#include <set>

#include "foundation/data/CoreDataModel.h"
#include "level_entry/ports/IConceptRooms.h"
#include "level_entry/screens/LevelLabels.h"
#include "platform/base/Random.h"
#include "platform/canvas/UIText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using ombrix::systems::levels::LoadingScreenTitle;

// Five rooms whose mottos count from 1, so index 2 holds "Motto_3". The current concept stays at 1
// while the tests vary the stored room, which keeps the two sources of a room number apart.
class TitleRooms final : public ombrix::systems::bundles::IConceptRooms {
public:
    std::vector<ombrix::systems::bundles::ConceptRoom> Concepts() const override {
        std::vector<ombrix::systems::bundles::ConceptRoom> rooms(5);
        for (int i = 0; i < 5; ++i) rooms[static_cast<size_t>(i)].ConceptMotto = "Motto_" + std::to_string(i + 1);
        return rooms;
    }
    int CurrentConcept() const override { return 1; }
};

// Keeps the stored room as it was before the test.
class StoredRoomScope {
public:
    // Whether the key exists is kept apart from its value, since GetInt also returns a number for
    // a missing key.
    StoredRoomScope()
        : had_(platform::PlayerPrefs::HasKey(LoadingScreenTitle::OpenedRoomKey)),
          value_(platform::PlayerPrefs::GetInt(LoadingScreenTitle::OpenedRoomKey)) {}
    // Runs on every way out of the test, and removes the key when there was none, so a later test
    // does not find a room it never stored.
    ~StoredRoomScope() {
        if (had_)
            platform::PlayerPrefs::SetInt(LoadingScreenTitle::OpenedRoomKey, value_);
        else
            platform::PlayerPrefs::DeleteKey(LoadingScreenTitle::OpenedRoomKey);
    }

private:
    bool had_;
    int value_;
};

// The mottos the title shows over many starts with the room stored (none: no key).
std::set<std::string> MottosShown(std::optional<int> storedRoom) {
    // Must come before the key is changed, because it reads the value to restore.
    StoredRoomScope scope;
    if (storedRoom)
        platform::PlayerPrefs::SetInt(LoadingScreenTitle::OpenedRoomKey, *storedRoom);
    else
        platform::PlayerPrefs::DeleteKey(LoadingScreenTitle::OpenedRoomKey);
    // A fixed seed makes the draws the same on each run.
    platform::Random::InitState(3);
    std::set<std::string> shown;
    // Enough draws to see the whole range: if five mottos are equally likely, a given one is
    // missed in all 60 with a chance of about 0.8^60, near 1.5 in a million.
    for (int i = 0; i < 60; ++i) {
        LoadingScreenTitle title;
        title.Construct(std::make_shared<TitleRooms>());
        title.SetRandomTitleText();
        shown.insert(title.randomTitleLocKey);
    }
    return shown;
}

TEST(LoadingTitle, ShowsTheMottoOfARoomThePlayerHasReached) {
    EXPECT_EQ(MottosShown(std::nullopt), std::set<std::string>{"Motto_1"});
    // A stored room of 3 opens the range from the first room up to and including the third.
    EXPECT_EQ(MottosShown(3), (std::set<std::string>{"Motto_1", "Motto_2", "Motto_3"}));
    // Past the list: the last room stands for the rooms this build does not know.
    EXPECT_TRUE(MottosShown(40).count("Motto_5"));
    // Together with the line above, this shows that a stored 40 is cut to the list's five rooms
    // and still draws from all of them.
    EXPECT_EQ(MottosShown(40).size(), 5u);
}

TEST(LoadingTitle, FadesInFromTransparentOverOnePointSixSeconds) {
    StoredRoomScope scope;
    UiScene ui;
    auto& object = ui.Rect("Title");
    // Kept inactive until the text and the rooms are set, because enabling is what starts the
    // fade.
    object.setActive(false);
    auto& text = object.addComponent<platform::UIText>();
    text.setColor(platform::Color{0.2f, 0.4f, 0.6f, 1.0f});
    auto& title = object.addComponent<LoadingScreenTitle>();
    title.titleUI = platform::Ref<platform::UIText>(&text);
    title.Construct(std::make_shared<TitleRooms>());
    object.setActive(true);
    // The text is transparent as soon as it is enabled, and only alpha changes: red keeps its 0.2.
    EXPECT_FLOAT_EQ(text.color().a, 0.0f);
    EXPECT_FLOAT_EQ(text.color().r, 0.2f);
    ui.Seconds(1.0f);
    EXPECT_LT(text.color().a, 1.0f);
    // Brings the total to 1.7 seconds, just past the 1.6 of the fade.
    ui.Seconds(0.7f);
    EXPECT_FLOAT_EQ(text.color().a, 1.0f);
    EXPECT_FLOAT_EQ(text.color().b, 0.6f);
}

TEST(MapLevelLabel, ShowsTheLevelOfTheMomentItWasEnabled) {
    UiScene ui;
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(7);
    auto& object = ui.Rect("Label");
    object.setActive(false);
    auto& text = object.addComponent<platform::UIText>();
    auto& label = object.addComponent<ombrix::systems::levels::MapLevelButtonUI>();
    label._levelText = platform::Ref<platform::UIText>(&text);
    label.Construct(core);
    object.setActive(true);
    EXPECT_EQ(text.text, "7");
    // The label does not follow the model while enabled: it goes on showing 7 until it is switched
    // off and on, and then reads 8.
    core->SetCurrentLevel(8);
    EXPECT_EQ(text.text, "7");
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(text.text, "8");
}

}  // namespace
}  // namespace velmora_test
