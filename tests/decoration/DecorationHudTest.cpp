// The decoration HUD following its signals: the item bar's buttons and cost for each case of
// price, placement and stars, its tutorial elements, the two strips' highlight, the decoration
// button's glow and icons, the new-room button's visibility, the top bar and the two blockers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decoration/hud/DecorationBarUI.h"
#include "decoration/hud/DecorationHudButtons.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "tests/decoration/RoomTestSupport.h"
#include "tests/support/Inventory.h"
#include "tests/ui/UiScene.h"
#include "ui/tweens/TweenSequence.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
namespace events = ombrix::signals;

// Stands for the loaded room with plain fields. The controllers keep a pointer to it, so a test
// can change the room, its index or the last-room flag after Construct and the next question gets
// the new answer. A null room means that no room is there yet.
struct HudRoom final : deco::ILoadedRoom {
    deco::ConceptController* room = nullptr;
    int index = 1;
    bool last = false;
    deco::ConceptController* GetConceptController() const override { return room; }
    int CurrentConceptIndex() const override { return index; }
    bool IsLastConcept() const override { return last; }
};

// Knows a single tutorial by name, "Decoration"; asking about another name gives false whatever
// the flag says. Adding ignores the name and just raises the flag. It starts as shown, so a test
// that needs the tutorial still ahead must lower the flag itself.
struct HudTutorials final : ombrix::gameplay::integration::TutorialDataModel {
    bool HasShownGivenTutorial(const std::string& name) const override { return shown && name == "Decoration"; }
    void ShownTutorialsAdd(const std::string&) override { shown = true; }
    bool shown = true;
};

// A room of two items (prices as given, three pictures each) in room `index`, the given stars.
struct HudBench {
    // Builds stars, stored progress, room and items in that order, since the room and the items
    // are handed the model and should find the progress already in it. Prices and entries are read
    // in step, so entries must be at least as long as prices: {5, 1} with {2, 0} is a 5-star item
    // placed as variation 2 and a 1-star item not placed.
    HudBench(std::vector<int> prices, std::vector<int> entries, int stars, int index = 1) {
        // The signals are declared ahead of every Construct that receives the bus.
        DeclareRoomTestSignals(bus);
        bus.DeclareSignal<events::IConceptEvents::DecorationTutorialFinished>();
        player->SetConsumableData(SharedInventory({{"MetaCurrency", stars}}));
        model->FillQuestList(static_cast<int>(entries.size()), 0);
        // Quest numbers start at 1 while the entries are indexed from 0: {0, 2} stores 0 for quest
        // 1 and variation 2 for quest 2. An entry of 0 means the item is not placed.
        for (size_t i = 0; i < entries.size(); ++i) model->CompleteQuest(static_cast<int>(i) + 1, entries[i]);
        auto& root = ui.scene.createGameObject("Room");
        room = &root.addComponent<deco::ConceptController>();
        room->Construct(model, &bus, index);
        auto asset = std::make_shared<deco::Concept>();
        for (size_t q = 1; q <= prices.size(); ++q) {
            asset->Quests.push_back({static_cast<int>(q), prices[q - 1], "Item", {"p1", "p2", "p3"}});
            auto& item = ui.scene.createGameObject("Quest", &root).addComponent<deco::QuestVariationsController>();
            // The item gets its room and its quest before Construct, and is put on its variation
            // only after it, when it has the bus and the model.
            item._conceptController = room;
            item.SetQuest(asset->Quests.back());
            item.Construct(nullptr, nullptr, &bus, model, nullptr);
            // Placed as the stored progress shows it, whichever room this is.
            item.ChangeQuestVariation(entries[q - 1]);
            room->QuestObjects().push_back({static_cast<int>(q), &item});
            // Kept in quest order, so items[0] is quest 1 and items[2] is quest 3.
            this->items.push_back(&item);
        }
        // Set after the loop, so the room receives a concept with all its quests and already holds
        // the matching item objects.
        room->SetConcept(asset);
        loaded.room = room;
        loaded.index = index;
    }
    platform::GameObject& Part(const std::string& name, platform::GameObject* parent = nullptr) {
        return ui.Rect(name, parent);
    }

    UiScene ui;
    platform::SignalBus bus;
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<deco::ConceptDataModel> model = std::make_shared<deco::ConceptDataModel>(1);
    std::shared_ptr<HudTutorials> tutorials = std::make_shared<HudTutorials>();
    deco::ConceptController* room = nullptr;
    std::vector<deco::QuestVariationsController*> items;
    HudRoom loaded;
};

// The item bar with its parts, opened on item 1.
struct HudItemBar {
    // Hands every part to the controller first and calls Construct last. A test has to build the
    // bar before it opens an item, because the bar is opened by what it hears from the room and
    // not by a call from the test.
    explicit HudItemBar(HudBench& b) {
        auto& holder = b.ui.scene.createGameObject("ItemBarController");
        controller = &holder.addComponent<deco::DecorationBarUIController>();
        group = &b.Part("Bar");
        // Hidden at the start, so finding it active later proves that the opening switched it on.
        // The popover below is hidden for the same reason.
        group->setActive(false);
        controller->_barGroup = group;
        // Goes over the addresses of the pointers, so each one receives its own new object. They
        // can share one name because the tests reach them through these pointers and not by
        // searching.
        for (auto* part : {&cost, &arrow, &closeGroup, &abortButton, &confirm, &play})
            *part = &b.Part("BarPart", group);
        popover = &b.Part("QuestPopover", group);
        popover->setActive(false);
        controller->_questPopover = popover;
        controller->_barMetaCurrency = cost;
        controller->_tutorialArrowObject = arrow;
        controller->_closeButtonGroup = closeGroup;
        controller->_abortButton = abortButton;
        controller->_variationSelectButton = confirm;
        controller->_levelPlayButton = play;
        // The text sits on the cost object itself. Its material can still be read while the cost
        // is hidden, which the free and the already placed item rely on.
        text = &cost->addComponent<platform::UIText>();
        controller->_currentQuestRequiredMetaCurrencyText = text;
        controller->_blueRequiredMetaCurrencyTextMaterial = blue;
        controller->_redRequiredMetaCurrencyTextMaterial = red;
        controller->Construct(&b.bus, &b.loaded, b.player, b.tutorials);
    }

    deco::DecorationBarUIController* controller = nullptr;
    platform::GameObject *group = nullptr, *cost = nullptr, *arrow = nullptr, *closeGroup = nullptr,
                         *abortButton = nullptr, *confirm = nullptr, *play = nullptr, *popover = nullptr;
    platform::UIText* text = nullptr;
    // Two separate objects, compared by pointer: the test tells which one the bar assigned by
    // identity, not by the material's name.
    std::shared_ptr<platform::Material> blue = std::make_shared<platform::Material>("Blue");
    std::shared_ptr<platform::Material> red = std::make_shared<platform::Material>("Red");
};

// Confirm is offered when the item is free, already placed, or covered by the stars; otherwise
// play takes its place. With a price of 5, 5 stars give confirm and a blue 5, while 4 stars give
// play and a red 5. An item placed as variation 2 gives confirm with 1 star, and its cost stays
// hidden.
TEST(DecorationHud, TheItemBarOffersConfirmOrPlayByPricePlacementAndStars) {
    struct Case {
        const char* name;
        int price, entry, stars;
        // Whether the cost is visible, and whether confirm shows; a false confirm means that play
        // is expected instead.
        bool cost, confirm;
    };
    const Case cases[] = {
        {"free item", 0, 0, 0, false, true},
        {"placed item, too few stars", 5, 2, 1, false, true},
        {"stars equal to the price", 5, 0, 5, true, true},
        {"one star short", 5, 0, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, so no stars or placements carry over. The second item, price
        // 1 and not placed, is there to fill the room and is not opened.
        HudBench b({c.price, 1}, {c.entry, 0}, c.stars);
        HudItemBar bar(b);
        b.items[0]->InspectQuest(0);
        EXPECT_TRUE(bar.group->activeSelf());
        EXPECT_EQ(bar.cost->activeSelf(), c.cost);
        // The amount is compared only where the cost is visible. Both such cases have price 5,
        // which is why the text can be a fixed "5".
        if (c.cost) {
            EXPECT_EQ(bar.text->text, "5");
        }
        EXPECT_EQ(bar.confirm->activeSelf(), c.confirm);
        EXPECT_EQ(bar.play->activeSelf(), !c.confirm);
        // The colour goes with the offered button and not with the bare star count: the placed
        // item is expected in blue although 1 star is less than its price of 5.
        EXPECT_EQ(bar.text->material, c.confirm ? bar.blue : bar.red);
        EXPECT_EQ(bar.popover->activeSelf(), c.entry == 0) << "the quest's hint, for an item not placed";
    }
}

// The arrow is expected in room 1 while fewer than two items are placed: {1, 0, 0} still has it,
// {1, 1, 0} does not, and room 2 has none even when empty. The abort button and the close group
// depend on the tutorial alone, so they stay hidden until it has been shown.
TEST(DecorationHud, TheTutorialArrowAndTheAbortFollowTheRoomAndTheTutorial) {
    struct Case {
        const char* name;
        int room;
        std::vector<int> entries;
        bool tutorialShown, arrow;
    };
    const Case cases[] = {
        {"room 1, nothing placed", 1, {0, 0, 0}, true, true},
        {"room 1, one placed", 1, {1, 0, 0}, true, true},
        {"room 1, two placed", 1, {1, 1, 0}, true, false},
        {"room 2, nothing placed", 2, {0, 0, 0}, true, false},
        {"before the decoration tutorial", 1, {0, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 10 stars against prices of 1 keep affordability out of the question, leaving the room,
        // the placements and the tutorial to make the difference.
        HudBench b({1, 1, 1}, c.entries, 10, c.room);
        // Set before the bar is constructed, so the flag is right whether the bar reads it then or
        // when an item opens.
        b.tutorials->shown = c.tutorialShown;
        HudItemBar bar(b);
        // The third item is unplaced in every case, so the opened item is the same and just the
        // other two placements vary.
        b.items[2]->InspectQuest(0);
        EXPECT_EQ(bar.arrow->activeSelf(), c.arrow);
        EXPECT_EQ(bar.abortButton->activeSelf(), c.tutorialShown);
        EXPECT_EQ(bar.closeGroup->activeSelf(), c.tutorialShown);
    }
}

// Both strips run through the same steps by way of their common base. They share the pictures and
// the highlight's position, and differ in whether they switch the highlight on and off: the
// decoration strip does, the preview strip leaves that as it finds it.
TEST(DecorationHud, TheStripsShowTheItemsPicturesAndPlaceTheirHighlight) {
    // The first item has nothing placed and the second has variation 2, which gives the highlight
    // one item without a target and one with a target.
    HudBench b({1, 1}, {0, 2}, 10);
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview strip" : "decoration strip");
        auto& strip = b.Part(preview ? "PreviewStrip" : "Strip");
        // Switched off before the component is added, so that the later switch-on comes when the
        // images, the highlight and the inspected item are all in place.
        strip.setActive(false);
        deco::VariationStrip* shown = nullptr;
        if (preview) {
            auto& s = strip.addComponent<deco::DecorationPreviewBarUI>();
            s.Construct(&b.loaded);
            shown = &s;
        } else {
            auto& s = strip.addComponent<deco::DecorationBarUI>();
            s.Construct(&b.loaded);
            shown = &s;
        }
        auto& highlight = b.Part("Highlight");
        // One image more than the three pictures, to see the spare one hidden. They stand at x 0,
        // 10, 20 and 30, so the highlight's x tells which image it is on.
        for (int i = 0; i < 4; ++i) {
            auto& image = b.Part("Image", &strip);
            image.transform().setPosition({static_cast<float>(10 * i), 0, 0});
            shown->variationImages.emplace_back(&image.addComponent<platform::Image>());
        }
        shown->selectBackgroundObject = &highlight;
        // No image stands at -5, so a highlight that was not moved cannot pass for one placed on
        // an image.
        highlight.transform().setPosition({-5, 0, 0});

        // The item is named before the strip is switched on, because the strip takes its pictures
        // and its highlight from the inspected item at that moment.
        b.room->SetOnInspectQuestVariationsController(b.items[1]);
        strip.setActive(true);
        // Pictures keep their order: image index 2 holds the third of p1, p2 and p3.
        EXPECT_EQ(shown->variationImages[2]->sprite.name, "p3");
        EXPECT_FALSE(shown->variationImages[3]->gameObject().activeSelf()) << "past the item's pictures";
        EXPECT_EQ(highlight.transform().position().x, 10.0f) << "on image 1 for variation 2";
        EXPECT_TRUE(highlight.activeSelf());

        strip.setActive(false);
        b.room->SetOnInspectQuestVariationsController(b.items[0]);
        // Switched on by hand, so that if it is off afterwards the strip must have hidden it.
        highlight.setActive(true);
        strip.setActive(true);
        EXPECT_EQ(highlight.activeSelf(), preview) << "variation 0 hides it only on the decoration strip";
        EXPECT_EQ(highlight.transform().position().x, 10.0f) << "and leaves it where it was";
        if (preview) {
            strip.setActive(false);
            // The opposite start: with the highlight off and an item that does have a variation, a
            // strip that also showed it would be caught here.
            highlight.setActive(false);
            b.room->SetOnInspectQuestVariationsController(b.items[1]);
            strip.setActive(true);
            EXPECT_FALSE(highlight.activeSelf()) << "the preview strip only moves it";
        }
        // Left off, so the first strip does not stay open while the second pass uses the same
        // room.
        strip.setActive(false);
    }
}

// Readiness is worked out at the first room's start and at each close of the view, not when the
// stars change. The prices are 5 and 3, so 3 stars are the least that make anything affordable,
// and the 2 stars at the start are one short.
TEST(DecorationHud, TheDecorationButtonGlowsOnlyWhenItsReadinessIsWorkedOut) {
    HudBench b({5, 3}, {0, 0}, 2);
    // A room holder of its own with no room in it, since the bench's holder is already filled.
    HudRoom notYet;
    auto& button = b.ui.scene.createGameObject("DecorationButton");
    auto& home = b.Part("Home");
    auto& brush = b.Part("Brush");
    auto& ready = b.Part("Ready");
    auto& particleObject = b.Part("Glow");
    auto& particle = particleObject.addComponent<platform::ParticleSystem>();
    auto& tweens = button.addComponent<ombrix::ui::tweens::TweenSequence>();
    // There has to be a sequence at index 0, as that is the one the glow plays and the checks ask
    // about.
    tweens.sequences.resize(1);
    auto& controller = button.addComponent<deco::DecorationMetaButtonController>();
    controller._homeObject = &home;
    controller._brushObject = &brush;
    controller._readyGroup = &ready;
    controller._particle = &particle;
    controller._tweenSequence = &tweens;
    // Started before any room: the first room's start works it out.
    controller.Construct(&b.bus, &notYet, b.player);
    // A frame passes while the room is still null, so the controller has to start without one and
    // wait for the room's start signal.
    b.ui.Step();
    // The room must be in the holder before the signal is fired, because the button then looks at
    // its items.
    notYet.room = b.room;
    (*b.player->consumableData())["MetaCurrency"]->SetAmount(3);
    // 3 stars meet the second item's price exactly; the first still costs 2 more. One affordable
    // item is enough for the glow.
    b.bus.Fire(events::IConceptEvents::ConceptStarted{});
    EXPECT_TRUE(ready.activeSelf());
    EXPECT_TRUE(particleObject.activeSelf() && particle.isPlaying());
    EXPECT_TRUE(tweens.IsSequenceActive(0));

    b.room->SetOnInspect(true);
    EXPECT_TRUE(home.activeSelf());
    EXPECT_FALSE(brush.activeSelf());
    EXPECT_FALSE(ready.activeSelf());
    EXPECT_FALSE(tweens.IsSequenceActive(0));
    // Stars spent meanwhile: the close finds nothing affordable.
    (*b.player->consumableData())["MetaCurrency"]->SetAmount(2);
    b.room->SetOnInspect(false);
    EXPECT_FALSE(home.activeSelf());
    EXPECT_TRUE(brush.activeSelf());
    EXPECT_FALSE(ready.activeSelf() || particleObject.activeSelf());
    // Stars bought later light nothing until the view closes again.
    (*b.player->consumableData())["MetaCurrency"]->SetAmount(5);
    // 5 stars now cover either item, and a whole frame passes, yet the button stays dark because
    // nothing has asked it to look again.
    b.ui.Step();
    EXPECT_FALSE(ready.activeSelf());
    b.bus.Fire(events::IConceptEvents::ConceptStarted{});
    EXPECT_FALSE(ready.activeSelf()) << "the first set-up let go of the room's start";
    // The view is already closed, but closing it again still makes the button work out its
    // readiness, this time with 5 stars.
    b.room->SetOnInspect(false);
    EXPECT_TRUE(ready.activeSelf());
}

// The button shows when another room follows and the loaded room is done with, either because its
// reward is claimed or because it lies before the current one. Room 3 with room 4 current shows it
// without a claim; room 4 as the last room does not, even with its reward claimed.
TEST(DecorationHud, TheNewRoomButtonShowsForAFinishedOrEarlierRoomWithAnotherAfterIt) {
    struct Case {
        const char* name;
        int loaded, current;
        bool rewardClaimed, last, shown;
    };
    const Case cases[] = {
        {"finished last room", 4, 4, true, true, false},
        {"unfinished current room", 2, 2, false, false, false},
        {"finished current room", 2, 2, true, false, true},
        {"room 3 revisited while room 4 is current", 3, 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudBench b({1}, {0}, 0, c.loaded);
        // Moves on one room at a time from room 1: a current room of 4 sets 2, 3 and 4, and a
        // current room of 2 sets just 2.
        for (int r = 1; r < c.current; ++r) b.model->SetCurrentConcept(r + 1);
        // Set after the last move, so the claim stands for the room that is current in the end.
        b.model->SetRewardClaimed(c.rewardClaimed);
        b.loaded.last = c.last;
        auto& buttonObject = b.Part("NewRoomButton");
        buttonObject.setActive(false);
        auto& controller =
            b.ui.scene.createGameObject("NewRoom").addComponent<deco::DecorationNewRoomButtonController>();
        controller._buttonObject = &buttonObject;
        controller.Construct(b.model, &b.loaded, &b.bus);
        b.bus.Fire(events::IConceptEvents::ConceptStarted{});
        EXPECT_EQ(buttonObject.activeSelf(), c.shown);
        // Now the button is shown by hand and the room is made last and unclaimed. A second start
        // finds no reason to show it, and the button must stay as it is.
        buttonObject.setActive(true);
        b.model->SetRewardClaimed(false);
        b.loaded.last = true;
        b.bus.Fire(events::IConceptEvents::ConceptStarted{});
        EXPECT_TRUE(buttonObject.activeSelf()) << "it never hides the button";
    }
}

// One room drives all four controllers, so this also checks that the view's signals, the item's
// signals and the preview's signals reach the right ones. The ordinary blocker catches touches
// while the view is open; the preview blocker lets them through during a preview and catches them
// after it.
TEST(DecorationHud, TheTopBarAndTheBlockersFollowTheViewAndTheChoice) {
    HudBench b({1, 1}, {0, 0}, 10);
    auto& topBar = b.ui.scene.createGameObject("TopBar").addComponent<deco::DecorationTopBarController>();
    auto& barParent = b.Part("TopBarParent");
    topBar.barParent = &barParent;
    topBar.Construct(&b.bus);
    auto& blockerObject = b.Part("Blocker");
    auto& blockerImage = blockerObject.addComponent<platform::Image>();
    // Off at the start, so that finding it on after the view opens proves the controller did it.
    blockerImage.raycastTarget = false;
    blockerObject.addComponent<deco::DecorationBlockerRaycastController>().Construct(&b.bus);
    auto& previewObject = b.Part("PreviewBlocker");
    auto& previewImage = previewObject.addComponent<platform::Image>();
    previewObject.addComponent<deco::DecorationPreviewBlockerRaycastController>().Construct(&b.bus);
    auto& previewBar = b.ui.scene.createGameObject("PreviewBar").addComponent<deco::DecorationPreviewBarUIController>();
    auto& previewGroup = b.Part("PreviewGroup");
    auto& share = b.Part("Share");
    auto& close = b.Part("Close");
    previewGroup.setActive(false);
    previewBar._barGroup = &previewGroup;
    previewBar._shareButton = &share;
    previewBar._closeButton = &close;
    previewBar.Construct(&b.bus);
    b.ui.Step();
    EXPECT_FALSE(barParent.activeSelf()) << "hidden when it starts";

    b.room->SetOnInspect(true);
    EXPECT_TRUE(barParent.activeSelf());
    EXPECT_TRUE(blockerImage.raycastTarget);
    b.items[0]->InspectQuest(0);
    b.items[0]->CompleteQuestInspect(false);
    // The choice's end lets touches through, and the view staying open catches them again.
    EXPECT_TRUE(blockerImage.raycastTarget);
    b.room->SetOnInspect(false);
    EXPECT_FALSE(barParent.activeSelf());
    EXPECT_FALSE(blockerImage.raycastTarget);
    // Fired straight on the bus with the view closed, so the top bar's opening here cannot come
    // from the room's own view signal.
    b.bus.Fire(events::IConceptEvents::QuestInspectStarted{});
    EXPECT_TRUE(barParent.activeSelf()) << "an item's opening opens it";
    b.bus.Fire(events::IConceptEvents::QuestInspectCompleted{});
    // With the view closed nothing turns the blocker back on after the choice, unlike the choice
    // made above while the view was open.
    EXPECT_FALSE(blockerImage.raycastTarget);

    b.items[1]->PreviewInspectQuest();
    EXPECT_FALSE(previewImage.raycastTarget);
    EXPECT_TRUE(previewGroup.activeSelf());
    // While the variation is being chosen the bar is open without its share and close buttons.
    EXPECT_FALSE(share.activeSelf() || close.activeSelf());
    b.items[1]->CompletePreviewQuestVariationSelect();
    EXPECT_TRUE(previewImage.raycastTarget);
}

}  // namespace
}  // namespace velmora_test
