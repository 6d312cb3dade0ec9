// Around the room object: the room preview with its progress fill, a tap picking the frontmost
// item under the finger, the pins with their green circle, and the map UI that steps aside
// (preview reactions, the button lock, the slides).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/loader/MetaInstaller.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/ConceptObjectFactory.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/preview/PinObjectUIController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "map/sequence/MapButtonSteps.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/FrameTasks.h"
#include "tests/decoration/RoomTestSupport.h"
#include "tests/support/ContentServerFixture.h"
#include "tests/support/Inventory.h"
#include "tests/support/ScriptedSliderMenu.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using ombrix::decoration::ConceptController;
using ombrix::decoration::ConceptObjectFactory;
using ombrix::decoration::ConceptPlayerInputListener;
using ombrix::decoration::QuestVariationsController;
namespace events = ombrix::signals;

// A room of items at the given places, sizes 2 x 2, drawn in the given orders, with the given
// star prices.
std::shared_ptr<const ombrix::decoration::Concept> PreviewTestRoom(const std::vector<platform::Vector2>& places,
                                                                   const std::vector<int>& orders,
                                                                   const std::vector<int>& prices) {
    // Quest numbers count from 1 while the vectors count from 0. The loop runs over places and
    // indexes orders and prices unchecked, so the three must have the same length. Places {0,0}
    // and {1,0} with orders 5 and 7 give quest 1 at x 0 drawn in order 5 and quest 2 at x 1 drawn
    // in order 7.
    std::string items, quests;
    for (size_t i = 0; i < places.size(); ++i) {
        const std::string q = std::to_string(i + 1);
        items += (i ? "," : "") + std::string(R"({"QuestIndex":)") + q + R"(,"Position":{"x":)" +
                 std::to_string(places[i].x) + R"(,"y":)" + std::to_string(places[i].y) +
                 R"(},"Size":{"x":2,"y":2},"Collider":{"x":2,"y":2},"SortingOrder":)" + std::to_string(orders[i]) + "}";
        quests += (i ? "," : "") + std::string(R"({"QuestIndex":)") + q + R"(,"RequiredStar":)" +
                  std::to_string(prices[i]) + R"(,"VariationsTexture":["a","b"]})";
    }
    std::string error;
    auto room = ombrix::decoration::Concept::FromJson(
        platform::Json::parse(R"({"ConceptController":{"Items":[)" + items + R"(]},"Quests":[)" + quests + "]}"),
        &error);
    // This check reports the parser's own error text but does not stop the test, so after a bad
    // room the caller still receives the null pointer.
    EXPECT_NE(room, nullptr) << error;
    return room;
}

// Body of a room file with items 1 to `items`, placed at x equal to their number. Each quest has
// three variations, so a recorded choice of 3 is still in range. PreviewRoomBody(2) gives items at
// x 1 and x 2.
std::string PreviewRoomBody(int items) {
    std::string quests, places;
    for (int q = 1; q <= items; ++q) {
        const std::string comma = q > 1 ? "," : "";
        quests +=
            comma + R"({"QuestIndex":)" + std::to_string(q) + R"(,"RequiredStar":2,"VariationsTexture":["a","b","c"]})";
        places += comma + R"({"QuestIndex":)" + std::to_string(q) + R"(,"Position":{"x":)" + std::to_string(q) +
                  R"(,"y":0}})";
    }
    return R"({"ConceptController":{"Items":[)" + places + R"(]},"Quests":[)" + quests + "]}";
}

// Rooms here are built straight from JSON by the object factory, with no loader behind them. Taps
// go through a real camera and the physics world, and their effect is read from the two counters
// and from the room's inspected item.
class RoomTapAndPinTest : public ::testing::Test {
protected:
    RoomTapAndPinTest() {
        DeclareRoomTestSignals(bus);
        auto& cameraObject = ui.scene.createGameObject("MainCamera");
        // Ten units in front of the plane z = 0 where the items lie, so that world points on that
        // plane can be turned into screen points for the taps.
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.addComponent<platform::Camera>();
        // The map's inspection and the preview's are counted apart, so a test can tell which of
        // the two a tap has started.
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::QuestInspectStarted>([this] { ++inspections; }));
        subscriptions.push_back(bus.Subscribe<events::IConceptPreviewEvent::ConceptPreviewQuestInspectStarted>(
            [this] { ++previewInspections; }));
    }
    // Gives the current room's record one entry of 0, meaning not placed, for each place and then
    // creates the room object. The stars become the player's MetaCurrency, which the pins compare
    // with the item prices.
    ConceptController& Room(const std::vector<platform::Vector2>& places, const std::vector<int>& orders,
                            const std::vector<int>& prices, int stars = 0) {
        model->FillQuestList(static_cast<int>(places.size()), 0);
        return ConceptObjectFactory::Create(
            ui.scene, nullptr, PreviewTestRoom(places, orders, prices), 1,
            {model, &bus, nullptr, nullptr, nullptr, PlayerWithItems({{"MetaCurrency", stars}}), nullptr, nullptr});
    }
    // Lets the tests name their taps in world units: the listener takes screen points, so the
    // camera that will cast the ray also does the conversion.
    platform::Vector3 ScreenOf(platform::Vector3 world) const { return camera->WorldToScreenPoint(world); }
    // Reaches into the item's pin component without a null check, so it must be given an item that
    // the factory has equipped with one.
    static platform::GameObject& PinOf(QuestVariationsController& item) {
        return *item.gameObject().getComponent<ombrix::decoration::PinObjectUIController>()->_pinObject;
    }
    static platform::GameObject& CircleOf(QuestVariationsController& item) {
        return *item.gameObject().getComponent<ombrix::decoration::PinObjectUIController>()->_greenCircle;
    }

    UiScene ui;
    platform::SignalBus bus;
    std::shared_ptr<ombrix::decoration::ConceptDataModel> model =
        std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    platform::Camera* camera = nullptr;
    std::vector<platform::SignalSubscription> subscriptions;
    int inspections = 0;
    int previewInspections = 0;
};

TEST_F(RoomTapAndPinTest, ATapOpensTheFrontmostItemAndOfEqualOrdersTheFirstHit) {
    struct Case {
        int first, second;
        int expected;  // the item number opened
    };
    // The items are 2 wide and centred at x 0 and x 1, so they cover -1 to 1 and 0 to 2. The tap
    // at 0.5 lies on both, and the drawing order alone decides: 5 against 7 opens item 2, 7
    // against 5 opens item 1, and 4 against 4 falls to item 1.
    for (const Case c : {Case{5, 7, 2}, Case{7, 5, 1}, Case{4, 4, 1}, Case{0, 0, 1}, Case{0, 3, 2}}) {
        auto& room = Room({{0, 0}, {1, 0}}, {c.first, c.second}, {1, 1});
        ConceptPlayerInputListener listener(camera);
        auto* opened = listener.DecorationRaycastAt(ScreenOf({0.5f, 0.5f, 0}), false);
        ASSERT_NE(opened, nullptr) << c.first << "/" << c.second;
        EXPECT_EQ(opened->GetQuest().QuestIndex, c.expected) << c.first << "/" << c.second;
        EXPECT_EQ(room.OnInspectQuestVariationsController(), opened);
        // Destroyed at once, not at a later frame: colliders left from this round would lie under
        // the next round's tap at the same point.
        ui.scene.destroyImmediate(room.gameObject());
    }
    // One inspection for each of the five cases, so no tap has opened both overlapping items.
    EXPECT_EQ(inspections, 5);
    EXPECT_EQ(platform::Physics2D::ColliderCount(), 0u) << "destroyed items leave the world";
}

TEST_F(RoomTapAndPinTest, ATapOnNothingOrOnNoItemDoesNothingAndThePreviewOpensItsOwnInspection) {
    auto& room = Room({{0, 0}}, {2}, {1});
    auto& plain = ui.scene.createGameObject("Decor");
    plain.transform().setPosition({4, 0, 0});
    // A collider with no item behind it. The tap at x 4 does hit something, which shows that a hit
    // without an item counts as none. The tap at (-4, 3) is off both objects.
    plain.addComponent<platform::BoxCollider2D>();
    ConceptPlayerInputListener listener(camera);
    EXPECT_EQ(listener.DecorationRaycastAt(ScreenOf({-4, 3, 0}), false), nullptr);
    EXPECT_EQ(listener.DecorationRaycastAt(ScreenOf({4, 0, 0}), false), nullptr);
    EXPECT_EQ(inspections, 0);

    // The second argument marks a tap in the preview. It changes which signal goes out, while the
    // room still notes the opened item in the same way.
    auto* opened = listener.DecorationRaycastAt(ScreenOf({0, 0, 0}), true);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(previewInspections, 1);
    EXPECT_EQ(inspections, 0);
    EXPECT_EQ(room.OnInspectQuestVariationsController(), opened);
    // A hidden item takes no taps.
    room.gameObject().setActive(false);
    EXPECT_EQ(listener.DecorationRaycastAt(ScreenOf({0, 0, 0}), false), nullptr);
}

TEST_F(RoomTapAndPinTest, PinsMarkUnplacedItemsAndWhetherTheStarsCoverThem) {
    // Four stars: the item of 5 shows its pin without the circle, the item of 4 with it; the
    // placed item's pin stays hidden.
    auto& room = Room({{-3, 0}, {0, 0}, {3, 0}}, {1, 1, 1}, {5, 4, 1}, 4);
    // Item 3 is recorded with variation 2 before the room reads its progress in the next line, so
    // the room meets it as placed.
    model->CompleteQuest(3, 2);
    room.EnableQuestProgress();
    auto& dear = *room.QuestObjects()[0].second;
    auto& cheap = *room.QuestObjects()[1].second;
    auto& placed = *room.QuestObjects()[2].second;
    EXPECT_FALSE(PinOf(dear).activeSelf()) << "hidden until the view opens";

    // Opening the view shows the pins. With four stars, the price of 5 is not covered and the
    // price of 4 is: having exactly the price is enough for the circle.
    room.SetOnInspect(true);
    EXPECT_TRUE(PinOf(dear).activeSelf());
    EXPECT_FALSE(CircleOf(dear).activeSelf());
    EXPECT_TRUE(PinOf(cheap).activeSelf());
    EXPECT_TRUE(CircleOf(cheap).activeSelf());
    EXPECT_FALSE(PinOf(placed).activeSelf());

    bus.Fire(events::IConceptEvents::QuestInspectStarted{});
    EXPECT_FALSE(PinOf(dear).activeSelf()) << "hidden while an item is inspected";
    // activeSelf reads the circle's own switch, so the circle has been turned off itself and is
    // not merely out of sight along with its pin.
    EXPECT_FALSE(CircleOf(cheap).activeSelf());
    // The pins went away on the map's start signal and come back on the preview's completion
    // signal: both families of signals drive the same pins.
    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted{1});
    EXPECT_TRUE(PinOf(dear).activeSelf());
    room.SetOnInspect(false);
    EXPECT_FALSE(PinOf(dear).activeSelf()) << "hidden when the view closes";
    EXPECT_FALSE(PinOf(cheap).activeSelf());

    // Five stars now cover the dear item.
    (*room.QuestObjects()[0].second->gameObject().getComponent<ombrix::decoration::PinObjectUIController>())
        .Construct(&bus, PlayerWithItems({{"MetaCurrency", 5}}));
    // The circle is read after the view opens again, now with the wallet of five handed over by
    // the second Construct.
    room.SetOnInspect(true);
    EXPECT_TRUE(CircleOf(dear).activeSelf());
}

// Rooms here come through the asset loader from files in the shipped folder, unlike the fixture
// above. The model and the catalogue are separate: the catalogue lists three rooms, while the
// model knows just those the player has reached.
class RoomPreviewTest : public ::testing::Test, public ContentServerFixture {
protected:
    RoomPreviewTest() : ContentServerFixture(0) {
        // The item counts differ on purpose of the fill: room 2 has four items, one more than the
        // three entries the test records for it.
        std::ofstream(shippedFolder() / "Room_1.json") << PreviewRoomBody(2);
        std::ofstream(shippedFolder() / "Room_2.json") << PreviewRoomBody(4);
        std::ofstream(shippedFolder() / "Room_3.json") << PreviewRoomBody(1);
        makeSystem();
        DeclareRoomTestSignals(bus);
        rooms = TestRoomCatalogue(3, 0);
        assets = std::make_shared<ombrix::decoration::ConceptAssetLoader>(model, rooms, *system, shipped, tasks);
        subscriptions.push_back(
            bus.Subscribe<events::IConceptPreviewEvent::ConceptPreviewStarted>([this] { ++previews; }));
        // Counts each change the model raises, those of a test's own preparation included, so a
        // test sets the counter back to 0 before the step it measures.
        changes = model->OnChanged().connect([this](auto&&...) { ++changed; });
    }
    // Creates a new preview object for the room. The room number travels in the carrier and not as
    // an argument, so it is set before the preview is constructed. Nothing is shown until
    // PreviewConceptAsync runs.
    ombrix::decoration::ConceptPreviewController& Preview(int room) {
        carrier->SetData(room);
        auto& object = scene.createGameObject("ConceptPreview");
        auto& preview = object.addComponent<ombrix::decoration::ConceptPreviewController>();
        preview.Construct(carrier, {}, &bus, assets, model, rooms);
        return preview;
    }

    std::shared_ptr<ombrix::decoration::ConceptDataModel> model =
        std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    std::shared_ptr<ombrix::decoration::ConceptReferenceHolder> rooms;
    // Built over the loop of ContentServerFixture, which as a base class is constructed before
    // this member.
    platform::FrameTasks tasks{loop};
    std::shared_ptr<ombrix::decoration::ConceptAssetLoader> assets;
    std::shared_ptr<ombrix::decoration::ConceptPreviewController::IndexCarrier> carrier =
        std::make_shared<ombrix::decoration::ConceptPreviewController::IndexCarrier>();
    platform::SignalBus bus;
    std::vector<platform::SignalSubscription> subscriptions;
    platform::Connection changes;
    int previews = 0;
    int changed = 0;
    platform::Scene scene{"Preview"};
};

TEST_F(RoomPreviewTest, APreviewedRoomShowsEveryItemAndRecordsThemPlaced) {
    // Room 1 is recorded as done. Room 2 gets three entries and two choices, so its record reads
    // 3, 0, 1: item 2 is unplaced and the fourth item of the room file has no entry. The model
    // then moves on to room 3.
    model->FillQuestList(2, 1);
    model->SetCurrentConcept(2);
    model->FillQuestList(3, 0);
    model->CompleteQuest(1, 3);
    model->CompleteQuest(3, 1);
    model->SetCurrentConcept(3);
    changed = 0;
    auto& preview = Preview(2);
    preview.PreviewConceptAsync();
    // Index 1 is room 2. The player's own choices 3 and 1 are kept, the 0 of item 2 becomes 1, and
    // the missing fourth entry is added as 1.
    EXPECT_EQ(model->Concepts()[1].List, (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(changed, 1) << "the fill raises the change, the entry set in place does not";
    ASSERT_NE(preview.GetConceptController(), nullptr);
    // The objects must show the same variations as the record, so the fill has reached the items
    // and not just the saved data.
    std::vector<int> shown;
    for (const auto& [index, item] : preview.GetConceptController()->QuestObjects())
        shown.push_back(item->CurrentVariationIndex());
    EXPECT_EQ(shown, (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(preview.GetCurrentConceptIndex(), 2);
    // The carrier is emptied once its number has been taken, so the 2 does not linger for a later
    // preview.
    EXPECT_EQ(carrier->Data, 0);
    EXPECT_EQ(previews, 1);

    // The preview's container answers with its controller and an input listener of its own.
    platform::DiContainer map;
    // The outer container already has an input listener. The preview binds its own in the inner
    // one, and the two resolved pointers must differ, or taps in the preview would go to the map's
    // listener.
    map.bindInstance(std::make_shared<ConceptPlayerInputListener>());
    platform::DiContainer own(&map);
    ombrix::decoration::ConceptPreviewInstaller(preview, nullptr).InstallBindings(own);
    // Compares addresses: the container must hand out the very component in the scene, not another
    // instance.
    EXPECT_EQ(own.resolve<ombrix::decoration::ConceptPreviewController>().get(), &preview);
    EXPECT_NE(own.resolve<ConceptPlayerInputListener>(), map.resolve<ConceptPlayerInputListener>());
}

TEST_F(RoomPreviewTest, ARoomNeverReachedOrOutsideTheCatalogueShowsNothing) {
    // Room 3 is in the catalogue and has its file, but the model is still in room 1. Room 7 is not
    // in the catalogue of three. Both must end in the same exception.
    for (int room : {3, 7}) {
        auto& preview = Preview(room);
        try {
            preview.PreviewConceptAsync();
            ADD_FAILURE() << "room " << room << " was shown";
        } catch (const std::runtime_error& e) {
            // rfind with position 0 can match at the start alone, so this checks a prefix. The
            // reason that follows it may differ between the two rooms.
            EXPECT_EQ(std::string(e.what()).rfind(
                          "Concept with index (" + std::to_string(room) + ") not found! Error Message: ", 0),
                      0u)
                << e.what();
        }
        EXPECT_EQ(preview.GetConceptController(), nullptr);
        EXPECT_EQ(preview.gameObject().childCount(), 0u);
    }
    EXPECT_EQ(previews, 0);
    // A refused preview must leave no trace in the progress: the model still holds the one room it
    // began with.
    EXPECT_EQ(model->Concepts().size(), 1u);
}

// A slide element that hears no signals of its own.
class SlideTestChanger final
    : public platform::Cloneable<SlideTestChanger,
                                 ombrix::utilities::common::ui::statemodifiers::ChangeLocalPositionBase> {
protected:
    // With no signals heard, these changers move just when the slide object under test tells them
    // to.
    void SubscribeToEvents() override {}
    void UnsubscribeFromEvents() override {}
};

TEST(MetaUiStepsAside, SlidesStartTogetherAndWithoutARoomThePlainListMoves) {
    UiScene ui;
    ombrix::decoration::ConceptSlideListedItems slide;
    std::vector<SlideTestChanger*> changers;
    // The first two elements go into the plain list and the third into the dialogue list, so the
    // heights show which list a slide has moved.
    for (const char* name : {"PlayButton", "Bar", "DialogBar"}) {
        auto& element = ui.Rect(name, nullptr, {100, 100}, false);
        auto& changer = element.addComponent<SlideTestChanger>();
        changer.offset = {0, -300, 0};
        changers.push_back(&changer);
    }
    ui.Step();
    slide._changePositionsList = {changers[0], changers[1]};
    slide._dialogChangePositionsList = {changers[2]};
    auto y = [&](int i) { return changers[static_cast<size_t>(i)]->transform().localPosition().y; };

    // No room is loaded: a slide for a dialogue moves the plain list.
    slide.ToNewPosition(true);
    ui.Step();
    // After a single frame the move is under way but not finished. Equal heights at this point
    // mean that the second move did not wait for the first to end.
    EXPECT_LT(y(0), 0.0f);
    EXPECT_EQ(y(0), y(1)) << "both moves started in the same frame";
    EXPECT_EQ(y(2), 0.0f);
    ui.Seconds(0.3f);
    EXPECT_EQ(y(1), -300.0f);
    // The way out was asked for a dialogue and the way back is not. Without a room both act on the
    // plain list, so the two elements return to 0.
    slide.ToDefaultPosition(false);
    ui.Seconds(0.3f);
    EXPECT_EQ(y(0), 0.0f);
    EXPECT_EQ(y(1), 0.0f);
}

TEST(MetaUiStepsAside, PreviewReactionsAndTheButtonLockFollowTheirSignals) {
    UiScene ui;
    platform::SignalBus bus;
    DeclareRoomTestSignals(bus);
    auto& hidden = ui.scene.createGameObject("HiddenDuringPreview");
    // Left at its default, the component turns its object off when the preview starts and on when
    // it closes. With _setActiveOnStart set, as on the next object, the two reactions are swapped.
    hidden.addComponent<ombrix::decoration::OnConceptPreviewActionsSetActive>().Construct(&bus);
    auto& shown = ui.scene.createGameObject("ShownDuringPreview");
    auto& showing = shown.addComponent<ombrix::decoration::OnConceptPreviewActionsSetActive>();
    showing._setActiveOnStart = true;
    showing.Construct(&bus);
    // Switched off after Construct. The object must still hear the start signal while inactive, as
    // nothing else would turn it on again.
    shown.setActive(false);
    auto& canvases = ui.scene.createGameObject("MapCanvases");
    auto& first = canvases.addComponent<platform::BoxCollider2D>();
    auto& second = canvases.addComponent<platform::Camera>();
    second.setEnabled(false);  // off for another reason before the preview
    auto& receivers = canvases.addComponent<ombrix::decoration::OnConceptPreviewActionsCanvasRaycast>();
    // The list mixes component types, a collider and a camera, since the enabled flag they share
    // is what gets switched.
    receivers._mapCanvasGraphicRaycaster = {&first, &second};
    receivers.Construct(&bus);

    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewStarted{});
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(first.enabled());
    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed{2});
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(first.enabled());
    EXPECT_TRUE(second.enabled()) << "the close enables every listed receiver";

    // The lock goes through the map's own switches, which hold the page slider.
    const auto slider = std::make_shared<ombrix::economy::store::ScriptedSliderMenu>();
    // Both switches hold the same slider and the blocker holds both switches, so the slider's
    // canSlide flag shows whether a signal has passed through the whole chain.
    auto& switches = ui.scene.createGameObject("MapButtonSwitches");
    auto& deactivator = switches.addComponent<ombrix::map::sequence::MapButtonDeactivator>();
    deactivator.Construct(slider);
    auto& activator = switches.addComponent<ombrix::map::sequence::MapButtonsActivator>();
    activator.Construct(slider, nullptr);
    auto& blocker = ui.scene.createGameObject("Blocker").addComponent<ombrix::decoration::ConceptInteractionBlocker>();
    blocker.Construct(&activator, &deactivator, &bus);
    bus.Fire(events::IConceptEvents::QuestInspectStarted{});
    EXPECT_FALSE(slider->canSlide);
    bus.Fire(events::IConceptEvents::QuestInspectCompleted{1, true});
    EXPECT_TRUE(slider->canSlide);
    // The blocker was given plain pointers to the switches and the bus outlives it. A subscription
    // left behind would make the next signal run on a destroyed object.
    ui.scene.destroyImmediate(blocker.gameObject());
    bus.Fire(events::IConceptEvents::QuestInspectStarted{});
    EXPECT_TRUE(slider->canSlide) << "a destroyed blocker hears nothing";
}

}  // namespace
}  // namespace velmora_test
