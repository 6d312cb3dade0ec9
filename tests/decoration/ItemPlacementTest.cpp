// Placing a decoration item on the fake clock: the confirm with its payment, log lines and the
// item-end sequence (the trail's landing moving the progress bar, the choice's end 1.3 s later),
// abort and play-a-level, the not-enough-stars continue, the brush button, the touch buttons,
// the dialogue pin and the preview's buttons and item end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/placement/DecorationCompleteSequenceController.h"
#include "decoration/placement/DecorationViewButtons.h"
#include "decoration/placement/ItemBarButtons.h"
#include "decoration/placement/PinObjectDialogUIController.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/decoration/DecorationLotusProgressBarUI.h"
#include "gameplay/integration/ports/RoomProgressPort.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "map/dialogue/DialogueController.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "tests/decoration/RoomTestSupport.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
namespace events = ombrix::signals;
using deco::QuestVariationsController;

// Both DeclareShaderRanges and every item's material in Build use this one string, so the declared
// blend ranges belong to the shader the items really have.
constexpr const char* kPlacementShader = "Decoration/PlacementVariations";

// Answers for the loaded room from plain fields. The index of 1 agrees with the room number Build
// passes to the model and to ConceptController. The room pointer stays null until Build sets it,
// and a test can wrap the same controller in a second instance, as the preview test does.
struct PlacementRoom final : deco::ILoadedRoom {
    deco::ConceptController* room = nullptr;
    int index = 1;
    bool last = false;
    deco::ConceptController* GetConceptController() const override { return room; }
    int CurrentConceptIndex() const override { return index; }
    bool IsLastConcept() const override { return last; }
};

// Gives the items the point their trail flies to. It only points at a transform the scene owns,
// and it is null until Build creates StarTarget.
struct PlacementTarget final : deco::ITargetProvider {
    platform::Transform* target = nullptr;
    platform::Transform* Target() const override { return target; }
};

// Nothing here ever raises completed, so this port keeps answering 0 of 3. A bar text of "1/3"
// therefore shows that the trail's landing moved the bar, not that the bar read the port again.
// The total is fixed, so Build should be given three items for the texts to fit.
struct PlacementProgress final : ombrix::gameplay::integration::ConceptLoader {
    std::pair<int, int> GetConceptProgress() override { return {completed, total}; }
    int ConceptIndex() const override { return 1; }
    int LastCompletedQuestIndex() const override { return completed; }
    int completed = 0;
    int total = 3;
};

// Counts the requests instead of opening anything, so a test can tell no opening from one and one
// from two.
struct PlacementOpener final : ombrix::systems::levels::ILevelPlayOpener {
    void TryOpenLevelPlay() override { ++opened; }
    int opened = 0;
};

// Only the name "Decoration" can be answered with true; any other tutorial counts as not shown.
// Adding ignores the name it is given and just sets the flag.
struct PlacementTutorials final : ombrix::gameplay::integration::TutorialDataModel {
    bool HasShownGivenTutorial(const std::string& name) const override { return shown && name == "Decoration"; }
    void ShownTutorialsAdd(const std::string&) override { shown = true; }
    bool shown = true;
};

// Reads the star balance through the inventory entry without a check, so the player must have been
// created with a MetaCurrency item, as Build does for both of its players.
int64_t StarsOf(const std::shared_ptr<ombrix::data::PlayerData>& player) {
    return (*player->consumableData())["MetaCurrency"]->amount();
}

// Room 1 of three items with three variations each, the item bar with its buttons, the
// sequence controller and a progress bar, on a popup stack's scene.
struct PlacementBench {
    // The two lists run in parallel, one element per item: its price in stars and the variation
    // already stored for it, 0 meaning not placed. {5, 2, 2} with {0, 3, 0} gives three items of
    // which only the second is placed, showing its variation 3.
    void Build(std::vector<int> prices, std::vector<int> entries, int stars) {
        platform::Material::DeclareShaderRanges(
            kPlacementShader, {QuestVariationsController::SubTexAlpha, "_Blend1", "_Blend2", "_Blend3"});
        DeclareRoomTestSignals(bus);
        // The three subscriptions append to one shared list, so a test can check the order across
        // different signals. This one also stores the clock time, from which the tests work out
        // how long after the click a choice ended.
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::QuestInspectCompleted>(
            [this](const events::IConceptEvents::QuestInspectCompleted& s) {
                ends.push_back({s.QuestIndex, s.IsNewQuest, Now()});
                order.push_back("QuestInspectCompleted");
            }));
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::DecorationInspectStarted>(
            [this] { order.push_back("DecorationInspectStarted"); }));
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::DecorationInspectCompleted>(
            [this] { order.push_back("DecorationInspectCompleted"); }));
        // Two separate inventories start with the same stars because the confirm button receives
        // both. Comparing each of them after a click shows that both were charged, or that neither
        // was.
        persistent = PlayerWithItems({{"MetaCurrency", stars}});
        shown = PlayerWithItems({{"MetaCurrency", stars}});
        // The list is first filled with zeros, one per item, and then overwritten. Quest numbers
        // start at 1 while entries start at 0, hence the + 1: entries[1] = 3 becomes
        // CompleteQuest(2, 3).
        model->FillQuestList(static_cast<int>(entries.size()), 0);
        for (size_t i = 0; i < entries.size(); ++i) model->CompleteQuest(static_cast<int>(i) + 1, entries[i]);

        auto& scene = ui().scene;
        auto roomAsset = std::make_shared<deco::Concept>();
        auto& root = scene.createGameObject("Room_1");
        room = &root.addComponent<deco::ConceptController>();
        room->Construct(model, &bus, 1);
        target.target = &scene.createGameObject("StarTarget").transform();
        target.target->setPosition({4, 6, 0});
        // q is the quest number and starts at 1, so prices and later items are read at q - 1. Each
        // pass builds one item as a child of the room, with its own renderer, burst and trail.
        for (size_t q = 1; q <= prices.size(); ++q) {
            roomAsset->Quests.push_back(
                {static_cast<int>(q), prices[q - 1], "Item" + std::to_string(q), {"a", "b", "c"}});
            auto& object = scene.createGameObject("Quest_" + std::to_string(q), &root);
            auto& renderer = object.addComponent<platform::SpriteRenderer>();
            renderer.sharedMaterial = std::make_shared<platform::Material>(kPlacementShader);
            auto& item = object.addComponent<QuestVariationsController>();
            item._conceptController = room;
            item._spriteRenderer = &renderer;
            item._particle = &scene.createGameObject("Burst", &object).addComponent<platform::ParticleSystem>();
            auto& tail = scene.createGameObject("Trail", &object);
            // The trail starts inactive so that finding it active later proves it was sent off;
            // ConfirmCases relies on this to tell a new item from a re-chosen one.
            tail.setActive(false);
            item._tailParticle = &tail.addComponent<platform::ParticleSystem>();
            item.SetQuest(roomAsset->Quests.back());
            item.Construct(audio, targetProvider, &bus, model, nullptr);
            room->QuestObjects().push_back({static_cast<int>(q), &item});
            items.push_back(&item);
        }
        room->SetConcept(roomAsset);
        room->EnableQuestProgress();
        // The sequence controller and the buttons below get the address of loaded, not the
        // controller itself, so they reach the room through this field.
        loaded.room = room;

        // This must come before the Button calls below, since Button parents each new object to
        // bar.
        bar = &ui().Rect("ItemBar");
        auto& sequenceObject = scene.createGameObject("DecorationCompleteSequence");
        sequence = &sequenceObject.addComponent<deco::DecorationCompleteSequenceController>();
        sequence->Construct(&loaded);
        sequence->selectionBar = bar;
        sequence->_decorationLotusProgressBarUI = &ProgressBar();

        confirm = &Button<deco::ConceptVariationSelectCompleteButtonListener>("Confirm");
        confirm->Construct(&loaded, model, persistent, shown);
        confirm->_decorationCompleteSequenceController = sequence;
        abort = &Button<deco::ConceptVariationSelectAbortButtonListener>("Abort");
        abort->Construct(&loaded);
        abort->_decorationCompleteSequenceController = sequence;
        play = &Button<deco::DecorationOpenLevelPlayPopupButtonListener>("Play");
        play->Construct(opener, &loaded);
        play->_decorationCompleteSequenceController = sequence;
        ui().Step();
    }
    // Builds the bar with its slider, fill and text, and keeps a pointer to the text for the
    // assertions. With the port at 0 of 3, the text the tests start from is "0/3".
    ombrix::gameplay::integration::DecorationLotusProgressBarUI& ProgressBar() {
        auto& barObject = ui().Rect("ProgressBar", nullptr, {300, 30}, false);
        auto& slider = barObject.addComponent<platform::Slider>();
        slider.fillRect = ui().Rect("Fill", &barObject).getComponent<platform::RectTransform>();
        auto& progress = barObject.addComponent<ombrix::gameplay::integration::DecorationLotusProgressBarUI>();
        progress.progressBarSlider = &slider;
        progress.progressBarText = &ui().Rect("Text", &barObject).addComponent<platform::UIText>();
        // Short enough to finish inside the first test's window: the landing comes about 0.8 s
        // after the click, the fill is done near 1.0 s, and the text is read at 1.1 s.
        progress.progressBarFillDuration = 0.2f;
        progress.Construct(container, progressPort, nullptr, nullptr);
        progress.SetUI();
        progressText = progress.progressBarText.get();
        return progress;
    }
    // The platform button is added before the listener, so the listener finds it on its own
    // object. Tests that need the platform button itself fetch it from the listener's game object
    // afterwards.
    template <class Listener>
    Listener& Button(const std::string& name) {
        auto& object = ui().Rect(name, bar);
        object.addComponent<platform::Button>();
        return object.addComponent<Listener>();
    }
    // Opens item q (1-based) in the open view and cross-fades it to `variation` (0: none).
    void Choose(int q, int variation) {
        // The view and the bar are opened again each time because an earlier choice in the same
        // test may have closed them.
        room->SetOnInspect(true);
        bar->setActive(true);
        items[q - 1]->InspectQuest(0);
        if (variation != 0) items[q - 1]->ChangeEnableVariationWithAnimation(variation);
        // Lets the cross-fade run out, so the click that follows meets an item at rest on the
        // chosen variation.
        ui().Seconds(0.3f);
        // Drops the signals caused by opening, so order holds only what the test does next. The
        // recorded ends are kept; a test that chooses twice has to clear them itself.
        order.clear();
    }
    UiScene& ui() { return stack.ui; }
    double Now() const { return stack.ui.Now(); }

    struct End {
        int quest;
        bool isNew;
        double at;
    };

    // Members are destroyed from the bottom up, so the subscriptions are released before the bus
    // they belong to, and the stack with its scene goes last. The subscribed lambdas hold this, so
    // a bench must stay where it was built and not be copied or moved.
    PopupStack stack;
    platform::SignalBus bus;
    platform::DiContainer container;
    std::vector<platform::SignalSubscription> subscriptions;
    std::vector<End> ends;
    std::vector<std::string> order;
    std::vector<std::string> played;
    // Writes into played, which must stay declared above it: member initializers run in
    // declaration order, and this one uses that vector.
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(played);
    std::shared_ptr<deco::ConceptDataModel> model = std::make_shared<deco::ConceptDataModel>(1);
    std::shared_ptr<ombrix::data::PlayerData> persistent;
    std::shared_ptr<ombrix::data::PlayerData> shown;
    std::shared_ptr<PlacementProgress> progressPort = std::make_shared<PlacementProgress>();
    std::shared_ptr<PlacementOpener> opener = std::make_shared<PlacementOpener>();
    PlacementTarget target;
    // An aliasing shared_ptr with an empty owner: it points at the member target but never deletes
    // it. The bench keeps the ownership, so target has to live as long as anything that uses the
    // provider.
    std::shared_ptr<PlacementTarget> targetProvider{std::shared_ptr<PlacementTarget>(), &target};
    PlacementRoom loaded;
    deco::ConceptController* room = nullptr;
    // Index 0 is quest 1. The scene owns the components; these are plain pointers to them.
    std::vector<QuestVariationsController*> items;
    platform::GameObject* bar = nullptr;
    platform::UIText* progressText = nullptr;
    deco::DecorationCompleteSequenceController* sequence = nullptr;
    deco::ConceptVariationSelectCompleteButtonListener* confirm = nullptr;
    deco::ConceptVariationSelectAbortButtonListener* abort = nullptr;
    deco::DecorationOpenLevelPlayPopupButtonListener* play = nullptr;
};

// The price equals the whole balance, so a correct payment leaves exactly 0. The 2.1 s are the
// trail's flight of about 0.8 s plus the 1.3 s between its landing and the end of the choice.
TEST(ItemPlacement, ANewItemIsPaidOnceItsTrailMovesTheBarAndItsChoiceEndsAbout2Point1SecondsLater) {
    PlacementBench b;
    b.Build({5, 2, 2}, {0, 0, 0}, 5);
    b.Choose(1, 2);
    // Capturing starts after Choose, so only lines caused by the confirm are counted.
    platform::LogCapture log;
    // The line is written before the payment: the inventory's change sees it already.
    bool loggedBeforePayment = false;
    auto watch = b.persistent->consumableData()->OnChanged().connect(
        [&](auto&&...) { loggedBeforePayment = log.countAny("quest place successful") == 1; });
    const double clicked = b.Now();
    b.confirm->OnClickListener();
    // The line lists item 1 as "1-0" although variation 2 is being confirmed, which pins down that
    // the text is composed before the model stores the choice. The model's own list is checked for
    // the 2 further down.
    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "Concept Item1 quest place successful. Completed Quests List: 1-0, 2-0, 3-0, "),
              1u);
    EXPECT_TRUE(loggedBeforePayment);
    EXPECT_EQ(StarsOf(b.persistent), 0);
    EXPECT_EQ(StarsOf(b.shown), 0);
    EXPECT_EQ(b.model->Concepts()[0].List, (std::vector<int>{2, 0, 0}));
    EXPECT_FALSE(b.bar->activeSelf()) << "the bar hides at once";

    // The two waits put the landing between them: at 0.7 s the trail is still flying, at 1.1 s it
    // has landed and the bar has filled.
    b.ui().Seconds(0.7f);
    EXPECT_EQ(b.progressText->text, "0/3") << "the trail has not landed";
    b.ui().Seconds(0.4f);
    EXPECT_EQ(b.progressText->text, "1/3") << "the landing moved the bar one item";
    EXPECT_TRUE(b.ends.empty());
    // Brings the clock to 2.3 s after the click, just past the expected end at 2.1 s.
    b.ui().Seconds(1.2f);
    ASSERT_EQ(b.ends.size(), 1u);
    EXPECT_EQ(b.ends[0].quest, 1);
    EXPECT_TRUE(b.ends[0].isNew);
    EXPECT_NEAR(b.ends[0].at - clicked, 2.1, 0.05);
    EXPECT_EQ(b.order, (std::vector<std::string>{"QuestInspectCompleted", "DecorationInspectStarted"}))
        << "the view stays open";
}

// Runs the confirm on item 1 with different prices, stored variations and balances, and compares
// payment, stored choice, log line, end time and bar. The other two items stay unplaced
// throughout.
TEST(ItemPlacement, ConfirmCases) {
    struct Case {
        const char* name;
        int price, entry, chosen, stars;
        int64_t starsAfter;
        int entryAfter;
        // Null means that no line about placing may be written at all, not just that its text is
        // left unchecked.
        const char* line;
        double endsAfter;  // seconds; < 0: the choice stays open
        bool isNew;
        const char* progressAfter;
    };
    // The free item takes the full 2.1 s like a paid one. The re-chosen item costs nothing, even
    // with 3 stars against a price of 5, and skips the flight, so only the 1.3 s remain. With one
    // star short, the "successful" line is still expected because it is written before the
    // payment, while the 4 stars and the stored 0 stay as they were.
    const Case cases[] = {
        {"free item", 0, 0, 1, 0, 0, 1, "quest place successful", 2.1, true, "1/3"},
        {"placed item re-chosen", 5, 1, 2, 3, 3, 2, nullptr, 1.3, false, "0/3"},
        {"no variation shown", 5, 0, 0, 3, 3, 0, "Concept Item1 quest place unsuccessful. Required star 5, you have 3.",
         0.0, false, "0/3"},
        {"one star short", 5, 0, 1, 4, 4, 0, "quest place successful", -1.0, false, "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case its own scene.
        auto bench = std::make_unique<PlacementBench>();
        PlacementBench& b = *bench;
        b.Build({c.price, 2, 2}, {c.entry, 0, 0}, c.stars);
        b.Choose(1, c.chosen);
        platform::LogCapture log;
        const double clicked = b.Now();
        b.confirm->OnClickListener();
        // The one line of the case, or none for a placed item.
        EXPECT_EQ(log.countAny("quest place "), c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_EQ(log.countAny(c.line), 1u);
        }
        EXPECT_EQ(StarsOf(b.persistent), c.starsAfter);
        EXPECT_EQ(StarsOf(b.shown), c.starsAfter);
        // Checked before the clock moves, so the end must have come inside the click itself. The
        // exact comparison works because 0.0 is a literal from the table, not a computed time.
        if (c.endsAfter == 0.0) {
            ASSERT_EQ(b.ends.size(), 1u) << "ended in the same frame";
            EXPECT_EQ(b.items[0]->CurrentVariationIndex(), 0);
        }
        // Longer than the slowest case of 2.1 s, so a second end or a late change to the entry
        // would also show up in the checks below.
        b.ui().Seconds(3.0f);
        EXPECT_EQ(b.model->Concepts()[0].List[0], c.entryAfter);
        EXPECT_EQ(b.progressText->text, c.progressAfter);
        // Such a case has no end to examine, so it leaves the loop body early. The expected
        // variation 1 is written out and matches the only row with a negative time; another such
        // row would need its own chosen value here.
        if (c.endsAfter < 0) {
            EXPECT_TRUE(b.ends.empty());
            EXPECT_TRUE(b.bar->activeSelf()) << "the bar stays open";
            EXPECT_EQ(b.items[0]->CurrentVariationIndex(), 1) << "the shown variation stays";
            continue;
        }
        ASSERT_EQ(b.ends.size(), 1u);
        EXPECT_EQ(b.ends[0].isNew, c.isNew);
        EXPECT_NEAR(b.ends[0].at - clicked, c.endsAfter, 0.05);
        EXPECT_EQ(b.items[0]->_tailParticle->gameObject().activeSelf(), c.isNew) << "only a new item's trail flies";
    }
}

// With 1 star, neither path may touch the balance. Abort is tried on a placed item to see its
// stored variation return, and play on an unplaced one to see the view close as well.
TEST(ItemPlacement, AbortAndPlayALevelEndTheChoiceInTheSameFrame) {
    PlacementBench b;
    b.Build({5, 2, 2}, {0, 3, 0}, 1);
    // Item 2 has variation 3 stored and is faded to 1, so a return to 3 can be told apart from
    // simply keeping what was shown.
    b.Choose(2, 1);
    b.abort->OnClickListener();
    ASSERT_EQ(b.ends.size(), 1u);
    EXPECT_FALSE(b.ends[0].isNew);
    EXPECT_FALSE(b.bar->activeSelf());
    // Only the fade back needs time; the end and the hidden bar were already checked in the frame
    // of the click.
    b.ui().Seconds(0.3f);
    EXPECT_EQ(b.items[1]->CurrentVariationIndex(), 3) << "back to what it showed";
    EXPECT_EQ(b.opener->opened, 0);

    // Shows the bar again after the abort hid it, so the second half does not start from an
    // already hidden bar.
    b.Choose(1, 2);
    b.ends.clear();
    b.play->OnClickListener();
    ASSERT_EQ(b.ends.size(), 1u);
    EXPECT_FALSE(b.ends[0].isNew);
    EXPECT_FALSE(b.bar->activeSelf());
    EXPECT_FALSE(b.room->OnInspect()) << "the view closes";
    EXPECT_EQ(b.order.back(), "DecorationInspectCompleted");
    EXPECT_EQ(b.opener->opened, 1);
    // Gives a delayed second end the time to appear; the count must still be 1.
    b.ui().Seconds(2.0f);
    EXPECT_EQ(b.ends.size(), 1u);
    EXPECT_EQ(StarsOf(b.persistent), 1);
}

// Covers both branches of the button: its popup on top, where the level waits for the closing, and
// its popup covered by another, where the level opens within the click.
TEST(ItemPlacement, TheNotEnoughStarsContinueWaitsForThePopupsCloseBeforeOpeningTheLevel) {
    PlacementBench b;
    b.Build({5, 2, 2}, {0, 0, 0}, 1);
    b.stack.Add(deco::NotEnoughContinueButtonListener::PopupName);
    b.stack.Add("Popup_Other");
    // The button gets the stack's own runner, so its waiting advances with the same fake clock as
    // the popup's closing.
    auto& runner = *b.stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>();
    auto& continueObject = b.ui().Rect("Continue");
    continueObject.addComponent<platform::Button>();
    auto& button = continueObject.addComponent<deco::NotEnoughContinueButtonListener>();
    button.Construct(b.stack.manager, &runner, b.opener);
    b.stack.manager->OpenPopup(deco::NotEnoughContinueButtonListener::PopupName);
    // Lets the popup finish opening before the click.
    b.ui().Seconds(1.0f);
    button.OnClickListener();
    EXPECT_EQ(b.opener->opened, 0) << "the closing runs first";
    b.ui().Seconds(2.0f);
    EXPECT_FALSE(b.stack.InStack(deco::NotEnoughContinueButtonListener::PopupName));
    EXPECT_EQ(b.opener->opened, 1);

    // Not the top popup: nothing closes, nothing to wait for.
    b.stack.manager->OpenPopup(deco::NotEnoughContinueButtonListener::PopupName);
    b.ui().Seconds(1.0f);
    b.stack.manager->OpenPopup("Popup_Other");
    b.ui().Seconds(1.0f);
    button.OnClickListener();
    // The count runs on from the first half, so 2 means one more opening. No time passes between
    // the click and this check, which proves that nothing was waited for.
    EXPECT_EQ(b.opener->opened, 2);
    EXPECT_TRUE(b.stack.InStack(deco::NotEnoughContinueButtonListener::PopupName));
}

TEST(ItemPlacement, TheBrushTogglesTheViewAndTheTouchButtonFollowsItSilently) {
    PlacementBench b;
    b.Build({5, 2, 2}, {0, 0, 0}, 5);
    auto& brush = b.Button<deco::DecorationBrushButtonListener>("Brush");
    brush.Construct(&b.bus, &b.loaded);
    auto& touch = b.Button<deco::DecorationCallRaycastButtonListener>("Touch");
    touch.Construct(std::make_shared<deco::ConceptPlayerInputListener>(), &b.bus, &b.loaded);
    // The call is qualified because the listener's own Construct hides the base one of the same
    // name. It hands over the recording audio; without it, an empty list of played sounds would
    // prove nothing.
    touch.ombrix::ui::AbstractButtonListener::Construct(b.audio);
    auto& tutorialButton = b.Button<deco::DecorationTutorialStepButtonListener>("TutorialStep");
    tutorialButton.Construct(b.stack.manager);
    tutorialButton.tutorialStepPopup = b.stack.Add("Popup_DecorationTutorial");
    b.ui().Step();
    auto* touchButton = touch.gameObject().getComponent<platform::Button>();

    brush.OnClickListener();
    EXPECT_TRUE(b.room->OnInspect());
    EXPECT_TRUE(touchButton->interactable);
    // A choice ending with the view open disables it, and the view's re-opening enables it again.
    b.Choose(1, 1);
    // Ends the choice on the item directly, bypassing the sequence controller, so the two signals
    // follow at once and the button's state can be read without waiting.
    b.items[0]->CompleteQuestInspect(false);
    EXPECT_EQ(b.order, (std::vector<std::string>{"QuestInspectCompleted", "DecorationInspectStarted"}));
    EXPECT_TRUE(touchButton->interactable);
    brush.OnClickListener();
    EXPECT_FALSE(b.room->OnInspect());
    EXPECT_EQ(b.order.back(), "DecorationInspectCompleted");
    EXPECT_FALSE(touchButton->interactable);
    // The map's buttons freed with the view closed leave it off.
    touch.TryActivateButton();
    EXPECT_FALSE(touchButton->interactable);
    // With the view open, the button is first switched off on purpose, so that finding it enabled
    // can only be the work of the activation after it.
    b.room->SetOnInspect(true);
    touch.TryDeActivateButton();
    touch.TryActivateButton();
    EXPECT_TRUE(touchButton->interactable);
    // Sounds from earlier steps are dropped, and the click goes through the platform button's own
    // event rather than a direct call to the listener, so whatever is attached to that event runs
    // too.
    b.played.clear();
    touchButton->onClick.Invoke();
    EXPECT_TRUE(b.played.empty()) << "the touch button plays no click sound";

    // The preview's touch button is off while one of its items is chosen, silent too.
    auto& previewTouch = b.Button<deco::DecorationPreviewCallRaycastButtonListener>("PreviewTouch");
    previewTouch.Construct(std::make_shared<deco::ConceptPlayerInputListener>(), &b.bus);
    previewTouch.ombrix::ui::AbstractButtonListener::Construct(b.audio);
    b.ui().Step();
    auto* previewButton = previewTouch.gameObject().getComponent<platform::Button>();
    // Uses the preview's own start and end of a choice, the pair that the preview's touch button
    // reacts to.
    b.items[1]->PreviewInspectQuest();
    EXPECT_FALSE(previewButton->interactable);
    b.items[1]->CompletePreviewQuestVariationSelect();
    EXPECT_TRUE(previewButton->interactable);
    previewButton->onClick.Invoke();
    EXPECT_TRUE(b.played.empty()) << "the preview's touch button plays no click sound";

    b.stack.manager->OpenPopup(tutorialButton.tutorialStepPopup);
    b.ui().Seconds(1.0f);
    tutorialButton.OnClickListener();
    b.ui().Seconds(1.0f);
    EXPECT_FALSE(b.stack.InStack("Popup_DecorationTutorial"));
}

// The three items cover the cases at once with 4 stars: item 1 is unplaced and costs 5, item 2 is
// placed, item 3 is unplaced and costs 2.
TEST(ItemPlacement, ThePinReturnsAfterADialogueOnlyInTheViewOnAnItemWithoutAVariation) {
    PlacementBench b;
    b.Build({5, 2, 2}, {0, 1, 0}, 4);
    PlacementTutorials tutorials;
    // Points at the local tutorials without owning it. The controllers see it as const, while the
    // test can still flip shown on the object itself and have them read the new value.
    const std::shared_ptr<const PlacementTutorials> shownTutorials(std::shared_ptr<void>(), &tutorials);
    struct Pin {
        platform::GameObject* pin;
        platform::GameObject* circle;
    };
    std::vector<Pin> pins;
    for (auto* item : b.items) {
        auto& pin = b.ui().scene.createGameObject("Pin", &item->gameObject());
        auto& circle = b.ui().scene.createGameObject("GreenCircle", &pin);
        auto& dialogPin = item->gameObject().addComponent<deco::PinObjectDialogUIController>();
        dialogPin._pinObject = &pin;
        dialogPin._greenCircle = &circle;
        dialogPin._questVariationsController = item;
        dialogPin.Construct(shownTutorials, &b.loaded, b.persistent);
        // The pins start hidden, so a visible one must have been shown by the end of a dialogue.
        pin.setActive(false);
        pins.push_back({&pin, &circle});
    }
    b.ui().Step();
    using Dialogue = ombrix::map::dialogue::DialogueController;
    // Outside the view the end of a dialogue shows nothing.
    Dialogue::OnDialogueEnded().raise();
    for (const auto& pin : pins) EXPECT_FALSE(pin.pin->activeSelf());

    b.room->SetOnInspect(true);
    // Starting a dialogue comes first, as in play; the end then decides each pin anew from the
    // view, the stored variation and the tutorial.
    Dialogue::OnDialogueStarted().raise();
    Dialogue::OnDialogueEnded().raise();
    EXPECT_TRUE(pins[0].pin->activeSelf());
    EXPECT_FALSE(pins[0].circle->activeSelf()) << "4 stars do not cover 5";
    EXPECT_FALSE(pins[1].pin->activeSelf()) << "the placed item keeps its pin hidden";
    EXPECT_TRUE(pins[2].pin->activeSelf());
    EXPECT_TRUE(pins[2].circle->activeSelf()) << "4 stars cover 2";

    Dialogue::OnDialogueStarted().raise();
    // activeSelf is an object's own flag and ignores its parent. The circle is a child of the pin,
    // so checking it separately shows that it was switched off itself and not just hidden with the
    // pin.
    for (const auto& pin : pins) EXPECT_FALSE(pin.pin->activeSelf() || pin.circle->activeSelf());
    // The view is still open and the items are unchanged, so the tutorial is the only reason left
    // for the pins to stay hidden.
    tutorials.shown = false;
    Dialogue::OnDialogueEnded().raise();
    for (const auto& pin : pins) EXPECT_FALSE(pin.pin->activeSelf()) << "before the decoration tutorial";
}

// The balance is 0 and item 2 costs 2, so a charge could not go through; the choice must still be
// stored.
TEST(ItemPlacement, ThePreviewMovesItsHighlightWithoutShowingItAndStoresTheChoiceASecondLaterUnpaid) {
    PlacementBench b;
    b.Build({5, 2, 2}, {1, 1, 1}, 0);
    // A second wrapper around the same controller, so the preview's classes work on the items and
    // the model of the bench.
    PlacementRoom preview;
    preview.room = b.room;
    std::vector<int> previewEnds;
    b.subscriptions.push_back(b.bus.Subscribe<events::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted>(
        [&](const events::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted& s) {
            previewEnds.push_back(s.QuestIndex);
        }));
    auto& share = b.ui().Rect("Share");
    auto& close = b.ui().Rect("Close");
    auto& sequence = b.ui().scene.createGameObject("PreviewSequence");
    auto& ender = sequence.addComponent<deco::DecorationPreviewCompleteSequenceController>();
    ender.Construct(&preview);
    ender.selectionBar = b.bar;
    ender._shareButton = &share;
    ender._closeButton = &close;
    auto& highlight = b.ui().Rect("Highlight", nullptr, {10, 10}, false);
    // Starts hidden and away from the button, so the checks can tell moving from showing: its x
    // must become 3, the button's x, while it stays inactive.
    highlight.setActive(false);
    auto& variation = b.Button<deco::ConceptPreviewVariationSelectButtonListener>("Variation2");
    variation.Construct(&preview);
    variation.index = 2;
    variation.selectBackgroundObject = &highlight;
    variation.transform().setPosition({3, 1, 0});
    auto& confirm = b.Button<deco::ConceptPreviewVariationSelectCompleteButtonListener>("PreviewConfirm");
    confirm.decorationPreviewCompleteSequenceController = &ender;
    b.ui().Step();

    b.items[1]->PreviewInspectQuest();
    // Hidden by hand, so finding both active after the confirm shows that the sequence controller
    // brought them back.
    share.setActive(false);
    close.setActive(false);
    variation.OnClickListener();
    b.ui().Seconds(0.3f);
    EXPECT_EQ(b.items[1]->CurrentVariationIndex(), 2);
    EXPECT_FALSE(highlight.activeSelf()) << "moved, not shown";
    EXPECT_EQ(highlight.transform().position().x, 3.0f);

    confirm.OnClickListener();
    EXPECT_FALSE(b.bar->activeSelf());
    EXPECT_TRUE(share.activeSelf() && close.activeSelf()) << "share and close return at once";
    // Together with the next wait this encloses the one-second delay: nothing at 0.9 s, the end by
    // 1.1 s.
    b.ui().Seconds(0.9f);
    EXPECT_TRUE(previewEnds.empty());
    b.ui().Seconds(0.2f);
    // This 2 is the quest number of items[1], counted from 1. The 2 checked next in the model is
    // the chosen variation; the two only happen to be equal.
    EXPECT_EQ(previewEnds, std::vector<int>{2});
    EXPECT_EQ(b.model->Concepts()[0].List[1], 2) << "stored for the previewed room";
    EXPECT_EQ(StarsOf(b.persistent), 0);
}

}  // namespace
}  // namespace velmora_test
