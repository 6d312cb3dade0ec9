/*
 * Builds the announcement's content as a detached object tree and returns it wrapped as a popup
 * under the name the controller opens. Each animated part is created under the panel and then
 * stored in the introduction component, which later plays what was laid out here. The prompt's
 * listener receives the popup stack, so a tap can close the popup by that same name.
 */
#include <string>
#include <utility>

#include "map/sequence/NewCorvUpdate.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::map::sequence {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

constexpr Color kNewCorvPanel{0.95f, 0.92f, 0.86f, 1.0f};
constexpr Color kNewCorvMascot{0.2f, 0.24f, 0.36f, 1.0f};
constexpr Color kNewCorvBar{0.98f, 0.78f, 0.25f, 1.0f};
constexpr Color kNewCorvBox{0.55f, 0.35f, 0.6f, 1.0f};
constexpr Color kNewCorvPrompt{0.2f, 0.55f, 0.35f, 1.0f};

}  // namespace

std::shared_ptr<ombrix::ui::popups::Popup> MakeNewCorvUpdatePopup(
    std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager) {
    auto content = GameObject::createDetached(NewCorvUpdateSequenceController::SequencePopup);
    content->addComponent<platform::RectTransform>().sizeDelta = {560.0f, 440.0f};
    content->addComponent<platform::Image>().setColor(kNewCorvPanel);
    ombrix::ui::ScreenLabel(ombrix::ui::ScreenPart(*content, "Title", {0.0f, 180.0f}, {500.0f, 50.0f}), "What's new",
                            34.0f, ombrix::ui::palette::Ink);

    auto& intro = content->addComponent<NewCorvUpdateManager>();
    // Starts 420 left of the origin, past the panel's half width of 280, and travels 250 units to
    // the target at -170.
    GameObject& mascot = ombrix::ui::ScreenPart(*content, "Corvane", {-420.0f, 60.0f}, {140.0f, 180.0f});
    mascot.addComponent<platform::Image>().setColor(kNewCorvMascot);
    // These references point into this template; a clone swaps them for its own parts in onCloned.
    intro.corvane = &mascot;
    // A marker without a graphic, there only to give the slide its end position.
    intro.corvaneTargetPos =
        &ombrix::ui::ScreenPart(*content, "CorvaneTarget", {-170.0f, 60.0f}, {1.0f, 1.0f}).transform();
    intro.corvaneMovementDuration = 0.6f;
    GameObject& bar = ombrix::ui::ScreenPart(*content, "Bar", {90.0f, 110.0f}, {300.0f, 30.0f});
    bar.addComponent<platform::Image>().setColor(kNewCorvBar);
    intro.bar = &bar;
    // The boxes sit at x = -10, 90 and 190, centred on the bar's 90, with gaps of 100 - 80 = 20.
    // The order they are added is the order they grow.
    for (int i = 0; i < 3; ++i) {
        GameObject& box = ombrix::ui::ScreenPart(*content, "ItemBox" + std::to_string(i + 1),
                                                 {-10.0f + 100.0f * static_cast<float>(i), 20.0f}, {80.0f, 80.0f});
        box.addComponent<platform::Image>().setColor(kNewCorvBox);
        intro.itemBoxes.emplace_back(&box);
    }
    // The box delay keeps its default of 0, so the prompt comes about 3.45 s after enabling: 0.6
    // slide, 0.1 bar, 3 x 0.25 boxes and the 2 s hold.
    intro.itemBoxesScaleDuration = 0.25f;
    GameObject& prompt = ombrix::ui::ScreenPart(*content, "TapToContinue", {0.0f, -150.0f}, {320.0f, 60.0f});
    prompt.addComponent<platform::Image>().setColor(kNewCorvPrompt);
    prompt.addComponent<platform::Button>();
    prompt.addComponent<NewCorvTapToContinueButtonListener>()._popupManager = std::move(popupManager);
    ombrix::ui::ScreenLabel(ombrix::ui::ScreenPart(prompt, "Label", {0.0f, 0.0f}, {300.0f, 50.0f}), "Tap to continue",
                            26.0f, Color::white());
    intro.tapToContinue = &prompt;

    return ombrix::ui::popups::PopupFrom(NewCorvUpdateSequenceController::SequencePopup, std::move(content));
}

}  // namespace ombrix::map::sequence
