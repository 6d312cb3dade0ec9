// What the play-on bar's items and contents show: the offer's power-up icons (the entry the
// play-on grants), what a loss costs, the keys and the challenge, the popover's message and pulse,
// and tap-to-see over the scene's popup stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "offers/playon/PlayOnBarItems.h"
#include "offers/playon/PlayOnPopover.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "tests/offers/playon/PlayOnFixture.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

using ombrix::playon::PlayOnItemMove;
using ombrix::playon::PlayOnLoseItemsContent;

// Entries 3 and 5 of the booster table, each with its own icons.
constexpr const char* contentsRewards = R"({"match3PlayOnRewardDataDictionary":{"keyData":[3,5],"valueData":[
    {"FailCount":3,"BoosterNameList":["Bomb"],"ConsumableDataRewards":{"ConsumableItems":[
        {"_name":"MPPowerUp2","_amount":1}]}},
    {"FailCount":5,"BoosterNameList":["Bomb","Disco"],"ConsumableDataRewards":{"ConsumableItems":[
        {"_name":"MPPowerUp3","_amount":2},{"_name":"MPPowerUp1","_amount":1}]}}]}})";

// Builds the config JSON with one variable part. maxSequence caps the fail count used for the
// reward lookup: after nine fails a cap of 5 picks entry 5, a cap of 3 picks entry 3.
std::string ContentsConfig(int maxSequence) {
    return R"({"_version":1,"ExtraMoveStartFailCount":3,"ExtraMoveMultiplier":1,"MaxFailPlayOnSequenceCount":)" +
           std::to_string(maxSequence) + R"(,"MoveAmountWithCoin":5,"MaxExtraMoveCount":5})";
}

// Stage() reads the public field at each call, so a test can change it after the content has been
// constructed with this object.
class ContentsTestCrown final : public ombrix::playon::IPlayOnCrownStage {
public:
    int32_t Stage() const override { return stage; }
    int32_t stage = 0;
};

class ContentsTestWinStreak final : public ombrix::playon::IPlayOnWinStreak {
public:
    int32_t Life() const override { return life; }
    int32_t life = 0;
};

class ContentsTestHardLevels final : public ombrix::gameplay::loop::HardLevelsBaseSO {
public:
    // The state is the same for each level, so differences in the key count can come only from the
    // two list queries below.
    int32_t GetLevelState() const override { return NormalState; }
    // Level 9 is on both this list and the super-hard one, which makes the order of the two
    // queries visible: 3 keys if the hard list wins, 5 if the super-hard one does.
    bool IsLevelHard(int32_t level) const override { return level == 7 || level == 9; }
    bool IsLevelSuperHard(int32_t level) const override { return level == 8 || level == 9; }
};

class ContentsTestChallenge final : public ombrix::playon::IPlayOnChallenge {
public:
    int32_t State() const override { return state; }
    int32_t Stage() const override { return 3; }
    int32_t state = 0;
};

// An item whose icon shows "+amount" and the picture, and a helper with one picture per power-up.
struct MoveItem {
    platform::GameObject* root = nullptr;
    platform::GameObject* icons = nullptr;
    PlayOnItemMove* item = nullptr;
};

// The name list given to Load and the visuals vector are parallel, so both must keep the same
// order and length. Each sprite carries its power-up's name, which lets a test read from an icon
// which picture it was given.
std::shared_ptr<ombrix::economy::flights::ConsumableItemUIHelper> ContentsVisuals() {
    auto helper = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    std::vector<ombrix::economy::flights::VisualRef> visuals;
    for (const char* name : {"MPPowerUp1", "MPPowerUp2", "MPPowerUp3"}) {
        auto visual = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
        visual->sprite.name = std::string("sprite ") + name;
        visuals.push_back(visual);
    }
    helper->Load({"MPPowerUp1", "MPPowerUp2", "MPPowerUp3"}, visuals);
    return helper;
}

// Builds the item under an inactive root and returns it that way, so the caller decides when it is
// first shown. The services must outlive the result, since the objects live in their scene.
MoveItem BuildMoveItem(PlayOnServices& services) {
    MoveItem made;
    made.root = &services.ui.Rect("Move");
    // The root goes inactive before any component is added; activated earlier, the item would be
    // shown with its references still empty.
    made.root->setActive(false);
    made.icons = &services.ui.Rect("Icons", made.root);
    // The template hangs beside the Icons container, not in it, so that IconsOf counts the copies
    // and not the template.
    auto& iconObject = services.ui.Rect("Icon", made.root);
    iconObject.setActive(false);
    auto& icon = iconObject.addComponent<ombrix::playon::PlayOnPowerUpIcon>();
    // The text and the image belong to the template's own hierarchy, so each copy has its own pair
    // and can show a different amount and picture.
    icon._amountText =
        platform::Ref<platform::UIText>(&services.ui.Rect("Amount", &iconObject).addComponent<platform::UIText>());
    icon._image = platform::Ref<platform::Image>(&iconObject.addComponent<platform::Image>());
    made.item = &made.root->addComponent<PlayOnItemMove>();
    made.item->dataHelper = ContentsVisuals();
    made.item->instantiateTransform = platform::Ref<platform::GameObject>(made.icons);
    made.item->playOnPowerUpIcon = platform::Ref<ombrix::playon::PlayOnPowerUpIcon>(&icon);
    made.item->Construct(nullptr, services.moves);
    return made;
}

// Turns each child into a string such as "+2 sprite MPPowerUp3", in child order, so one comparison
// covers amount, picture and order. Every child of Icons must carry a PlayOnPowerUpIcon, because
// the lookup is used without a null check.
std::vector<std::string> IconsOf(const MoveItem& made) {
    std::vector<std::string> shown;
    for (size_t i = 0; i < made.icons->childCount(); ++i) {
        auto* icon = made.icons->child(i).getComponent<ombrix::playon::PlayOnPowerUpIcon>();
        shown.push_back(icon->_amountText->text + " " + icon->_image->sprite.name);
    }
    return shown;
}

// Entry 5 lists MPPowerUp3 before MPPowerUp1, yet the icons are expected as 1 then 3: the order
// follows the power-ups, not the table. The amounts must travel with their names, so the 2 stays
// with MPPowerUp3.
TEST(PlayOnItems, TheMoveItemShowsTheEntryThePlayOnGrantsOneIconPerPowerUpInOrder) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {5, {"+1 sprite MPPowerUp1", "+2 sprite MPPowerUp3"}}, {3, {"+1 sprite MPPowerUp2"}}};
    for (const auto& [maxSequence, expected] : cases) {
        PlayOnServices services(ContentsConfig(maxSequence));
        services.shipped["Match3PlayOnRewardsDataHolderSO"] = contentsRewards;
        // Nine fails exceed both caps, so the cap alone decides which entry is looked up. They are
        // counted before the item is shown, as the icons are made on showing.
        for (int i = 0; i < 9; ++i) services.moves->TryIncreaseGameFailCountForLevel();
        MoveItem made = BuildMoveItem(services);
        made.root->setActive(true);
        EXPECT_EQ(IconsOf(made), expected) << "highest looked-up count " << maxSequence;
        // Hiding and showing again would double the children if the icons were made at each
        // activation: four instead of two for entry 5.
        made.root->setActive(false);
        made.root->setActive(true);
        EXPECT_EQ(IconsOf(made).size(), expected.size()) << "the icons are made once";
    }
}

TEST(PlayOnItems, AFailCountWithoutAnEntryLeavesTheMoveItemWithoutIcons) {
    PlayOnServices services(ContentsConfig(5));
    services.shipped["Match3PlayOnRewardsDataHolderSO"] = contentsRewards;
    MoveItem made = BuildMoveItem(services);
    made.root->setActive(true);
    EXPECT_TRUE(IconsOf(made).empty()) << "the scene's count 0 has no entry";
}

// Holds the content together with the fakes it was constructed with. The fakes are shared, so a
// test sets stage and streak after construction and then activates root to make the content build
// its copies.
struct LoseContents {
    explicit LoseContents(PlayOnServices& services) {
        root = &services.ui.Rect("Lose");
        root->setActive(false);
        // The copies get a parent of their own, so Made() lists what the content created and
        // nothing else under root.
        parent = &services.ui.Rect("Objects", root);
        content = &root->addComponent<PlayOnLoseItemsContent>();
        content->loseObjectsInstantiateParent = platform::Ref<platform::GameObject>(parent);
        // Templates are detached objects owned by shared pointers, so they are not children of the
        // scene and cannot be mistaken for copies.
        const auto named = [](const std::string& name) {
            return std::shared_ptr<const platform::GameObject>(platform::GameObject::createDetached(name));
        };
        content->lifeObject = named("Life");
        // The list starts at stage 1: stage 1 takes index 0, stage 3 takes index 2, and stage 0
        // has no crown at all.
        content->crownObjects = {named("Crown1"), named("Crown2"), named("Crown3")};
        content->winStreakObject = named("WinStreak");
        content->dailyEventObject = named("DailyEvent");
        content->te1dObject = named("Tournament");
        content->Construct({player, std::make_shared<ombrix::playon::AbsentDailyEvent>(), winStreak, crown,
                            std::make_shared<ombrix::playon::AbsentTournamentMultiplier>()});
    }
    // The templates' names of the copies, in order ("(Clone)" taken off).
    std::string Made() const {
        // Joins the names with single spaces and gives an empty string when nothing was made.
        // "Crown2(Clone)" and "Life(Clone)" become "Crown2 Life", so the result also fixes the
        // order of the copies.
        std::string names;
        for (size_t i = 0; i < parent->childCount(); ++i) {
            std::string name = parent->child(i).name();
            if (const size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
            names += (names.empty() ? "" : " ") + name;
        }
        return names;
    }

    // These initialisers run before the constructor body although they stand below it, so
    // Construct receives real objects and not null pointers.
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ContentsTestCrown> crown = std::make_shared<ContentsTestCrown>();
    std::shared_ptr<ContentsTestWinStreak> winStreak = std::make_shared<ContentsTestWinStreak>();
    platform::GameObject* root = nullptr;
    platform::GameObject* parent = nullptr;
    PlayOnLoseItemsContent* content = nullptr;
};

// The streak shows at 1 and 2 but not at 0 or 4, so both ends of its range are covered. The life
// is left out only in the case with unlimited lives, and the crown comes first whenever there is
// one.
TEST(PlayOnItems, TheLoseContentShowsTheCrownOfTheStageALifeAndAWinStreakOfOneToThreeLives) {
    struct Case {
        int32_t stage;
        int32_t winStreakLife;
        bool unlimitedLives;
        std::string made;
    };
    const std::vector<Case> cases{{0, 0, false, "Life"},
                                  {2, 4, false, "Crown2 Life"},
                                  {1, 2, true, "Crown1 WinStreak"},
                                  {3, 1, false, "Crown3 Life WinStreak"}};
    for (const auto& c : cases) {
        PlayOnServices services;
        LoseContents lose(services);
        lose.crown->stage = c.stage;
        lose.winStreak->life = c.winStreakLife;
        if (c.unlimitedLives) {
            // The item is given an end time one hour after the device's present time, so the
            // unlimited energy is still running when the content is shown.
            auto item = std::make_shared<ombrix::data::ConsumableItem>(
                "UnlimitedEnergy", ombrix::data::ConsumableItemExtensions::DeviceNowSeconds() + 3600);
            item->SetIsUnlimited(true);
            lose.player->consumableData()->ConsumableItems.push_back(item);
        }
        // The capture has to exist before activation, because the streak line is logged while the
        // content is being shown. A count of exactly one also rules out a second build.
        platform::LogCapture log;
        lose.root->setActive(true);
        EXPECT_EQ(log.countAny("WinStreak Life: " + std::to_string(c.winStreakLife)), 1u);
        EXPECT_EQ(lose.Made(), c.made) << "stage " << c.stage << ", win streak " << c.winStreakLife;
    }
}

// Level 7 is hard and gives 3 keys, 8 is super hard and gives 5, 4 is on neither list and gives 1.
// Level 9 is on both and gives 3, which proves that the hard list is asked first.
TEST(PlayOnItems, TheSecondStepCountsKeysByTheHardListFirstAndOpensForTheRunningChallenge) {
    const std::vector<std::pair<int, int32_t>> keys{{7, 3}, {8, 5}, {9, 3}, {4, 1}};
    for (const auto& [level, expected] : keys) {
        PlayOnServices services;
        auto& object = services.ui.Rect("Second");
        object.setActive(false);
        auto& pass = services.ui.Rect("BattlePass", &object);
        auto& challengeObject = services.ui.Rect("Challenge", &object);
        auto& keyText = services.ui.Rect("Keys", &object).addComponent<platform::UIText>();
        auto& step = object.addComponent<ombrix::playon::PlayOnLoseItemsSecondStep>();
        step.battlePassObject = platform::Ref<platform::GameObject>(&pass);
        step.challenge7L1DObject = platform::Ref<platform::GameObject>(&challengeObject);
        step.keyCountText = platform::Ref<platform::UIText>(&keyText);
        const auto core = std::make_shared<ombrix::data::CoreDataModel>();
        core->SetCurrentLevel(level);
        const auto challenge = std::make_shared<ContentsTestChallenge>();
        // Level 4 doubles as the case with a running challenge; the other levels use a state that
        // does not count as playing. With the battle pass absent, the challenge is the one thing
        // left that can open the step.
        challenge->state = level == 4 ? ombrix::playon::IPlayOnChallenge::PlayingState : 1;
        step.Construct(std::make_shared<ombrix::playon::AbsentBattlePass>(), std::make_shared<ContentsTestHardLevels>(),
                       core, challenge);
        // Prepare is called while the step's object is still inactive, so the checks below use
        // activeSelf, the child's own flag, which does not depend on its parent.
        step.Prepare();
        EXPECT_EQ(keyText.text, std::to_string(expected)) << "level " << level;
        EXPECT_EQ(step.CanOpen(), level == 4) << "only the running challenge opens it without a battle pass";
        EXPECT_EQ(challengeObject.activeSelf(), level == 4);
        EXPECT_FALSE(pass.activeSelf());
    }
}

// Builds the popover inactive with three message groups, in the order of the indexes that Shown()
// returns. Fail count and starting alpha must be set before root is activated.
struct Popover {
    explicit Popover(PlayOnServices& services) {
        root = &services.ui.Rect("Popover");
        root->setActive(false);
        group = &root->addComponent<platform::CanvasGroup>();
        for (const char* name : {"First", "Second", "Third"}) groups.push_back(&services.ui.Rect(name, root));
        controller = &root->addComponent<ombrix::playon::PlayOnPopoverController>();
        controller->FirstGroup = platform::Ref<platform::GameObject>(groups[0]);
        controller->SecondGroup = platform::Ref<platform::GameObject>(groups[1]);
        controller->ThirdGroup = platform::Ref<platform::GameObject>(groups[2]);
        controller->_canvasGroup = platform::Ref<platform::CanvasGroup>(group);
        controller->Construct(services.moves);
    }
    // Returns the index of the one active group, -1 for none and 99 for more than one. With groups
    // 0 and 2 active, shown goes from -1 to 0 and then to 99, so two messages at once cannot pass
    // as a valid index.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : 99;
        return shown;
    }
    platform::GameObject* root = nullptr;
    platform::CanvasGroup* group = nullptr;
    std::vector<platform::GameObject*> groups;
    ombrix::playon::PlayOnPopoverController* controller = nullptr;
};

// Counts 0 and 1 share the first message, 2 has the second, and 3 and 7 share the third, so the
// last message stays for high counts.
TEST(PlayOnPopover, ExactlyOneMessageShowsByTheFailCount) {
    const std::vector<std::pair<int32_t, int>> cases{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {7, 2}};
    for (const auto& [failCount, group] : cases) {
        PlayOnServices services;
        services.counts->SetGameFailCount(failCount);
        Popover popover(services);
        popover.root->setActive(true);
        EXPECT_EQ(popover.Shown(), group) << "fail count " << failCount;
    }
}

TEST(PlayOnPopover, ThePulseFadesOneFourTenthsOneInStepsOfSevenTenthsWithoutEndAndOneRunsAtATime) {
    PlayOnServices services;
    Popover popover(services);
    // Starting from 0 makes the first step a visible rise to 1; from a full alpha it would look
    // the same as no fade.
    popover.group->setAlpha(0.0f);
    popover.root->setActive(true);
    // Advances the clock by the given seconds and then reads the alpha, so the times add up from
    // call to call: 0.7, 1.4, 2.1 and 3.5 seconds.
    const auto alphaAt = [&](float seconds) {
        services.ui.Seconds(seconds);
        return popover.group->alpha();
    };
    EXPECT_NEAR(alphaAt(0.7f), 1.0f, 0.02f);
    EXPECT_NEAR(alphaAt(0.7f), 0.4f, 0.02f);
    EXPECT_NEAR(alphaAt(0.7f), 1.0f, 0.02f);
    // One round takes 2.1 seconds. The next round stays at 1 until 2.8 and reaches 0.4 at 3.5; a
    // plain back-and-forth between 1 and 0.4 would be at 1 by then.
    EXPECT_NEAR(alphaAt(1.4f), 0.4f, 0.02f) << "the sequence starts over";
    // The first pulse is kept here because the controller holds a different one after the second
    // showing.
    const auto first = popover.controller->Pulse();
    popover.root->setActive(false);
    popover.root->setActive(true);
    EXPECT_TRUE(first->isKilled()) << "a second showing replaces the first pulse";
    EXPECT_FALSE(popover.controller->Pulse()->isKilled());
}

// Sets up the bar's content and the return overlay as detached templates of one popup, but does
// not open it. A test first changes the counters it needs and then calls Open().
struct TapToSeeFixture : ::testing::Test {
    TapToSeeFixture() {
        popup = stack.Add("Bar_PlayOn");
        std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content_Bar_PlayOn");
        content->addComponent<platform::RectTransform>();
        auto& tapObject = content->createChild("TapToSee");
        tapObject.addComponent<platform::RectTransform>();
        auto& tap = content->addComponent<ombrix::playon::PlayonTapToSee>();
        tap._tapToseeButton = platform::Ref<platform::Button>(&tapObject.addComponent<platform::Button>());
        tap.Construct(stack.manager, services.bus, services.counts, services.audio);
        popup->SetContentTemplate(content);
        std::shared_ptr<platform::GameObject> back = platform::GameObject::createDetached("TapToReturn");
        back->addComponent<platform::RectTransform>();
        auto& returnObject = back->createChild("Return");
        returnObject.addComponent<platform::RectTransform>();
        auto& animation = back->addComponent<ombrix::playon::PlayonTapToSeeAnimation>();
        animation.tapToReturn = platform::Ref<platform::Button>(&returnObject.addComponent<platform::Button>());
        // The fixture keeps the same material, so Mask() reads the value that the animation
        // writes.
        animation.customShaderMaterial = material;
        animation.Construct(stack.manager, services.bus, services.audio);
        popup->Additionals.push_back(back);
    }
    // A failed ASSERT here returns from Open() only, not from the test. Callers therefore wrap the
    // call in ASSERT_NO_FATAL_FAILURE, without which they would go on with null pointers.
    void Open() {
        stack.manager->OpenPopup("Bar_PlayOn");
        stack.ui.Step(3);
        ASSERT_TRUE(stack.manager->IsPopupActive(popup));
        // The pointers are taken from the opened window and not from the templates, since the
        // objects on screen are the ones that react to taps.
        window = popup->ObjectInScene.get();
        body = &popup->PopupTransformInScene()->gameObject();
        tapButton = body->getComponentInChildren<ombrix::playon::PlayonTapToSee>()->_tapToseeButton.get();
        animation = window->getComponentInChildren<ombrix::playon::PlayonTapToSeeAnimation>();
    }
    // 100 means the mask is fully open and 0 that it is closed.
    float Mask() const { return material->GetFloat("_CircleScale"); }

    // The services are declared before the stack, so they are built first and destroyed last.
    PlayOnServices services;
    PopupStack stack;
    std::shared_ptr<platform::Material> material = std::make_shared<platform::Material>("BoardMask");
    std::shared_ptr<ombrix::ui::popups::Popup> popup;
    platform::GameObject* window = nullptr;
    platform::GameObject* body = nullptr;
    platform::Button* tapButton = nullptr;
    ombrix::playon::PlayonTapToSeeAnimation* animation = nullptr;
};

TEST_F(TapToSeeFixture, OnlyAPlayerWhoHadTheFreePlayOnSeesTheButton) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(tapButton->gameObject().activeSelf());
    EXPECT_EQ(Mask(), 100.0f);
}

TEST_F(TapToSeeFixture, ATapHidesTheBarUntilTheMaskClosesAndReturnBringsItBackAtOnce) {
    // The flag is set before opening because the button's visibility is settled as the bar opens.
    services.counts->SetHasPlayerGetFreePlayOn(true);
    int heard = 0;
    auto tapped = services.bus->Subscribe<ombrix::signals::IPlayOnTapToSee::TapToSee>([&] { ++heard; });
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(tapButton->gameObject().activeSelf());
    platform::Button* back = animation->tapToReturn.get();
    EXPECT_FALSE(back->gameObject().activeSelf());

    tapButton->onClick.Invoke();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(services.sounds.back(), "sound PlayOnSounds/TapToSeeBoardOpen");
    // Closing is checked at 0.2 seconds, when the mask must be strictly between its ends, and at
    // 0.4, when it must be exactly 0. The return button depends on that end, not on the tap.
    stack.ui.Seconds(0.2f);
    EXPECT_GT(Mask(), 0.0f);
    EXPECT_LT(Mask(), 100.0f);
    EXPECT_FALSE(back->gameObject().activeSelf()) << "the way back shows only once the mask has closed";
    stack.ui.Seconds(0.2f);
    EXPECT_EQ(Mask(), 0.0f);
    EXPECT_TRUE(back->gameObject().activeSelf());

    back->onClick.Invoke();
    EXPECT_TRUE(body->activeSelf()) << "the bar is back before the mask has opened";
    EXPECT_FALSE(back->gameObject().activeSelf());
    EXPECT_EQ(services.sounds.back(), "sound PlayOnSounds/TapToSeeBoardClose");
    // Opening is slower than the tested closing time: after 0.25 seconds the mask is about half
    // open, and at 0.55 it must be exactly 100.
    stack.ui.Seconds(0.25f);
    EXPECT_GT(Mask(), 30.0f);
    EXPECT_LT(Mask(), 70.0f);
    stack.ui.Seconds(0.3f);
    EXPECT_EQ(Mask(), 100.0f);
}

}  // namespace

}  // namespace velmora_test
