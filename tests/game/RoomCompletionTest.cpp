// The end of room 1 in the game's own map scene: placing its last item with the reward unpaid runs
// "ConceptCompleteSequence", which replays the room, asks for its photo, pays the reward once,
// opens and closes the completion screens in the list's order as the player taps through them,
// and then waits at the new-room button; the room's opening dialogue runs on the dialogue list; the
// decoration tutorial's screen opens the item it names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/scene/RoomCompletionRows.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "decoration/screens/DecorationScreens.h"
#include "devtools/players/MapPlayer.h"
#include "economy/flights/InOutController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "map/dialogue/DialogueController.h"
#include "map/sequence/MapSequenceController.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/sequence/SequenceStarters.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
using deco::DecorationScreenNames;
using ombrix::decoration::RoomCompletionRow;
using velmora::app::GameRoot;
constexpr float RoomEndFrame = 0.02f;

struct RoomCompletionRoot : ::testing::Test {
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture log;
    GameRoot root{loop};

    void SetUp() override {
        root.StartBoot();
        for (int i = 0; i < 1000 && !root.InMapScene(); ++i) loop.step(RoomEndFrame);
        ASSERT_TRUE(root.InMapScene());
        for (int i = 0; i < 500 && (!Loader() || !Loader()->GetConceptController()); ++i) loop.step(RoomEndFrame);
        ASSERT_NE(Room(), nullptr);
        // The session's own run ends before the player can reach the room, answered as the
        // headless player answers it (the opening dialogue, the decoration tutorial's sofa).
        const auto run = root.SceneContainer()->resolve<ombrix::map::sequence::MapSequenceController>();
        velmora::devtools::MapPlayer player(root);
        player.PassMap([&] { loop.step(RoomEndFrame); }, 3000);
        ASSERT_FALSE(run->IsRunning());
        popups = root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    }
    platform::GameObject* Find(const std::string& name) { return root.Scenes().activeScene()->find(name); }
    deco::ConceptLoader* Loader() {
        auto* object = Find(deco::ConceptLoader::ObjectName);
        return object ? object->getComponent<deco::ConceptLoader>() : nullptr;
    }
    deco::ConceptController* Room() { return Loader() ? Loader()->GetConceptController() : nullptr; }
    // The part of that name in the top popup's window, when it is shown.
    template <class T>
    T* ShownPart(const char* popup, const char* name) const {
        const auto active = popups->ActivePopup();
        auto* window = active && active->name() == popup ? active->ObjectInScene.get() : nullptr;
        if (!window) return nullptr;
        for (auto* part : window->getComponentsInChildren<T>(false))
            if (part->gameObject().name() == name) return part;
        return nullptr;
    }
    // Taps the button when the popup is on top and shows it.
    bool Tap(const char* popup, const char* name) {
        auto* button = ShownPart<platform::Button>(popup, name);
        if (!button) return false;
        button->onClick.Invoke();
        return true;
    }
    void Place(deco::QuestVariationsController& item) {
        item.InspectQuest(1);
        item.CompleteQuestVariationSelect();
        item.CompleteQuestInspect(true);
    }
    // Once the decoration tutorial is behind the player, each placement plays the room's
    // dialogue of that count: each is ended as the skip ends it, until the list is over.
    void EndDialogues() {
        for (int i = 0; i < 1000 && Starter().sequenceManager()->IsSequencePlaying(); ++i) {
            loop.step(RoomEndFrame);
            auto* window = popups->ActivePopupObjectInScene();
            if (auto* dialogue =
                    window ? window->getComponentInChildren<ombrix::map::dialogue::DialogueController>(true) : nullptr)
                if (dialogue->IsDialogueActive()) dialogue->EndDialogue();
        }
    }
    int64_t Coins() {
        return (*root.Project().resolve<ombrix::data::PlayerData>()->consumableData())["VirtualCurrency"]->amount();
    }
    ombrix::map::sequence::ConceptSequenceStarter& Starter() {
        return *Find(RoomCompletionRow::ListsName)->getComponent<ombrix::map::sequence::ConceptSequenceStarter>();
    }

    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
};

TEST_F(RoomCompletionRoot, TheLastItemOfRoomOneRunsTheCompletionListThroughItsScreensToTheNewRoomButton) {
    const auto model = root.Project().resolve<deco::ConceptDataModel>();
    ASSERT_FALSE(model->RewardClaimed());
    const auto& items = Room()->QuestObjects();
    ASSERT_EQ(items.size(), 5u);
    ASSERT_TRUE(items.front().second->IsQuestCompleted()) << "the decoration tutorial placed the sofa";
    for (size_t i = 1; i + 1 < items.size(); ++i) {
        Place(*items[i].second);
        EXPECT_EQ(Starter().sequenceManager()->name(), "DialogMetaRewardSequence");
        EndDialogues();
    }
    EXPECT_FALSE(Starter().sequenceManager()->IsSequencePlaying());
    const int64_t coins = Coins();
    std::vector<std::string> opened, closed;
    auto openedHeard = popups->PopupOpened.connect([&](const auto& popup) { opened.push_back(popup->name()); });
    auto closedHeard = popups->PopupClosed.connect([&](const auto& popup) { closed.push_back(popup->name()); });
    Place(*items.back().second);
    ASSERT_TRUE(Starter().sequenceManager()->IsSequencePlaying());
    EXPECT_EQ(Starter().sequenceManager()->name(), "ConceptCompleteSequence");

    // The player taps through the screens as each one offers its button, and opens the room's
    // reward chest when it invites the tap.
    std::string chestInvitation;
    const auto tapChest = [&] {
        if (!chestInvitation.empty()) return;
        auto* scene = root.Scenes().activeScene();
        for (size_t r = 0; r < scene->rootCount(); ++r)
            for (auto* screen :
                 scene->root(r).getComponentsInChildren<ombrix::economy::flights::InOutBackgroundController>())
                if (screen->actionText && screen->actionText->gameObject().activeInHierarchy() &&
                    !screen->actionText->text.empty() && screen->backgroundButton) {
                    chestInvitation = screen->actionText->text;
                    screen->backgroundButton->onClick.Invoke();
                    return;
                }
    };
    auto* newRoomButton = Find(RoomCompletionRow::NewRoomButtonName);
    ASSERT_NE(newRoomButton, nullptr);
    std::string motto, photoTitle, picture;
    const std::vector<std::pair<const char*, const char*>> taps{
        {DecorationScreenNames::AreaCompleted, deco::DecorationScreenParts::Shade},
        {DecorationScreenNames::Motto, deco::DecorationScreenParts::TakePhoto},
        {DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::TapToContinue}};
    std::vector<std::string> tapped;
    bool showing = false;
    auto* playButton = Find("PlayButton")->getComponent<platform::Button>();
    bool lockedDuringScreens = false;
    for (int i = 0; i < 3000 && !newRoomButton->activeSelf(); ++i) {
        loop.step(RoomEndFrame);
        tapChest();
        if (auto* text = ShownPart<platform::UIText>(DecorationScreenNames::Motto, deco::DecorationScreenParts::Motto))
            motto = text->text;
        if (auto* text = ShownPart<platform::UIText>(DecorationScreenNames::AreaCompletedPhoto,
                                                     deco::DecorationScreenParts::RoomTitle))
            photoTitle = text->text;
        if (auto* image = ShownPart<platform::Image>(DecorationScreenNames::AreaCompletedPhoto,
                                                     deco::DecorationScreenParts::Picture))
            picture = image->sprite.name;
        lockedDuringScreens = lockedDuringScreens || (popups->ActivePopup() && !playButton->interactable);
        // One tap a screen, a frame after its button shows on the opened screen.
        const size_t next = tapped.size();
        if (next >= taps.size() || opened.empty() || opened.back() != taps[next].first) continue;
        if (showing && Tap(taps[next].first, taps[next].second)) {
            tapped.push_back(taps[next].first);
            showing = false;
            continue;
        }
        showing = ShownPart<platform::Button>(taps[next].first, taps[next].second) != nullptr;
    }
    ASSERT_TRUE(newRoomButton->activeSelf());
    EXPECT_EQ(chestInvitation, "Tap to Open") << "the room's reward is not shown as a chest";
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
    const std::vector<std::string> screens{DecorationScreenNames::AreaCompleted, DecorationScreenNames::Motto,
                                           DecorationScreenNames::AreaCompletedPhoto};
    EXPECT_EQ(opened, screens);
    EXPECT_EQ(closed, screens);
    // The map's buttons are locked through the screens and free again at the new-room button.
    EXPECT_TRUE(lockedDuringScreens);
    EXPECT_TRUE(playButton->interactable);
    EXPECT_EQ(motto, "A warm room to gather the family in.");
    EXPECT_EQ(photoTitle, "Cosy Living Room");
    // No photo file was written: the finished picture stands in.
    EXPECT_EQ(picture, "Room1_Full");
    const auto* photos =
        Find(RoomCompletionRow::ScreenshotStepName)->getComponent<ombrix::decoration::RoomPhotoRequests>();
    EXPECT_EQ(photos->asked(), std::vector<std::string>{"Decoration_1_ScreenShot"});

    // The list holds at the button while the finished room is reloaded, and the reward stays paid once.
    for (int i = 0; i < 500; ++i) loop.step(RoomEndFrame);
    const auto runner = Starter().sequenceManager();
    ASSERT_TRUE(runner->IsSequencePlaying());
    ASSERT_NE(runner->currentSequence(), nullptr);
    EXPECT_EQ(runner->currentSequence()->gameObject().name(), RoomCompletionRow::NewRoomStepName);
    EXPECT_TRUE(model->RewardClaimed());
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(log.countAny("Concept Reward | Transaction successful."), 1u);
    EXPECT_EQ(log.countAny("Concept Reward | Transaction failed."), 0u);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
}

TEST_F(RoomCompletionRoot, TheRoomsOpeningDialogueRunsOnTheShippedDialogueList) {
    root.Bus().Fire(ombrix::signals::IConceptEvents::CheckForDialogSequence{});
    EXPECT_EQ(Starter().sequenceManager()->name(), "DialogMetaRewardSequence");
    for (int i = 0; i < 30; ++i) loop.step(RoomEndFrame);
    ASSERT_NE(popups->ActivePopup(), nullptr);
    EXPECT_EQ(popups->ActivePopup()->name(), "Screen_Dialogue");
    EXPECT_TRUE(Starter().sequenceManager()->IsSequencePlaying());
}

TEST_F(RoomCompletionRoot, TheTutorialScreenOpensTheItemItNamesOnItsFirstVariationAndClosesAlsoWhenNoneHasTheName) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        popups->OpenPopup(DecorationScreenNames::DecorationTutorial, false);
        for (int i = 0; i < 10; ++i) loop.step(RoomEndFrame);
        auto* window = popups->ActivePopup()->ObjectInScene.get();
        ASSERT_NE(window, nullptr);
        if (!named) window->getComponentInChildren<deco::DecorationTutorialScreenUI>()->questName = "Wardrobe";
        ASSERT_TRUE(Tap(DecorationScreenNames::DecorationTutorial, deco::DecorationScreenParts::SelectQuest));
        for (int i = 0; i < 30; ++i) loop.step(RoomEndFrame);
        EXPECT_EQ(popups->ActivePopup(), nullptr);
        auto* sofa = Room()->QuestObjects().front().second.get();
        EXPECT_EQ(sofa->GetQuest().Description, RoomCompletionRow::TutorialQuestName);
        if (named) {
            EXPECT_EQ(Room()->OnInspectQuestVariationsController(), sofa);
        }
        EXPECT_EQ(log.countAny("DecorationTutorialScreenUI | no item named Wardrobe"), 1u);
        // The decoration tutorial placed the sofa on its first variation.
        EXPECT_EQ(sofa->CurrentVariationIndex(), 1);
    }
}

}  // namespace
}  // namespace velmora_test
