/*
 * Builds the treasure's map button and everything behind it in one pass: the object tree under the
 * canvas's left column first, then the components that drive it, then the popups and the two map
 * steps. The parts share one rules controller, taken from the services, and reach each other
 * through it or through references set here. The timer text, the look and the button's controller
 * get their object references before their Construct runs, so Construct can already use them. The
 * button's controller is returned to the caller.
 */
#include "features/live_events/endless_treasure/EndlessTreasureMapRow.h"

#include "features/live_events/endless_treasure/EndlessTreasureSequenceControllers.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "map/sequence/NewSequenceElement.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::features::liveevents {

namespace {

constexpr platform::Color TreasureButtonFace{0.36f, 0.22f, 0.55f, 1.0f};
constexpr platform::Color TreasureThreeBg{0.95f, 0.72f, 0.3f, 1.0f};
constexpr platform::Color TreasureSixBg{0.55f, 0.8f, 0.95f, 1.0f};
constexpr platform::Color TreasureMarker{0.88f, 0.2f, 0.25f, 1.0f};

// Makes the background for one layout as a detached object, outside the scene, and hands it out as
// const, so it serves as a template and is not itself shown. The label tells the layouts apart by
// text as well as by colour.
std::shared_ptr<const platform::GameObject> TreasureBgTemplate(platform::Color colour, const char* label) {
    std::shared_ptr<platform::GameObject> bg =
        platform::GameObject::createDetached(EndlessTreasureMapNames::Background);
    ui::AnchorScreenPart(*bg, {0.08f, 0.55f}, {0.92f, 0.95f});
    bg->addComponent<platform::Image>().setColor(colour);
    auto& text = ui::AnchoredScreenPart(*bg, "Layout", {0.0f, 0.0f}, {1.0f, 1.0f});
    ui::ScreenLabel(text, label, 18.0f, ui::palette::TitleInk);
    return bg;
}

}  // namespace

EndlessTreasureMapButtonController& BuildEndlessTreasureMapRow(platform::GameObject& canvas,
                                                               ui::popups::PopupCatalog& catalog,
                                                               platform::DiContainer& sceneContainer,
                                                               const EndlessTreasureViewServices& services) {
    const auto& rules = services.buttons.systemController;
    // The rules get this scene's popup stack before any part of the row is built, so a part that
    // asks them for a popup during its Construct finds the right one.
    rules->SetPopupManager(services.buttons.popups);

    auto& holder =
        ui::layout::FeatureColumnPart(canvas, ui::layout::FeatureSide::Left, "EndlessTreasureMapButtonHolder");
    auto& object = ui::AnchoredScreenPart(holder, EndlessTreasureMapNames::Button, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The button starts hidden and is filled while inactive; its holder is left active.
    object.setActive(false);
    object.addComponent<platform::Image>().setColor(TreasureButtonFace);
    object.addComponent<platform::Button>();
    auto& bgParent = ui::AnchoredScreenPart(object, "EndlessTreasureMapButtonBgParent", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& title = ui::AnchoredScreenPart(object, "EndlessTreasureTitle", {0.05f, 0.55f}, {0.95f, 0.95f});
    ui::ScreenLabel(title, "Treasure", 22.0f, ui::palette::Label);
    auto& timerObject = ui::AnchoredScreenPart(object, EndlessTreasureMapNames::Timer, {0.05f, 0.05f}, {0.95f, 0.45f});
    auto& timerText = ui::ScreenLabel(timerObject, "", 20.0f, ui::palette::Label);
    auto& marker = ui::AnchoredScreenPart(object, EndlessTreasureMapNames::Marker, {0.82f, 0.78f}, {1.02f, 1.04f});
    marker.addComponent<platform::Image>().setColor(TreasureMarker);
    ui::ScreenCaption(marker, "!", 18.0f, ui::palette::Label);
    marker.setActive(false);

    // This component writes the text it is given; the count itself runs in the timer added to the
    // holder further down.
    auto& text = timerObject.addComponent<EndlessTreasureTimer>();
    text._timerText = &timerText;
    text.Construct(rules);

    auto& listener = object.addComponent<EndlessTreasureMapButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.buttons.audio);
    listener._popupManager = services.buttons.popups;
    listener._endlessTreasureSystemController = rules;

    auto helper = std::make_shared<EndlessTreasureMapButtonBgHelper>();
    // The lookup returns the first entry of a layout, so a second entry for the same layout here
    // would never be used.
    helper->LayoutMapButtonBgModels = {
        {EndlessTreasureLayOutTypeEnum::Three, TreasureBgTemplate(TreasureThreeBg, "x3")},
        {EndlessTreasureLayOutTypeEnum::Six, TreasureBgTemplate(TreasureSixBg, "x6")}};
    auto& look = object.addComponent<EndlessTreasureMapButtonUI>();
    look.leftNotificationButton = &marker;
    look.MapButtonBgTransform = &bgParent;
    look.mapButtonBgHelper = helper;
    look.Construct(rules);

    // The controller sits on the holder, which stays active: a hidden button must still hear a
    // refresh, and the countdown lives on the controller's side as the button's timer.
    auto& activeTimer = holder.addComponent<EndlessTreasureWhileActiveDurationTimer>();
    // Switched off as built, because it reads its count when enabled and has no rules to read from
    // until Construct.
    activeTimer.setEnabled(false);
    activeTimer.Construct(rules);
    auto& controller = holder.addComponent<EndlessTreasureMapButtonController>();
    controller.activeTimer = &activeTimer;
    controller.mapButtonObject = &object;
    controller.Construct(rules);

    AddEndlessTreasurePopups(catalog, canvas, services);
    // The pointer leads to the model but shares ownership with the rules, so a step that holds the
    // model keeps the whole rules object alive and the model cannot dangle.
    const auto model = std::shared_ptr<EndlessTreasureDataModel>(rules, &rules->Model());
    // Both steps are bound under the same type, so their names are what tells them apart; a step
    // bound without its name could not be picked out by a map list.
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(
        std::make_shared<EndlessTreasureMapSequenceControllerNew>(services.buttons.popups, rules, model),
        EndlessTreasureMapSequenceControllerNew::StepName);
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(
        std::make_shared<EndlessTreasureSessionSequenceControllerNew>(services.buttons.popups, rules, model),
        EndlessTreasureSessionSequenceControllerNew::StepName);
    return controller;
}

}  // namespace ombrix::features::liveevents
