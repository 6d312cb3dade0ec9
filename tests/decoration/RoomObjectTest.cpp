// A room object on the fake clock: the room controller showing, resetting, fading in and directly
// placing its items, and one item's variations at once, faded and cross-faded, its inspection
// opened, aborted and confirmed, and its completion effect with the tail particle's jump and the
// target's pulse; the atlas block of an item renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decoration/object/ConceptController.h"
#include "decoration/object/ConceptObjectFactory.h"
#include "decoration/object/QuestInspectHaptics.h"
#include "decoration/object/QuestMaterialPropertyBlocker.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "economy/flights/InOutHaptics.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/services/Haptics.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using ombrix::decoration::ConceptController;
using ombrix::decoration::QuestVariationsController;
namespace events = ombrix::signals;

// The ranges declared in Build and the material of each item both use this name. With two
// different names the declared properties would not belong to the materials the tests read.
constexpr const char* kVariationShader = "Decoration/Variations";

// Hands out whatever the pointer holds at the moment of the call, so the provider can exist before
// Build has created the star object. The object itself belongs to the scene.
struct RoomTarget final : ombrix::decoration::ITargetProvider {
    platform::Transform* target = nullptr;
    platform::Transform* Target() const override { return target; }
};

// A room of `items` items with three variations each, its progress list filled with `entries`.
class RoomObjectTest : public ::testing::Test {
protected:
    // The two sizes are independent: `items` decides how many objects exist and `entries` how long
    // the progress list is, so a test can list a place that has no item. A test that calls this
    // twice has to replace `model` and clear `quests` first, because both carry over from the
    // first call.
    void Build(int items, std::vector<int> entries, bool withTarget = true) {
        // Declared before a material is created. These are the four properties the tests expect to
        // find back at 0 after a reset: the overall alpha and one blend for each of the three
        // variations.
        platform::Material::DeclareShaderRanges(
            kVariationShader, {QuestVariationsController::SubTexAlpha, "_Blend1", "_Blend2", "_Blend3"});
        for (auto* signal : {&started, &completed, &questStarted}) *signal = 0;
        bus.DeclareSignal<events::IConceptEvents::DecorationInspectStarted>();
        bus.DeclareSignal<events::IConceptEvents::DecorationInspectCompleted>();
        bus.DeclareSignal<events::IConceptEvents::QuestInspectStarted>();
        bus.DeclareSignal<events::IConceptEvents::QuestInspectCompleted>();
        bus.DeclareSignal<events::IConceptPreviewEvent::ConceptPreviewQuestInspectStarted>();
        bus.DeclareSignal<events::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted>();
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::DecorationInspectStarted>([this] { ++started; }));
        subscriptions.push_back(
            bus.Subscribe<events::IConceptEvents::DecorationInspectCompleted>([this] { ++completed; }));
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::QuestInspectStarted>([this] { ++questStarted; }));
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::QuestInspectCompleted>(
            [this](const events::IConceptEvents::QuestInspectCompleted& s) { inspectsCompleted.push_back(s); }));

        // The list starts with zeros, meaning unplaced, and CompleteQuest takes item numbers from
        // 1. With {2, 0, 1}, item 1 holds variation 2, item 2 stays empty and item 3 holds
        // variation 1.
        model->FillQuestList(static_cast<int>(entries.size()), 0);
        for (size_t i = 0; i < entries.size(); ++i) model->CompleteQuest(static_cast<int>(i) + 1, entries[i]);

        auto roomAsset = std::make_shared<ombrix::decoration::Concept>();
        auto& root = ui.scene.createGameObject("Room_1");
        room = &root.addComponent<ConceptController>();
        room->Construct(model, &bus, 1);
        if (withTarget) target.target = &ui.scene.createGameObject("StarTarget").transform();
        // The position is set only when a target exists. The completion effect test later expects
        // the tail particle to end at exactly this point.
        target.target ? target.target->setPosition({5, 7, 0}) : void();
        // Item numbers run from 1, while `quests` is filled from 0, so quests[0] is item 1 and
        // quests[1] is item 2. The tests mix both countings.
        for (int q = 1; q <= items; ++q) {
            roomAsset->Quests.push_back({q, q, "Item" + std::to_string(q), {"a", "b", "c"}});
            auto& object = ui.scene.createGameObject("Quest_" + std::to_string(q), &root);
            auto& renderer = object.addComponent<platform::SpriteRenderer>();
            // Each item gets a material of its own. With one shared between them, a blend written
            // for one item would show up in the values read for the others.
            renderer.sharedMaterial = std::make_shared<platform::Material>(kVariationShader);
            auto& item = object.addComponent<QuestVariationsController>();
            item._conceptController = room;
            item._spriteRenderer = &renderer;
            auto& particleObject = ui.scene.createGameObject("Particle", &object);
            item._particle = &particleObject.addComponent<platform::ParticleSystem>();
            auto& tailObject = ui.scene.createGameObject("Tail", &object);
            // The tail starts switched off, so finding it active later proves that the effect
            // switched it on.
            tailObject.setActive(false);
            item._tailParticle = &tailObject.addComponent<platform::ParticleSystem>();
            item.SetQuest(roomAsset->Quests.back());
            // Without a target the item receives a null provider, not a provider that returns
            // null.
            item.Construct(audio, withTarget ? targetProvider : nullptr, &bus, model, nullptr);
            room->QuestObjects().push_back({q, &item});
            quests.push_back(&item);
        }
        // The asset is handed over last, when both its quest list and the controller's list of
        // objects are complete.
        room->SetConcept(roomAsset);
    }
    // Reads through material(), not through the sharedMaterial that Build assigned, so the value
    // is the one the item's renderer is using now.
    static float Float(QuestVariationsController* item, const std::string& property) {
        return item->_spriteRenderer->material()->GetFloat(property);
    }
    // Returns a copy of the first concept's list, so an expectation compares a snapshot that later
    // writes to the model do not touch.
    std::vector<int> Entries() const { return model->Concepts()[0].List; }

    UiScene ui;
    platform::SignalBus bus;
    // Declared after the bus, so the subscriptions are destroyed before it.
    std::vector<platform::SignalSubscription> subscriptions;
    int started = 0, completed = 0, questStarted = 0;
    std::vector<events::IConceptEvents::QuestInspectCompleted> inspectsCompleted;
    std::vector<std::string> played;
    // `played` has to be declared above this member, because this initialiser passes it on and
    // members are initialised in order of declaration.
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(played);
    std::shared_ptr<ombrix::decoration::ConceptDataModel> model =
        std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    RoomTarget target;
    // The aliasing constructor with an empty owner gives a shared pointer that points at `target`
    // but never deletes it. The fixture member stays the owner, so `target` has to outlive the use
    // of this pointer.
    std::shared_ptr<RoomTarget> targetProvider{std::shared_ptr<RoomTarget>(), &target};
    ConceptController* room = nullptr;
    std::vector<QuestVariationsController*> quests;
};

TEST_F(RoomObjectTest, DirectPlacementTakesTheFirstEmptyItemAndAFullRoomOnlyLogs) {
    // The first zero of {2, 0, 1, 0, 0} is at index 1, so item 2 is the one placed, and it gets
    // variation 1. The later zeros stay.
    Build(5, {2, 0, 1, 0, 0});
    room->EnableQuestDirectly();
    EXPECT_EQ(Entries(), (std::vector<int>{2, 1, 1, 0, 0}));
    // The blend of the new variation is full straight away and only the overall alpha is animated,
    // so right after the call the item is still invisible.
    EXPECT_EQ(Float(quests[1], "_Blend1"), 1.0f);
    EXPECT_EQ(Float(quests[1], QuestVariationsController::SubTexAlpha), 0.0f) << "fading in from 0";
    ui.Seconds(0.25f);
    EXPECT_FLOAT_EQ(Float(quests[1], QuestVariationsController::SubTexAlpha), 1.0f);
    EXPECT_EQ(room->LastCompletedQuestIndex(), 1);

    // The second room needs a fresh model, since the first one already holds five entries, and an
    // empty `quests`, since Build appends to it.
    quests.clear();
    model = std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    Build(3, {2, 1, 1});
    platform::LogCapture log;
    room->EnableQuestDirectly();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "All quests are already completed"), 1u);
    EXPECT_EQ(Entries(), (std::vector<int>{2, 1, 1}));
    // This is the new controller's own starting value: a full room leaves it alone.
    EXPECT_EQ(room->LastCompletedQuestIndex(), 0);
}

TEST_F(RoomObjectTest, StoredProgressShowsEveryListedItemAndLogsAPlaceWithoutOne) {
    // Four entries for three items: the last entry, at index 3, has no object to show it.
    Build(3, {2, 0, 3, 1});
    platform::LogCapture log;
    room->EnableQuestProgress();
    EXPECT_EQ(quests[0]->CurrentVariationIndex(), 2);
    EXPECT_EQ(quests[1]->CurrentVariationIndex(), 0);
    EXPECT_EQ(quests[2]->CurrentVariationIndex(), 3);
    EXPECT_EQ(Float(quests[2], "_Blend3"), 1.0f);
    EXPECT_EQ(Float(quests[2], QuestVariationsController::SubTexAlpha), 1.0f);
    EXPECT_EQ(room->LastCompletedQuestIndex(), 2);
    // The log counts places from 0, so the fourth entry is reported as index 3, while the concept
    // is reported by its number 1. The items before it have been shown all the same.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Concept Index: 1, Index: 3. "), 1u);

    // The view's state fires every write.
    room->SetOnInspect(true);
    room->SetOnInspect(true);
    room->SetOnInspect(false);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(completed, 1);

    // The claimed reward is set so that the two kinds of reset can be told apart.
    // ResetConcept(false) clears only what the items show and keeps the stored list, while
    // ResetConcept(true) also zeroes the list and takes the claim back.
    model->SetRewardClaimed(true);
    room->ResetConcept(false);
    EXPECT_EQ(Entries(), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(quests[0]->CurrentVariationIndex(), 0);
    EXPECT_EQ(Float(quests[0], "_Blend2"), 0.0f);
    room->ResetConcept(true);
    EXPECT_EQ(Entries(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(model->RewardClaimed());
    EXPECT_EQ(room->LastCompletedQuestIndex(), 2) << "nothing lowers the count";
}

TEST_F(RoomObjectTest, ThePreviewCallsBackAfterEveryPauseAndOneMore) {
    Build(4, {1, 2, 3, 1});
    // Four items give four pauses of 0.5 s, and one more follows before the callback: 5 * 0.5 =
    // 2.5 s.
    room->_completeConceptDelayTime = 0.5f;
    // A negative start value marks a callback that never came, which then fails the time check
    // below.
    double calledAt = -1.0;
    const double start = ui.Now();
    room->StartCoroutine(room->PreviewConcept([&] { calledAt = ui.Now() - start; }));
    ui.Seconds(0.1f);
    EXPECT_EQ(quests[0]->CurrentVariationIndex(), 1) << "the first item fades in at once";
    EXPECT_EQ(quests[3]->CurrentVariationIndex(), 0) << "the reset cleared the last one";
    // Together with the 0.1 s above this runs to 3.1 s, past the expected 2.5 s, so a late
    // callback is still recorded with its real time and not just missed.
    ui.Seconds(3.0f);
    // The tolerance leaves room for pauses that end on a whole frame.
    EXPECT_NEAR(calledAt, 2.5, 0.05);
    EXPECT_FLOAT_EQ(Float(quests[3], QuestVariationsController::SubTexAlpha), 1.0f);
}

TEST_F(RoomObjectTest, CrossFadesAndTheHintOfAnInspectedEmptySlot) {
    Build(2, {3, 0});
    room->EnableQuestProgress();
    QuestVariationsController* placed = quests[0];
    // Going from 3 down to 2, the new variation is set to full at once beneath the old one, and
    // only _Blend3 is then faded out. That way the item is never half transparent during the
    // change.
    placed->ChangeEnableVariationWithAnimation(2);
    EXPECT_EQ(Float(placed, "_Blend2"), 1.0f) << "the lower variation is on at once";
    EXPECT_EQ(Float(placed, "_Blend3"), 1.0f);
    placed->ChangeEnableVariationWithAnimation(1);  // dropped: a cross-fade runs
    ui.Seconds(0.1f);
    EXPECT_GT(Float(placed, "_Blend3"), 0.0f);
    EXPECT_LT(Float(placed, "_Blend3"), 1.0f);
    // The index changes only when the fade ends. Until then it names the variation being left, so
    // code that reads it mid-fade gets the old choice.
    EXPECT_EQ(placed->CurrentVariationIndex(), 3);
    // 0.1 + 0.15 = 0.25 s in total, enough for the cross-fade to finish.
    ui.Seconds(0.15f);
    EXPECT_EQ(placed->CurrentVariationIndex(), 2);
    EXPECT_EQ(Float(placed, "_Blend3"), 0.0f);
    EXPECT_EQ(Float(placed, "_Blend1"), 0.0f) << "the dropped request left no trace";

    QuestVariationsController* empty = quests[1];
    // Opening an inspection on an empty slot fires the started signal, makes this item the room's
    // inspected one, and fades its alpha up to HintAlpha, not to 1.
    empty->InspectQuest(0);
    EXPECT_EQ(questStarted, 1);
    EXPECT_EQ(room->OnInspectQuestVariationsController(), empty);
    ui.Seconds(0.25f);
    EXPECT_FLOAT_EQ(Float(empty, QuestVariationsController::SubTexAlpha), QuestVariationsController::HintAlpha);
    // On a slot that shows only the hint, two values rise together: the overall alpha from
    // HintAlpha to 1 and the blend of the chosen variation from 0 to 1.
    empty->ChangeEnableVariationWithAnimation(2);
    ui.Seconds(0.1f);
    EXPECT_GT(Float(empty, QuestVariationsController::SubTexAlpha), QuestVariationsController::HintAlpha);
    EXPECT_GT(Float(empty, "_Blend2"), 0.0f);
    ui.Seconds(0.15f);
    EXPECT_FLOAT_EQ(Float(empty, QuestVariationsController::SubTexAlpha), 1.0f);
    EXPECT_FLOAT_EQ(Float(empty, "_Blend2"), 1.0f);
    EXPECT_EQ(empty->CurrentVariationIndex(), 2);
}

TEST_F(RoomObjectTest, EndingAnInspectionAbortsToWhatWasShownOrConfirmsIt) {
    // One item for each way an inspection can be aborted: item 1 was never placed, item 2 is
    // changed while inspected, and item 3 is left as it was.
    Build(3, {0, 2, 2});
    room->EnableQuestProgress();
    // An unplaced item: every range property back to 0.
    quests[0]->InspectQuest(1);
    ui.Seconds(0.25f);
    quests[0]->ResetVariations();
    for (const char* property : {QuestVariationsController::SubTexAlpha, "_Blend1", "_Blend2", "_Blend3"})
        EXPECT_EQ(Float(quests[0], property), 0.0f) << property;
    // A placed item cross-fades back.
    quests[1]->InspectQuest(0);
    quests[1]->ChangeEnableVariationWithAnimation(3);
    ui.Seconds(0.25f);
    // The item goes back to 2, which it showed when the inspection opened, and not to 3, which it
    // shows now. So the starting variation has to be remembered through the change.
    quests[1]->ResetVariations();
    ui.Seconds(0.25f);
    EXPECT_EQ(quests[1]->CurrentVariationIndex(), 2);
    EXPECT_FLOAT_EQ(Float(quests[1], "_Blend2"), 1.0f);
    EXPECT_EQ(Float(quests[1], "_Blend3"), 0.0f);
    // Began on 2 and shows 2: nothing changes.
    quests[2]->InspectQuest(0);
    quests[2]->ResetVariations();
    // With nothing to undo no fade may start, otherwise the item would report a running animation
    // for no visible change.
    EXPECT_FALSE(quests[2]->IsAnimationPlaying());
    EXPECT_EQ(Float(quests[2], "_Blend2"), 1.0f);

    // Confirming a choice of an item that had variation 2 is not a new item; the open view stays.
    quests[1]->InspectQuest(0);
    quests[1]->ChangeEnableVariationWithAnimation(1);
    ui.Seconds(0.25f);
    // This step writes the choice to the model: entry 1 goes from 2 to 1. CompleteQuestInspect
    // below ends the inspection and announces it.
    quests[1]->CompleteQuestVariationSelect();
    EXPECT_EQ(Entries()[1], 1);
    room->SetOnInspect(true);
    // Taken after the view was opened, so that the write itself is not counted. The one further
    // start expected below comes from CompleteQuestInspect, which repeats the open state.
    const int startedBefore = started, completedBefore = completed;
    quests[1]->CompleteQuestInspect(true);
    ASSERT_EQ(inspectsCompleted.size(), 1u);
    // The signal carries the item number counted from 1, so quests[1] reports 2.
    EXPECT_EQ(inspectsCompleted[0].QuestIndex, 2);
    EXPECT_FALSE(inspectsCompleted[0].IsNewQuest);
    EXPECT_EQ(started, startedBefore + 1);
    room->SetOnInspect(false);
    quests[0]->InspectQuest(1);
    quests[0]->CompleteQuestInspect(true);
    // Item 1 had the entry 0 when its inspection opened, which makes it a new one.
    EXPECT_TRUE(inspectsCompleted.back().IsNewQuest);
    // One of the two comes from SetOnInspect(false) and the other from the second confirmation.
    // The first confirmation, made while the view was open, therefore added none.
    EXPECT_EQ(completed, completedBefore + 2) << "with the view closed the inspection closes it";
}

TEST_F(RoomObjectTest, TheCompletionEffectJumpsOnlyOnAFirstPlacement) {
    // Item 1 is already placed and item 2 is empty, so the two run the same sequence down its two
    // branches.
    Build(2, {1, 0});
    room->EnableQuestProgress();
    bool calledBack = false;
    quests[0]->StartCoroutine(quests[0]->ParticleSequence([&] { calledBack = true; }));
    ui.Step(2);
    EXPECT_EQ(quests[0]->_particle->playCount(), 1);
    EXPECT_EQ(played, (std::vector<std::string>{"sound ConceptSounds/conceptCharacterAppearSound"}));
    EXPECT_FALSE(quests[0]->_tailParticle->gameObject().activeSelf());
    ui.Seconds(1.0f);
    // For a placed item the callback is not run at all, so a caller must not wait for it in that
    // case.
    EXPECT_FALSE(calledBack) << "a placed item's effect stops after the sound";

    QuestVariationsController* fresh = quests[1];
    EXPECT_EQ(fresh->ParticleTargetPosition(), (platform::Vector3{5, 7, 0}));
    const double start = ui.Now();
    double calledAt = -1.0;
    fresh->StartCoroutine(fresh->ParticleSequence([&] { calledAt = ui.Now() - start; }));
    ui.Step(1);
    // The item counts as completed from the first frame of the effect, long before the tail
    // reaches the target.
    EXPECT_TRUE(fresh->IsQuestCompleted());
    EXPECT_TRUE(fresh->_tailParticle->gameObject().activeSelf());
    ui.Seconds(0.4f);
    // Halfway through the quadratic ease-in a quarter of the way, and below the straight path.
    const auto mid = fresh->_tailParticle->transform().position();
    // Half of the 0.8 s flight gives 0.5 * 0.5 = 0.25 of the way, a height of 7 * 0.25 = 1.75. The
    // limit of 7 * 0.3 = 2.1 leaves room for the extra frame, while a linear move would already be
    // at 3.5.
    EXPECT_LT(mid.y, 7.0f * 0.3f);
    // 0.4 + 0.45 = 0.85 s, just past the end of the 0.8 s flight, so both the callback and the
    // final position can be checked.
    ui.Seconds(0.45f);
    EXPECT_NEAR(calledAt, 0.8, 0.05);
    EXPECT_EQ(fresh->_tailParticle->transform().position(), (platform::Vector3{5, 7, 0}));
    // The target's pulse follows the landing: shortly after it the scale is above 1, and half a
    // second later it has to be back at exactly its resting size.
    ui.Seconds(0.1f);
    EXPECT_GT(target.target->localScale().x, 1.0f);
    ui.Seconds(0.5f);
    EXPECT_FLOAT_EQ(target.target->localScale().x, 1.0f);
}

TEST_F(RoomObjectTest, WithoutATargetTheItemIsStillSetUp) {
    // The only item is unplaced, so the sequence takes the branch of a first placement, the one
    // that would use the target.
    Build(1, {0}, false);
    EXPECT_EQ(quests[0]->ParticleTargetPosition(), platform::Vector3::zero());
    bool calledBack = false;
    quests[0]->StartCoroutine(quests[0]->ParticleSequence([&] { calledBack = true; }));
    ui.Seconds(1.0f);
    // The callback still has to come, because a caller waiting for the end of a first placement
    // would otherwise wait forever.
    EXPECT_TRUE(calledBack);
}

TEST(RoomObjectFactory, TheRoomAssetBecomesAnObjectWithItsItemsInPlaceAndTheirLayers) {
    UiScene ui;
    std::string error;
    // The second item leaves out Size and SortingOrder, so parsing also covers an entry without
    // them. The quests have two and three textures, which shows that the number of variations may
    // differ per item.
    const auto room = ombrix::decoration::Concept::FromJson(
        platform::Json::parse(
            R"({"ConceptController":{"Background":"Room1_Background","CompleteConceptDelayTime":0.25,
                "Items":[{"QuestIndex":1,"Position":{"x":-2,"y":1},"Size":{"x":2,"y":3},"SortingOrder":4},
                         {"QuestIndex":2,"Position":{"x":2,"y":0}}]},
                "Quests":[{"QuestIndex":1,"RequiredStar":2,"VariationsTexture":["sofa1","sofa2"]},
                          {"QuestIndex":2,"RequiredStar":3,"VariationsTexture":["lamp1","lamp2","lamp3"]}]})"),
        &error);
    ASSERT_NE(room, nullptr) << error;
    auto model = std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    model->FillQuestList(2, 0);
    // Only item 2 is placed, with its third variation. Item 1 keeps the 0 from FillQuestList.
    model->CompleteQuest(2, 3);
    platform::SignalBus bus;
    // Only the model and the bus are supplied. The remaining services are null, and creating the
    // room and showing its progress have to work without them.
    auto& controller = ombrix::decoration::ConceptObjectFactory::Create(
        ui.scene, nullptr, room, 1, {model, &bus, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(controller.gameObject().name(), "Concept_1");
    EXPECT_EQ(controller._completeConceptDelayTime, 0.25f);
    ASSERT_EQ(controller.QuestObjects().size(), 2u);
    auto* sofa = controller.QuestObjects()[0].second.get();
    auto* lamp = controller.QuestObjects()[1].second.get();
    // The asset gives only x and y, and z comes out as 0.
    EXPECT_EQ(sofa->transform().position(), (platform::Vector3{-2, 1, 0}));
    EXPECT_EQ(sofa->_spriteRenderer->sortingOrder, 4);
    EXPECT_EQ(sofa->_spriteRenderer->sprite.size, (platform::Vector2{2, 3}));
    EXPECT_FALSE(sofa->_tailParticle->gameObject().activeSelf());

    controller.EnableQuestProgress();
    const auto& sofaLayers = *sofa->_spriteRenderer->sharedMaterial;
    const auto& lampLayers = *lamp->_spriteRenderer->sharedMaterial;
    EXPECT_EQ(lampLayers.layerTextures, (std::vector<std::string>{"lamp1", "lamp2", "lamp3"}));
    EXPECT_EQ(sofaLayers.LayerAlpha(1), 0.0f) << "an unplaced item draws nothing";
    // Layers are counted from 1 like the variations. Only the chosen third layer is drawn, and the
    // second one beneath it stays at 0.
    EXPECT_EQ(lampLayers.LayerAlpha(3), 1.0f);
    EXPECT_EQ(lampLayers.LayerAlpha(2), 0.0f);
    // Every range property of the shader is known, so a reset clears each one.
    EXPECT_EQ(
        platform::Material::ShaderRangeProperties(ombrix::decoration::ConceptObjectFactory::VariationShader).size(),
        1u + ombrix::decoration::Concept::MaxVariations);
}

TEST(RoomInspectHaptics, TheInspectionVibratesAtItsStartAndEndOnlyWithVibrationOn) {
    UiScene ui;
    platform::SignalBus bus;
    bus.DeclareSignal<events::IConceptEvents::QuestInspectStarted>();
    bus.DeclareSignal<events::IConceptEvents::QuestInspectCompleted>();
    auto device = std::make_shared<platform::RecordingHaptics>();
    auto settings = std::make_shared<ombrix::data::SettingsDataModel>();
    auto& runnerObject = ui.scene.createGameObject("Runner");
    auto& runner = runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
    // The player gets the settings object itself, not the current value of the switch, so the
    // change made further down can reach it.
    auto haptics = std::make_shared<ombrix::economy::flights::ConstantHapticPlayer>(device, settings, &runner);
    auto& object = ui.scene.createGameObject("Room");
    auto& started = object.addComponent<ombrix::decoration::QuestAnimationStartedUIHaptic>();
    auto& ended = object.addComponent<ombrix::decoration::QuestAnimationEndedUIHaptic>();
    started.Construct(haptics, &bus);
    ended.Construct(haptics, &bus);
    // The two patterns differ in their first two numbers, so the recorded list shows which
    // component answered which signal and in what order.
    started.constants = {{0.5f, 0.5f, 0.05f}};
    ended.constants = {{1.0f, 0.2f, 0.05f}};
    // One frame passes with everything constructed and the constants set before the first signal
    // is fired.
    ui.Step();
    bus.Fire(events::IConceptEvents::QuestInspectStarted{});
    ui.Seconds(0.2f);
    bus.Fire(events::IConceptEvents::QuestInspectCompleted{1, true});
    ui.Seconds(0.2f);
    EXPECT_EQ(device->played(), (std::vector<platform::HapticConstant>{{0.5f, 0.5f, 0.05f}, {1.0f, 0.2f, 0.05f}}));
    // The setting is changed on the running player without constructing anything again, so it has
    // to be looked at for each vibration.
    settings->SetVibration(false);
    bus.Fire(events::IConceptEvents::QuestInspectStarted{});
    ui.Seconds(0.2f);
    EXPECT_EQ(device->played().size(), 2u) << "no vibration while it is switched off";
}

TEST(RoomItemAtlas, EachSpriteIsAddressedRelativeToTheFirst) {
    UiScene ui;
    auto& object = ui.scene.createGameObject("Item");
    auto& renderer = object.addComponent<platform::SpriteRenderer>();
    auto& blocker = object.addComponent<ombrix::decoration::QuestMaterialPropertyBlocker>();
    // The first texture is the reference for the others. Its sprite starts at (64, 0) in a 256
    // wide atlas, which is 0.25 and 0 in texture coordinates.
    blocker.Texture1 = {"one", {1, 1}, {0.5f, 0.5f}, "atlasA", {256, 256}, {64, 0}};
    blocker.Texture2 = {"two", {1, 1}, {0.5f, 0.5f}, "atlasB", {512, 512}, {128, 64}};
    blocker.UVScale = 2.0f;
    ui.Step();
    const auto& block = renderer.GetPropertyBlock();
    EXPECT_EQ(block.GetTexture("_TextureA"), "atlasA");
    EXPECT_EQ(block.GetTexture("_TextureB"), "atlasB");
    // The scale is 256 / 512 = 0.5. The offset is the second sprite's start minus the scaled start
    // of the first: 128 / 512 - 0.5 * 64 / 256 = 0.125 across and 64 / 512 - 0 = 0.125 up. So 0.25
    // in the first atlas maps to 0.25 * 0.5 + 0.125 = 0.25 in the second, pixel 128.
    EXPECT_EQ(block.GetVector("_TextureB_ST"), (platform::Vector4{0.5f, 0.5f, 0.125f, 0.125f}));
    // The first sprite needs no mapping onto itself, so none is written for it.
    EXPECT_FALSE(block.HasVector("_TextureA_ST"));
    EXPECT_EQ(block.GetFloat("UVScale"), 2.0f);
}

}  // namespace
}  // namespace velmora_test
