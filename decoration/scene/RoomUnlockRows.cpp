/*
 * Builds the room-moving interface in code from plain game objects and hands its components their
 * services through Construct calls and public fields. RoomUnlockRows gathers the shared services
 * into RoomUnlockParts, leaves early when a needed one is absent, and then runs the three row
 * builders. The scenes object has to be in the parts before the list is built, because the preview
 * button's listener takes it from there. RoomListRow makes one hidden row as a template and gives
 * it to the panel that fills the scroller. Opening and closing the list is only a matter of its
 * canvas's active flag, which the open button, the back button and the page follower all switch.
 */
#include "decoration/scene/RoomUnlockRows.h"

#include <memory>
#include <string>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/preview/ConceptPreviewScene.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/stages/RoomPanel.h"
#include "decoration/stages/RoomStage.h"
#include "decoration/unlock/ConceptRoomsPreviewListener.h"
#include "decoration/unlock/DecorationUnlockNewRoomButtonListener.h"
#include "decoration/unlock/IConceptScenes.h"
#include "economy/store/StoreRoute.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/DataCarrierIds.h"
#include "level_entry/bundles/DownloadProgressViews.h"
#include "map/ports/IConceptSlideListedItems.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/MainPageOnly.h"
#include "ui/texts/FloatingText.h"
#include "ui/texts/TmpTextGroup.h"

namespace ombrix::decoration {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;

namespace deco = ombrix::decoration;
using ombrix::ui::slider::ISliderMenuController;

// Height of the row template. Parts inside a row are placed by fractions of it, so the picture,
// from 0.08 to 0.92, comes out 151.2 units tall; changing this scales them all but leaves the font
// sizes as they are.
constexpr float RoomRowHeight = 180.0f;
constexpr platform::Color RoomPanelColor{0.16f, 0.13f, 0.22f, 0.97f};
constexpr platform::Color RoomRowColor{0.26f, 0.22f, 0.34f, 1.0f};
constexpr platform::Color RoomButtonColor{0.35f, 0.65f, 0.4f, 1.0f};
// Colours the track behind both progress bars and the processing screen's close button; the
// padlock takes a sprite and does not use it.
constexpr platform::Color RoomLockColor{0.55f, 0.55f, 0.58f, 1.0f};
constexpr platform::Color RoomBarColor{0.98f, 0.82f, 0.2f, 1.0f};
constexpr platform::Color ProcessingPanelColor{0.95f, 0.93f, 0.88f, 1.0f};
constexpr platform::Color ProcessingTextColor{0.2f, 0.18f, 0.25f, 1.0f};

// Hides the room list as soon as the map's menu is asked to slide to a page (a row's slide to
// the room, the bottom bar's page buttons).
class RoomListPageFollower final : public platform::Cloneable<RoomListPageFollower> {
public:
    RoomListPageFollower() = default;
    // A copy follows nothing until told to.
    RoomListPageFollower(const RoomListPageFollower& other) : Cloneable(other) {}
    // The handler switches off the object this component sits on, so the component must be added
    // to the object that is to vanish. The two integers of the signal are ignored: a slide start
    // hides the list whichever pages it joins.
    void Follow(ISliderMenuController& slider) {
        slid_ = slider.OnScreenStartSlide.connect([this](int, int) { gameObject().setActive(false); });
    }

private:
    // The copy constructor leaves this empty. The connected handler captured the original's
    // address, so a copy needs a Follow call of its own to hide its own object.
    platform::Connection slid_;
};

// What the rows share while the map is built.
struct RoomUnlockParts {
    // The struct is a local of RoomUnlockRows and holds references and a raw pointer besides its
    // shared ones. Builders copy out what a component keeps; a click handler must not capture the
    // struct, since it runs long after the struct is gone.
    map::MapRows& rows;
    deco::ConceptLoader& loader;
    std::shared_ptr<deco::ConceptAssetLoader> assets;
    std::shared_ptr<deco::ConceptDataModel> model;
    std::shared_ptr<deco::ConceptReferenceHolder> catalogue;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    platform::SignalBus* bus;
    // Null in the initialiser and filled only after the service check, so a map that lacks the
    // services gets no scenes object made or bound.
    std::shared_ptr<deco::IConceptScenes> scenes;
};

// The corners are anchors, in fractions of the parent and not in units: {0.12, 0.3} to {0.24, 0.7}
// in a row 180 tall is 72 units tall. Values outside 0 to 1 reach beyond the parent, and equal
// corners give a point without size.
platform::GameObject& RoomPart(platform::GameObject& parent, const std::string& name, platform::Vector2 min,
                               platform::Vector2 max) {
    auto& object = parent.createChild(name);
    AnchorScreenPart(object, min, max);
    return object;
}

platform::Button& RoomButton(platform::GameObject& parent, const std::string& name, const std::string& text,
                             platform::Vector2 min, platform::Vector2 max, platform::Color colour) {
    // The image goes on the same object as the button, which gives it a visible area to be tapped.
    // The label is a child inset by a tenth of the width at each side and 0.12 of the height above
    // and below.
    auto& object = RoomPart(parent, name, min, max);
    object.addComponent<platform::Image>().setColor(colour);
    auto& button = object.addComponent<platform::Button>();
    ScreenLabel(RoomPart(object, "Label", {0.1f, 0.12f}, {0.9f, 0.88f}), text, 26.0f, platform::Color::white());
    return button;
}

// "Screen_LoadProcessing" as the room downloads need it: a bar that follows the download and a
// close button that dismisses it.
void ProcessingScreenRow(const RoomUnlockParts& parts) {
    const auto catalog = parts.rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    const auto popup =
        catalog ? catalog->LoadPopup(ombrix::systems::bundles::AssetLoadProcessingScreenUI::PopupName) : nullptr;
    // With no catalogue, or no popup of that name in it, the builder leaves before it has made any
    // object. The other two builders do not depend on this one and still run.
    if (!popup) return;
    std::shared_ptr<platform::GameObject> panel = platform::GameObject::createDetached("Content_Screen_LoadProcessing");
    AnchorScreenPart(*panel, {0.15f, 0.35f}, {0.85f, 0.65f});
    panel->addComponent<platform::Image>().setColor(ProcessingPanelColor);
    ScreenLabel(RoomPart(*panel, "Title", {0.05f, 0.55f}, {0.8f, 0.9f}), "Loading...", 32.0f, ProcessingTextColor);
    auto& loaderObject = RoomPart(*panel, "Loader", {0.05f, 0.35f}, {0.95f, 0.5f});
    ScreenLabel(loaderObject, "Downloading", 22.0f, ProcessingTextColor);
    auto& bar = RoomPart(*panel, "ProgressBar", {0.1f, 0.12f}, {0.9f, 0.28f});
    bar.addComponent<platform::Image>().setColor(RoomLockColor);
    // The fill starts with both horizontal anchors at 0, so it has no width at the left edge until
    // the slider, which gets it as its fill rectangle, widens it.
    auto& fill = RoomPart(bar, "Fill", {0, 0}, {0, 1});
    fill.addComponent<platform::Image>().setColor(RoomBarColor);
    auto& slider = bar.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    auto& close = RoomButton(*panel, "Close", "X", {0.82f, 0.62f}, {0.97f, 0.95f}, RoomLockColor);
    auto& screen = panel->addComponent<ombrix::systems::bundles::AssetLoadProcessingScreenUI>();
    // These pointers lead to parts of the same panel, so the component and what it drives belong
    // to one object tree. They are set before the panel is handed over as a template.
    screen.closeButton = &close;
    screen.loaderObject = &loaderObject;
    screen.progressBarObject = &bar;
    screen.progressBar = &slider;
    // The loader and the bar show once a tracked download has taken a moment.
    loaderObject.setActive(false);
    bar.setActive(false);
    ombrix::ui::popups::CrossTheCloses(*panel);
    // The panel is detached, so no scene object owns it. It is passed as a shared pointer because
    // the local one ends with this function.
    popup->SetContentTemplate(panel);
}

// The new-room button's click. Its look and when it shows belong to the room's interface: the
// object of that name is used when the scene has one, else a plain button is made, hidden until
// the room's completion list shows it.
void NewRoomButtonRow(const RoomUnlockParts& parts) {
    using Listener = deco::DecorationUnlockNewRoomButtonListener;
    auto* object = parts.rows.scene.find(Listener::ObjectName);
    if (!object) {
        // Uses the map's canvas when there is one and otherwise makes an object to hang the button
        // on. The fallback is reached only when the scene has no object of the listener's name.
        auto& canvas = parts.rows.canvas ? *parts.rows.canvas : parts.rows.scene.createGameObject("NewRoomCanvas");
        object = &RoomButton(canvas, Listener::ObjectName, "New room", {0.3f, 0.12f}, {0.7f, 0.2f}, RoomButtonColor)
                      .gameObject();
        // Only a button made here is hidden. One found in the scene keeps the active state it
        // already has.
        object->setActive(false);
    }
    // Existing components are reused and only absent ones added: a second listener on the same
    // object would answer the same click again.
    if (!object->getComponent<platform::Button>()) object->addComponent<platform::Button>();
    auto* listener = object->getComponent<Listener>();
    if (!listener) listener = &object->addComponent<Listener>();
    // The runner is put on the loader's object, not on the button's, so the coroutines it is given
    // are not tied to an object that is switched off and on.
    auto& runner = parts.loader.gameObject().addComponent<ombrix::utilities::common::CoroutineRunner>();
    deco::NewRoomButtonServices services;
    services.signalBus = parts.bus;
    services.popupManager = parts.popups;
    services.conceptAssetLoader = parts.assets;
    services.coroutineRunner = &runner;
    // Kept as a raw pointer, so the container and not the button has to keep the list alive. It is
    // null when nothing is bound under that interface.
    services.conceptSlideListedItems =
        parts.rows.sceneContainer.tryResolve<ombrix::map::IConceptSlideListedItems>().get();
    services.conceptLoader = &parts.loader;
    services.conceptDataModel = parts.model;
    services.tasks = &parts.rows.tasks;
    listener->Construct(services);
    // The audio controller is not part of the services struct and is set separately as a field; it
    // is empty when the project container has none.
    listener->_audioController = parts.rows.project.tryResolve<ombrix::audio::AudioController>();
}

// The floating message of a locked row: the room list's own label template.
std::shared_ptr<ombrix::ui::texts::FloatingTextProvider> RoomListTexts(RoomUnlockParts& parts,
                                                                       platform::GameObject& panel) {
    auto settings = std::make_shared<ombrix::ui::texts::FloatingTextSettings>();
    // The label is detached and stays out of the scene. The settings hold it and the provider is
    // given the settings, so these shared pointers are what keeps the template alive after this
    // function.
    std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("RoomLockText");
    PlaceScreenPart(*label, {0.0f, 0.0f}, {420.0f, 60.0f});
    ScreenLabel(*label, "", 26.0f, platform::Color::white());
    label->addComponent<ombrix::ui::texts::FloatingTextUI>();
    settings->text = label;
    // Equal to the label's own height of 60, so a message moves by one height of itself.
    settings->moveDistance = 60.0f;
    return std::make_shared<ombrix::ui::texts::FloatingTextProvider>(settings, panel.transform(),
                                                                     parts.rows.sceneContainer);
}

// One row of the list: the picture on the left, the name, and the parts of the three states.
deco::RoomStage& RoomRowTemplate(RoomUnlockParts& parts, platform::GameObject& panel,
                                 std::shared_ptr<ombrix::ui::texts::FloatingTextProvider> texts,
                                 std::shared_ptr<ISliderMenuController> slider) {
    // The template hangs under the panel and not under the scroller's content, so it does not
    // count as a row of the list. Its width is 0 here; only the height is meaningful.
    auto& row = ScreenPart(panel, "RoomRow", {0.0f, 0.0f}, {0.0f, RoomRowHeight});
    row.addComponent<platform::Image>().setColor(RoomRowColor);
    auto& stage = row.addComponent<deco::RoomStage>();
    stage.cellIdentifier = "RoomRow";
    stage._conceptImage = &RoomPart(row, "Picture", {0.03f, 0.08f}, {0.33f, 0.92f}).addComponent<platform::Image>();
    auto& name = RoomPart(row, "Name", {0.36f, 0.55f}, {0.97f, 0.92f});
    stage._conceptName = &ScreenLabel(name, "", 30.0f, platform::Color::white());
    stage._grayScaleMaterial = std::make_shared<platform::Material>("UI/GrayScale", "GrayScale");
    auto& spawn = RoomPart(row, "SpawnButtonGroup", {0.36f, 0.1f}, {0.7f, 0.45f});
    auto& preview = RoomButton(spawn, "PreviewButton", "Preview", {0, 0}, {1, 1}, RoomButtonColor);
    auto& previewListener = preview.gameObject().addComponent<deco::ConceptRoomsPreviewListener>();
    // The carrier is resolved by id as well as by type, so that this particular one is found.
    // parts.scenes must already be set here, which RoomUnlockRows sees to before it calls any
    // builder.
    previewListener.Construct(parts.rows.project.tryResolve<deco::ConceptRoomsPreviewListener::IndexCarrier>(
                                  ombrix::signals::DataCarrierIds::ConceptPreviewIndexId),
                              parts.assets, parts.popups, parts.scenes, &parts.rows.tasks);
    previewListener._audioController = parts.rows.project.tryResolve<ombrix::audio::AudioController>();
    stage._spawnButtonGroup = &spawn;
    // Takes exactly the same rectangle as the SlideDecorationButton below, so the two would cover
    // each other if both were active. The stage is given both and has to show at most one.
    auto& badge = RoomPart(row, "CompletedBadge", {0.74f, 0.1f}, {0.97f, 0.45f});
    ScreenLabel(badge, "Done", 24.0f, RoomBarColor);
    stage._completedBadge = &badge;
    // Centred on the picture: the picture runs from 0.03 to 0.33 across and the lock from 0.12 to
    // 0.24, both with their middle at 0.18. It is created after the picture so that it draws on
    // top.
    auto& lock = RoomPart(row, "Lock", {0.12f, 0.3f}, {0.24f, 0.7f});
    // A locked room shows a padlock over its picture.
    lock.addComponent<platform::Image>().sprite = platform::Sprite{"RoomPadlock"};
    stage._lockObject = &lock;
    stage._slideDecorationButton =
        &RoomButton(row, "SlideDecorationButton", "Decorate", {0.74f, 0.1f}, {0.97f, 0.45f}, RoomButtonColor);
    // Covers the whole row and comes after the preview and decorate buttons, so while it is active
    // it lies in front of them and takes their taps. It has to be inactive in a state where those
    // buttons should work. The image is fully transparent and is there to give the button an area
    // to be hit.
    auto& lockMessage = RoomPart(row, "LockMessageButton", {0, 0}, {1, 1});
    lockMessage.addComponent<platform::Image>().setColor(platform::Color{0, 0, 0, 0});
    stage._lockMessageButton = &lockMessage.addComponent<platform::Button>();
    // Both corners are the row's centre, so this part has no size and serves only as a position
    // for the floating message.
    stage._flyTextPosition = &RoomPart(row, "FlyTextPosition", {0.5f, 0.5f}, {0.5f, 0.5f}).transform();
    // Shares its rectangle with SpawnButtonGroup, so a row can sensibly show the progress or the
    // preview button there, not both. Inside it the text is created after the fill and therefore
    // stays readable over it.
    auto& bar = RoomPart(row, "ProgressBar", {0.36f, 0.1f}, {0.7f, 0.45f});
    bar.addComponent<platform::Image>().setColor(RoomLockColor);
    auto& fill = RoomPart(bar, "Fill", {0, 0}, {0, 1});
    fill.addComponent<platform::Image>().setColor(RoomBarColor);
    auto& slide = bar.addComponent<platform::Slider>();
    slide.fillRect = fill.getComponent<platform::RectTransform>();
    stage._progressBar = &slide;
    stage._progressBarText = &ScreenLabel(RoomPart(bar, "Text", {0, 0}, {1, 1}), "", 24.0f, ProcessingTextColor);
    stage._progressBarGroup = &bar;
    // Called once the parts above are all assigned. The texts and slider are this function's own
    // copies, so moving them away leaves the caller's slider usable.
    stage.Construct({parts.model, std::move(texts), std::move(slider), &parts.loader, parts.bus});
    // Keeps the template from showing as a stray row over the panel.
    row.setActive(false);
    return stage;
}

// The room list over the map: opened by the top bar's rooms button, left by its back button or
// by any slide of the map's menu (a row's slide to the room among them).
void RoomListRow(RoomUnlockParts& parts) {
    // May be null. The list is then still built and can be opened and closed by its buttons, but
    // it does not follow page slides and its open button is not limited to one page.
    const auto slider = parts.rows.sceneContainer.tryResolve<ISliderMenuController>();
    auto& canvas = parts.rows.scene.createGameObject("RoomListCanvas");
    canvas.addComponent<platform::RectTransform>();
    // Higher orders draw later, so the list covers canvases sorted below 600.
    canvas.addComponent<platform::UICanvas>().sortingOrder = 600;
    auto& panel = parts.rows.scene.createGameObject("RoomPanel", &canvas);
    // The panel stops at 0.9 of the height, which leaves the top tenth of the screen uncovered.
    AnchorScreenPart(panel, {0.0f, 0.0f}, {1.0f, 0.9f});
    panel.addComponent<platform::Image>().setColor(RoomPanelColor);
    auto& view = RoomPart(panel, "ScrollView", {0.04f, 0.1f}, {0.96f, 0.97f});
    auto& viewport = RoomPart(view, "Viewport", {0, 0}, {1, 1});
    viewport.addComponent<platform::RectMask>();
    auto& content = viewport.createChild("Content");
    // The anchors are set after the placing call so that they replace whatever it chose. Pinned to
    // the viewport's top edge with a top-left pivot, the content has the viewport's width and
    // grows downwards: five rows of 180 would reach 900 units below that edge.
    auto& contentRect = PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, 0.0f});
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.0f, 1.0f};
    auto& scroll = view.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = viewport.getComponent<platform::RectTransform>();
    auto& list = view.addComponent<platform::RecyclingScroller>();
    list.scrollRect = &scroll;
    auto& back = RoomButton(panel, "RoomListBack", "Back", {0.35f, 0.015f}, {0.65f, 0.08f}, RoomButtonColor);
    // The click handlers hold this reference instead of a plain pointer and test it on each click.
    // The open button sits on the map's bar, outside this canvas, so it can still be clicked after
    // the canvas is destroyed.
    platform::Ref<platform::GameObject> listCanvas(&canvas);
    // Switches the canvas and not the panel. The panel's own flag belongs to the preview handling
    // added below; with two flags, closing a preview cannot reopen a list that was closed.
    back.onClick.AddListener([listCanvas] {
        if (auto* shown = listCanvas.get()) shown->setActive(false);
    });
    auto& template_ = RoomRowTemplate(parts, panel, RoomListTexts(parts, panel), slider);
    auto& roomPanel = panel.addComponent<deco::RoomPanel>();
    roomPanel.theList = &list;
    roomPanel._tmpTextGroup = &panel.addComponent<ombrix::ui::texts::TmpTextGroup>();
    roomPanel.rowTemplate = &template_;
    // Runs after the list, text group and row template are assigned, so that it can rely on them.
    roomPanel.Construct(parts.model, parts.bus, parts.catalogue, &parts.rows.tasks);
    // The preview is drawn in the world under the map's canvases: the list steps aside while a room
    // is previewed and is there again when the preview closes.
    panel.addComponent<deco::OnConceptPreviewActionsSetActive>().Construct(parts.bus);

    // Without a top bar no open button is made, and the list stays hidden as built. The button's
    // vertical anchors are negative, so it hangs below the bar: with a bar 100 units tall it spans
    // from 150 to 230 units under the bar's lower edge.
    if (parts.rows.bar) {
        // Below the map's top bar, clear of the decoration view's top bar under it (its lower 1.2
        // bar heights) and of the daily event's bar hanging from the top bar on the left.
        auto& open =
            RoomButton(*parts.rows.bar, "RoomListButton", "Rooms", {0.33f, -2.3f}, {0.47f, -1.5f}, RoomButtonColor);
        open.onClick.AddListener([listCanvas] {
            if (auto* shown = listCanvas.get()) shown->setActive(true);
        });
        // The button is the map page's: the store and events pages hide it.
        if (slider) open.gameObject().addComponent<ombrix::ui::slider::MainPageOnly>().Construct(slider);
    }
    // The list starts closed. This stands before the early return so that it holds with or without
    // a slider.
    canvas.setActive(false);
    if (!slider) return;
    // Added to the canvas itself because the follower switches off its own object. A slide while
    // the list is closed just sets the flag to false again.
    canvas.addComponent<RoomListPageFollower>().Follow(*slider);
}

}  // namespace

void RoomUnlockRows(map::MapRows& rows) {
    auto* loaderObject = rows.scene.find(deco::ConceptLoader::ObjectName);
    auto* loader = loaderObject ? loaderObject->getComponent<deco::ConceptLoader>() : nullptr;
    // A run without the decoration's room shows none of these.
    if (!loader) return;
    // The services are looked up with tryResolve and may come back empty, except the signal bus,
    // which is asked for with resolve as a binding that has to exist.
    RoomUnlockParts parts{rows,
                          *loader,
                          rows.project.tryResolve<deco::ConceptAssetLoader>(),
                          rows.project.tryResolve<deco::ConceptDataModel>(),
                          rows.project.tryResolve<deco::ConceptReferenceHolder>(),
                          rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>(),
                          rows.project.resolve<platform::SignalBus>().get(),
                          nullptr};
    // The rows cannot be filled without these three, so nothing is built if one is absent. The
    // popup manager is not part of this test and is passed on as it was resolved.
    if (!parts.assets || !parts.model || !parts.catalogue) return;
    parts.scenes = std::make_shared<MapConceptScenes>(rows.scene, rows.project, rows.sceneContainer, *loader);
    // Binding the same instance lets other users of the scene container reach the very object that
    // the preview listener holds.
    rows.sceneContainer.bindInstance<deco::IConceptScenes>(parts.scenes);
    ProcessingScreenRow(parts);
    NewRoomButtonRow(parts);
    RoomListRow(parts);
}

}  // namespace ombrix::decoration
