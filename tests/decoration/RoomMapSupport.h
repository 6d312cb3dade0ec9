/*
 * Sets up the map scene, the popup stack and the content server that the room tests share, and
 * leaves the loading steps to each test. The constructor fills the server and builds the scene.
 * After that the order matters: `StartAssets` makes the asset loader, `Download` uses it, and
 * `MakeLoader` passes it on to the room loader, which `Settle` runs to the end of its load. All of
 * them work on one progress model and one signal bus, and frames pass only when the loop is
 * stepped.
 */
#pragma once
// The map's side of the room buttons and the room list over a real content server: a scene with
// a popup stack (plain popups by name and a processing screen that can be dismissed), the
// decoration's signals, the progress model, the room asset loader and the scene's room loader.
// Rooms are "Room_1".. on the server; room n's bundle is `RoomBundleBytes(n)` long.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "level_entry/bundles/DownloadProgressViews.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/task/FrameTasks.h"
#include "tests/decoration/RoomTestSupport.h"
#include "tests/support/ContentServerFixture.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

// The room's asset padded with spaces to `bytes` when that is longer.
inline std::string PaddedRoomBody(int room, size_t bytes) {
    std::string body = TestRoomBody(room, 2, 3);
    // Spaces after the JSON don't change what it parses to. A body of 700 bytes asked to be 900
    // gets 200 spaces; a longer one is left whole, and the test before the subtraction keeps the
    // unsigned result from wrapping.
    if (body.size() < bytes) body.append(bytes - body.size(), ' ');
    return body;
}

class RoomMapFixture : public ContentServerFixture {
public:
    static constexpr size_t RoomBytes = 900;

    explicit RoomMapFixture(int rooms) : ContentServerFixture(0) {
        // Rooms count from 1, and their assets are on the server before the system that reads it
        // is made.
        for (int room = 1; room <= rooms; ++room)
            server->setAsset("Room_" + std::to_string(room), PaddedRoomBody(room, RoomBytes));
        // Room 1 also ships with the game, without padding. The temporary stream closes at the end
        // of the statement, so the file is complete before `makeSystem` runs.
        std::ofstream(shippedFolder() / "Room_1.json") << TestRoomBody(1, 2, 3);
        makeSystem();
        catalogue = TestRoomCatalogue(rooms, 10);
        DeclareRoomTestSignals(bus);
        // Ties the scene to the loop, so that stepping the loop also runs the scene's components.
        scene.attach(loop);
        canvas.addComponent<platform::RectTransform>();
        canvas.addComponent<platform::UICanvas>();
        Fill(layer);
        Fill(background);
        background.addComponent<platform::Image>();
        // Made last, as it takes the layer and the background after both have been given their
        // rectangles.
        manager = std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), &background.transform(), runner,
                                                                     container, popupCatalog);
    }
    ~RoomMapFixture() override {
        // Runs in the destructor's body, while the scene and the container are still alive; the
        // members are destroyed only afterwards.
        if (manager) manager->ForgetStack();
    }

    // Must run in SetUp: the catalog comes from the server.
    bool StartAssets() {
        // On failure the asset loader stays null, so callers must check the result before they
        // download or make the room loader.
        if (!updateCatalog()) return false;
        assets = std::make_shared<ombrix::decoration::ConceptAssetLoader>(model, catalogue, *system, shipped, tasks);
        return true;
    }
    void AddPopup(const std::string& name) {
        auto popup = std::make_shared<ombrix::ui::popups::Popup>(name);
        std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content_" + name);
        Fill(*content);
        // The popup holds a detached template of its content, which isn't part of the scene.
        popup->SetContentTemplate(content);
        popupCatalog->Add(popup);
    }
    // "Screen_LoadProcessing" with its screen and close button.
    void AddProcessingScreen() {
        auto popup = std::make_shared<ombrix::ui::popups::Popup>(
            ombrix::systems::bundles::AssetLoadProcessingScreenUI::PopupName);
        std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("ProcessingScreen");
        Fill(*content);
        auto& close = content->createChild("Close");
        close.addComponent<platform::RectTransform>();
        auto& screenUI = content->addComponent<ombrix::systems::bundles::AssetLoadProcessingScreenUI>();
        // Links the screen to its button within the template.
        screenUI.closeButton = &close.addComponent<platform::Button>();
        popup->SetContentTemplate(content);
        popupCatalog->Add(popup);
    }
    ombrix::systems::bundles::AssetLoadProcessingScreenUI* ProcessingScreen() const {
        // Null when no popup is open, and also when the open one has no processing screen in it.
        auto* window = manager->ActivePopupObjectInScene();
        return window ? window->getComponentInChildren<ombrix::systems::bundles::AssetLoadProcessingScreenUI>(true)
                      : nullptr;
    }
    std::string Popups() const {
        std::string names;
        // Names come in stack order with one space between them, and an empty stack gives an empty
        // string.
        for (const auto& popup : manager->PopupStack()) names += (names.empty() ? "" : " ") + popup->name();
        return names;
    }
    bool BackgroundShown() const { return background.activeSelf(); }

    // Rooms up to `room` finished, `room` current.
    void ReachRoom(int room) {
        // Starts at the model's current room, so a room already reached or passed changes nothing.
        // From room 1, `ReachRoom(4)` fills the quests of 1, 2 and 3, each before the model moves
        // on to the next room.
        for (int r = model->CurrentConcept(); r < room; ++r) {
            model->FillQuestList(2, 1);
            model->SetCurrentConcept(r + 1);
        }
    }
    bool Download(int room) {
        const auto handle = assets->DownloadAddressable(room, false);
        const bool ended = realWaitUntil([&] { return handle->isDone(); });
        // Released whether or not the download ended. A wait that ran out counts as a failure, as
        // does a download that ended without success.
        handle->release();
        return ended && handle->status() == platform::DownloadStatus::Succeeded;
    }
    // The room loader made; its first load starts with the next frame.
    void MakeLoader() {
        // The object carries the name the loader's own class defines for it.
        auto& object = scene.createGameObject(ombrix::decoration::ConceptLoader::ObjectName);
        loader = &object.addComponent<ombrix::decoration::ConceptLoader>();
        ombrix::decoration::ConceptLoaderServices services;
        services.conceptReferenceHolder = catalogue;
        // The persistent inventory and the interface's copy are two separate objects, so a change
        // to one doesn't show in the other.
        services.playerData = std::make_shared<ombrix::data::PlayerData>();
        services.uiPlayerData = std::make_shared<ombrix::data::PlayerData>();
        services.conceptDataModel = model;
        services.coreDataModel = std::make_shared<ombrix::data::CoreDataModel>();
        // Whatever `StartAssets` made, so that must have run before this.
        services.conceptAssetLoader = assets;
        services.signalBus = &bus;
        loader->Construct(services);
    }
    // The room loader made, its first load run to its end.
    bool StartLoader() {
        MakeLoader();
        return Settle();
    }
    bool Settle() {
        const bool ended = realWaitUntil([&] { return !loader->IsLoading(); });
        // One more frame after the load, so that what follows its end has run before the test
        // looks.
        loop.step(0.016f);
        return ended;
    }

    platform::ScopedScreen screen{platform::ScreenInfo{800, 600}};
    platform::SignalBus bus;
    // Uses the loop of the base class, which is built before any member here and outlives them
    // all.
    platform::FrameTasks tasks{loop};
    // The progress starts with room 1 as the current one.
    std::shared_ptr<ombrix::decoration::ConceptDataModel> model =
        std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    std::shared_ptr<ombrix::decoration::ConceptReferenceHolder> catalogue;
    std::shared_ptr<ombrix::decoration::ConceptAssetLoader> assets;
    // Declared before the objects made in it, as the references below are bound by calling into
    // the scene.
    platform::Scene scene{"Map"};
    platform::GameObject& canvas = scene.createGameObject("Canvas");
    platform::GameObject& layer = scene.createGameObject("Popups", &canvas);
    platform::GameObject& background = scene.createGameObject("Background", &layer);
    ombrix::utilities::common::CoroutineRunner& runner =
        scene.createGameObject("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> popupCatalog =
        std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> manager;
    // The scene object owns the component. The pointer is null until `MakeLoader` has run, so
    // `Settle` must not be called before that.
    ombrix::decoration::ConceptLoader* loader = nullptr;
    // Built before the constructor's body runs, so it also catches what is logged while the
    // fixture is being set up.
    platform::LogCapture log;

private:
    // Stretches the object over its whole parent by setting the anchors to the parent's corners.
    // An existing RectTransform is reused, so calling it on an object that already has one doesn't
    // add a second.
    static void Fill(platform::GameObject& object) {
        auto* rect = object.getComponent<platform::RectTransform>();
        if (!rect) rect = &object.addComponent<platform::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
    }
};

}  // namespace velmora_test
