/*
 * Builds the end-of-room part of the map: it registers the completion screens, creates the step
 * objects in the scene and hands them, as ordered lists, to the starters that run them.
 * RoomCompletionRows gathers the services once and passes them down, so the helpers share one set
 * of popups, bus, loader and progress. Steps live as components on scene objects, and the lists
 * only point at them. Several steps and services are looked up by name or from the containers, so
 * the rows that create them have to run first. MapListsStarter and RoomPhotoRequests are the two
 * parts that act later, while the map is running.
 */
#include "decoration/scene/RoomCompletionRows.h"

#include <memory>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/scene/RoomPhotoRows.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "economy/flights/DefaultInOutController.h"
#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutScreenAssets.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "map/dialogue/DialogueChecker.h"
#include "map/ports/IConceptDataModel.h"
#include "map/ports/IConceptLoader.h"
#include "map/ports/IDialogueChecker.h"
#include "map/sequence/ConceptCompleteSteps.h"
#include "map/sequence/MapButtonSteps.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/sequence/SequenceElementList.h"
#include "map/sequence/SequenceStarters.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::decoration {

namespace {

using ombrix::ui::AnchorScreenPart;

namespace deco = ombrix::decoration;
namespace sequence = ombrix::map::sequence;

// Fill of the button built by RoomNewRoomButton; a button that the scene already has keeps its own
// look.
constexpr platform::Color kNewRoomButtonColour{0.3f, 0.62f, 0.85f, 1.0f};

// The services the row's steps and screens take, found once.
struct RoomCompletionServices {
    // Popups, loader and progress come from tryResolve and may be null; only the bus is fetched
    // with resolve.
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<platform::SignalBus> bus;
    std::shared_ptr<ombrix::map::IConceptLoader> loader;
    std::shared_ptr<ombrix::map::IConceptDataModel> progress;
    // The concrete loader, found through its scene object and used by the screens, while the steps
    // take the IConceptLoader port above. It stays null when the scene has no such object, and the
    // scene keeps ownership.
    deco::ConceptLoader* room = nullptr;
};

// One step on its own object under the list's root, with the connector the runner reaches it by.
template <class Step>
Step& RoomStep(platform::GameObject& root, const char* name) {
    auto& object = root.createChild(name);
    auto& step = object.addComponent<Step>();
    object.addComponent<sequence::SequenceElementBase>();
    return step;
}

// Wraps each step in a list of its own and keeps the given order, so the three steps {a, b, c}
// become the lists {a}, {b}, {c}. The steps stay owned by their scene objects, which therefore
// have to live as long as the lists are used. An empty input gives no lists.
sequence::SequenceManagerBase::Lists RoomOneStepLists(const std::vector<sequence::AbstractSequenceElement*>& steps) {
    sequence::SequenceManagerBase::Lists lists;
    for (auto* step : steps) {
        auto list = std::make_shared<sequence::SequenceElementList>();
        list->sequenceElements.emplace_back(step);
        lists.push_back(std::move(list));
    }
    return lists;
}

// Adds the completion screens to the map's popup catalogue. Without a catalogue it adds nothing,
// and the caller still goes on to build the steps.
void RoomScreensRow(map::MapRows& rows, const RoomCompletionServices& found) {
    const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    if (!catalog) return;
    deco::DecorationScreenServices services;
    services.conceptDataModel = rows.project.tryResolve<deco::ConceptDataModel>();
    services.conceptReferenceHolder = rows.project.tryResolve<deco::ConceptReferenceHolder>();
    services.popupManager = found.popups;
    services.audioController = rows.project.tryResolve<ombrix::audio::AudioController>();
    services.conceptLoader = found.room;
    const auto slides = rows.sceneContainer.tryResolve<deco::ConceptSlideListedItems>();
    // A plain pointer, null when no slide list is bound. The local handle ends with this function,
    // so the listed items have to be kept alive by their binding for as long as the screens use
    // them.
    services.slideListedItems = slides.get();
    services.share = {found.popups, rows.project.resolve<platform::SignalBus>().get(),
                      rows.project.tryResolve<deco::ConceptDataModel>()};
    catalog->Add(deco::MakeAreaCompletedScreen(services));
    catalog->Add(deco::MakeDecorationMottoScreen(services));
    catalog->Add(deco::MakeAreaCompletedPhotoScreen(services));
    catalog->Add(deco::MakeNewRoomUnlockedScreen(services));
    catalog->Add(deco::MakeNewStoriesComingSoonPopup(services));
    catalog->Add(deco::MakeDecorationTutorialScreen(services, RoomCompletionRow::TutorialQuestName));
}

// The HUD's new-room button when the scene has one, else one on the map's top canvas, hidden
// until a finished room shows it.
platform::GameObject& RoomNewRoomButton(map::MapRows& rows) {
    // A button found under this name is returned untouched: its place, colour and active state
    // stay as the scene set them. The code below runs only when there is none.
    if (auto* existing = rows.scene.find(RoomCompletionRow::NewRoomButtonName)) return *existing;
    auto& button = rows.scene.createGameObject(RoomCompletionRow::NewRoomButtonName, rows.canvas);
    // The corners are fractions of the canvas, so the button takes 0.98 - 0.78 = 0.20 of the width
    // and 0.86 - 0.78 = 0.08 of the height at any resolution.
    AnchorScreenPart(button, {0.78f, 0.78f}, {0.98f, 0.86f});
    button.addComponent<platform::Image>().setColor(kNewRoomButtonColour);
    button.addComponent<platform::Button>();
    auto& label = button.createChild("Label");
    AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& text = label.addComponent<platform::UIText>();
    text.text = "New room";
    text.fontSize = 26.0f;
    text.setColor(platform::Color::white());
    // The text takes no pointer hits, so a tap on it goes to the button's own image behind it.
    text.raycastTarget = false;
    button.setActive(false);
    return button;
}

// Creates the sixteen steps of the room-completion list under the shared root, gives each its
// services and returns them as one-step lists. The order in which they are created here is not the
// order in which they run; that is set by the return statement alone.
sequence::SequenceManagerBase::Lists RoomCompletionList(map::MapRows& rows, platform::GameObject& root,
                                                        const RoomCompletionServices& found) {
    const auto slider = rows.sceneContainer.tryResolve<ombrix::ui::slider::ISliderMenuController>();
    auto* slides = rows.sceneContainer.tryResolve<deco::ConceptSlideListedItems>().get();
    const auto model = rows.project.tryResolve<deco::ConceptDataModel>();

    auto& lock = RoomStep<sequence::MapButtonDeactivator>(root, "MapButtonDeactivator");
    auto& unlock = RoomStep<sequence::MapButtonsActivator>(root, "MapButtonsActivator");
    // The list locks and frees the same buttons as the map's own steps. When the map has no such
    // step, mapButtons is left as the new component was built.
    if (rows.buttonDeactivator) lock.mapButtons = rows.buttonDeactivator->mapButtons;
    if (rows.buttonsActivator) unlock.mapButtons = rows.buttonsActivator->mapButtons;
    lock.Construct(slider);
    unlock.Construct(slider, found.bus);

    auto& slideOut = RoomStep<sequence::ConceptSlideOutMetaButtons>(root, "ConceptSlideOutMetaButtons");
    slideOut._slideListed = slides;
    auto& slideIn = RoomStep<sequence::ConceptSlideInMetaButtons>(root, "ConceptSlideInMetaButtons");
    slideIn._slideListed = slides;
    auto& replay = RoomStep<sequence::ConceptAnimateAllDecorations>(root, "ConceptAnimateAllDecorations");
    replay.Construct(found.loader);
    auto& pause = RoomStep<sequence::ConceptWaitForAnimation>(root, "ConceptWaitForAnimation");
    pause._stopSequenceTime = RoomCompletionRow::ReplayPause;

    // The photo step takes the photo port of its own object when it is given its services.
    auto& photoObject = root.createChild(RoomCompletionRow::ScreenshotStepName);
    // Put together by hand instead of through RoomStep, because this port has to be on the object
    // before photo.Construct looks for it. It wraps the camera port that RoomPhotoRows binds in
    // the map's container; with none bound it still records the file names.
    photoObject.addComponent<RoomPhotoRequests>().Construct(
        rows.sceneContainer.tryResolve<ombrix::map::ICameraToTexture>());
    auto& photo = photoObject.addComponent<sequence::ConceptScreenshotController>();
    photoObject.addComponent<sequence::SequenceElementBase>();
    photo.Construct(found.popups, found.progress);

    auto& claim = RoomStep<sequence::ConceptClaimRewards>(root, "ConceptClaimRewards");
    claim.Construct(found.loader, rows.project.tryResolve<ombrix::data::PlayerData>(), found.progress, found.bus);
    // The chest flight of the screen assets comes first, then the default flight of InOutAssets,
    // which RoomPhotoRows binds when the project has none. With neither, the step's flight
    // controller is left unset here.
    auto& chest = RoomStep<sequence::ConceptChestClaimController>(root, "ConceptChestClaimController");
    // The room's reward comes as a chest that the player taps open.
    if (const auto screens = rows.project.tryResolve<ombrix::economy::flights::InOutScreenAssets>())
        chest.conceptChestInOutController = screens->ChestFlight();
    else if (const auto flights = rows.project.tryResolve<ombrix::economy::flights::InOutAssets>())
        chest.conceptChestInOutController = flights->Default();
    chest.Construct(found.loader,
                    rows.sceneContainer.tryResolve<ombrix::economy::flights::InOutControllerReferences>());

    auto& completed =
        RoomStep<sequence::ConceptAreaCompleteScreenController>(root, "ConceptAreaCompleteScreenController");
    completed.Construct(found.popups);
    auto& motto = RoomStep<sequence::ConceptMotto>(root, "ConceptMotto");
    motto.Construct(found.popups);
    auto& photoScreen =
        RoomStep<sequence::ConceptAreaCompletedPhotoController>(root, "ConceptAreaCompletedPhotoController");
    photoScreen.Construct(found.popups);
    auto& reported = RoomStep<sequence::ConceptNextAreaOpen>(root, "ConceptNextAreaOpen");
    reported.Construct(found.bus);
    auto& newRoom = RoomStep<sequence::ConceptNewRoomButtonController>(root, RoomCompletionRow::NewRoomStepName);
    // Either the scene's own button or the one just made; the step only points at it, so the
    // button has to stay in the scene.
    newRoom._newRoomButton = &RoomNewRoomButton(rows);
    newRoom.Construct(found.popups);
    auto& rating = RoomStep<sequence::DecorationOpenRateUs>(root, "DecorationOpenRateUs");
    rating.Construct(rows.project.tryResolve<ombrix::data::CoreDataModel>(), found.progress, found.popups,
                     found.loader);
    auto& dialogue = RoomStep<sequence::ConceptStartDialogueSequence>(root, "ConceptStartDialogueSequence");
    dialogue.Construct(found.bus, found.loader);

    // This is the running order. For example, unlock is created second but runs twelfth, and
    // slideIn is created fourth but runs eleventh. The photo therefore falls between slideOut and
    // slideIn, while the meta UI is away, and the rating offer and dialogue come after the
    // finished room is reported.
    return RoomOneStepLists({&lock, &slideOut, &replay, &pause, &photo, &claim, &chest, &completed, &motto,
                             &photoScreen, &slideIn, &unlock, &reported, &newRoom, &rating, &dialogue});
}

// Builds the shorter list for an item's dialogue. Only the two slide steps are created here; the
// reward steps and the dialogue step are found by name in the scene, so their rows have to be
// built earlier.
sequence::SequenceManagerBase::Lists RoomDialogueList(map::MapRows& rows, platform::GameObject& root) {
    auto* slides = rows.sceneContainer.tryResolve<deco::ConceptSlideListedItems>().get();
    // The names start with "Dialogue" because the completion list has slide steps of the same
    // types under the same root.
    auto& slideOut = RoomStep<sequence::ConceptSlideOutMetaButtons>(root, "DialogueSlideOutMetaButtons");
    slideOut._slideListed = slides;
    // Set on both slide steps of this list, which tells them apart from the completion list's
    // pair.
    slideOut._forDialog = true;
    auto& slideIn = RoomStep<sequence::ConceptSlideInMetaButtons>(root, "DialogueSlideInMetaButtons");
    slideIn._slideListed = slides;
    slideIn._forDialog = true;
    auto* dialogueObject = rows.scene.find(map::MapSceneNames::DialogueStepName);
    auto* dialogue = dialogueObject ? dialogueObject->getComponent<sequence::AbstractSequenceElement>() : nullptr;
    if (!dialogue) platform::Log::warning("RoomCompletionRows | the map has no dialogue step for the dialogue list");
    // The item's meta reward is paid and flown before the dialogue that may follow it.
    std::vector<sequence::AbstractSequenceElement*> steps{&slideOut};
    // A reward step that is not in the scene is skipped without a message. With everything present
    // the list has five entries: slide out, give reward, chest claim, dialogue, slide in. With no
    // reward or dialogue step, only the two slides remain.
    for (const char* name : {RoomPhotoRowNames::GiveMetaReward, RoomPhotoRowNames::MetaRewardChestClaim})
        if (auto* object = rows.scene.find(name))
            if (auto* step = object->getComponent<sequence::AbstractSequenceElement>()) steps.push_back(step);
    if (dialogue) steps.push_back(dialogue);
    // Added whatever was found above, so each slide out is matched by a slide in.
    steps.push_back(&slideIn);
    return RoomOneStepLists(steps);
}

// The older session list: a room that has just opened (or that the player has not begun) plays
// its opening dialogue at the start of a session; after a level the post-level list is empty.
void SessionListsRow(map::MapRows& rows, const RoomCompletionServices& found) {
    // A root of its own, apart from the completion lists, whose root already has a child named
    // "ConceptStartDialogueSequence".
    auto& root = rows.scene.createGameObject(RoomCompletionRow::SessionListsName);
    auto& opening = RoomStep<sequence::ConceptStartDialogueSequence>(root, "ConceptStartDialogueSequence");
    opening.Construct(found.bus, found.loader);
    auto& starter = root.addComponent<sequence::SequenceStarter>();
    starter.sessionSequenceElements = RoomOneStepLists({&opening});
    starter.Construct(found.bus);
    // The starter is not run here, since the room may still be loading; MapListsStarter waits for
    // it and then starts the sequence.
    root.addComponent<MapListsStarter>().Construct(starter, found.loader);
}

}  // namespace

// Checks on each update until the loader has a room controller, then starts the sequence once.
// Until Construct has supplied both the starter and the loader it does nothing.
void MapListsStarter::update() {
    if (started_ || !starter_ || !conceptLoader_ || !conceptLoader_->ConceptController()) return;
    // Set before the call, so an update that comes while the sequence is starting cannot start it
    // again.
    started_ = true;
    starter_->StartSequence();
}

void RoomPhotoRequests::GetScreenshotFromCamera(const std::string& fileName) {
    // Recorded before the camera is checked, so asked() lists the requests in order, repeats
    // included, even when no picture is taken.
    asked_.push_back(fileName);
    if (camera_) camera_->GetScreenshotFromCamera(fileName);
}

// Entry point, called by RoomCompletionInstaller. The screens are registered before the check for
// a room, so they are in the catalogue even when no steps are built.
void RoomCompletionRows(map::MapRows& rows) {
    RoomCompletionServices found;
    found.popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    found.bus = rows.project.resolve<platform::SignalBus>();
    found.loader = rows.sceneContainer.tryResolve<ombrix::map::IConceptLoader>();
    found.progress = rows.sceneContainer.tryResolve<ombrix::map::IConceptDataModel>();
    if (auto* object = rows.scene.find(deco::ConceptLoader::ObjectName))
        found.room = object->getComponent<deco::ConceptLoader>();
    RoomScreensRow(rows, found);
    // A run without the decoration game has no room to finish.
    if (!found.loader || !found.progress) return;

    auto& root = rows.scene.createGameObject(RoomCompletionRow::ListsName);
    auto completion = RoomCompletionList(rows, root, found);
    auto dialogue = RoomDialogueList(rows, root);
    // Both lists are complete before the starter is added and given its services. The meta reward
    // controller comes from the binding made in RoomPhotoRows and, like the dialogue checker and
    // the tutorial data, is passed as null when not bound.
    auto& starter = root.addComponent<sequence::ConceptSequenceStarter>();
    starter.conceptCompleteSequenceElements = std::move(completion);
    starter._questCompleteSequenceElements = std::move(dialogue);
    starter.Construct(found.loader, found.progress,
                      rows.sceneContainer.tryResolve<ombrix::gameplay::integration::MetaRewardController>(),
                      rows.sceneContainer.tryResolve<ombrix::map::IDialogueChecker>(), found.bus,
                      rows.project.tryResolve<ombrix::gameplay::integration::TutorialDataModel>());
    SessionListsRow(rows, found);
}

}  // namespace ombrix::decoration
