/*
 * Builds one titled popup on first use, adds it to the popup catalogue and opens it through the
 * popup manager. The manager's PopupOpened event then leads to WireClose, which fills the window
 * standing in the scene with the ad timer line and the close listeners. So popup_ is the asset,
 * kept from the first Open on, and wired_ remembers which scene window has already been filled.
 */
#include "apps/window/DeveloperPopup.h"

#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "store/ads/AdTimerTextCounter.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/TitledPopup.h"

namespace velmora::window {

namespace {

// A light grey panel with a near-black title, unlike the game's warm panels, so the developer's
// popup is never taken for one of the game's; its Close is every popup's cross.
ombrix::ui::popups::TitledPopupSpec DeveloperPopupSpec(DeveloperPopup::Place place) {
    ombrix::ui::popups::TitledPopupSpec spec;
    spec.name = DeveloperPopup::name;
    spec.contentName = "Content_Developer";
    spec.title = DeveloperPopup::title;
    spec.buttonName = "Close";
    spec.buttonLabel = DeveloperPopup::closeLabel;
    spec.panelColour = {0.9f, 0.9f, 0.9f, 1.0f};
    spec.titleColour = {0.05f, 0.05f, 0.1f, 1.0f};
    spec.buttonColour = ombrix::ui::palette::Go;
    spec.panelSize = {440, 440};
    spec.titleAt = {0, 180};
    spec.buttonAt = {0, -170};
    // The map's popup gets a name of its own, Popup_Developer_Map, beside the level's
    // Popup_Developer; title, colours and layout are the same for both.
    if (place == DeveloperPopup::Place::Map) spec.name = std::string(DeveloperPopup::name) + "_Map";
    return spec;
}

}  // namespace

// The listener captures this, so it must be gone from the manager's event before the object is.
DeveloperPopup::~DeveloperPopup() { opened_.disconnect(); }

void DeveloperPopup::Build() {
    popup_ = ombrix::ui::popups::MakeTitledPopup(DeveloperPopupSpec(place_));
    catalog_->Add(popup_);
    opened_ = manager_->PopupOpened.connect(
        [this](const std::shared_ptr<ombrix::ui::popups::Popup>& opened) { WireClose(opened); });
}

void DeveloperPopup::Open() {
    // Build runs once only: a second run would add another popup to the catalogue and leave popup_
    // pointing away from the first.
    if (!popup_) Build();
    if (IsOpen()) return;
    manager_->OpenPopup(popup_);
}

// Before the first Open there is no popup yet, and the answer is false.
bool DeveloperPopup::IsOpen() const { return popup_ && manager_->IsPopupInStack(popup_); }

void DeveloperPopup::WireClose(const std::shared_ptr<ombrix::ui::popups::Popup>& opened) {
    // The event reports whichever popup the manager opened, so others are turned away here.
    if (opened != popup_ || !popup_->ObjectInScene) return;
    platform::Transform* content = popup_->PopupTransformInScene();
    if (!content) return;
    // The stack shows a popup again when one above it closes; its button is wired once.
    platform::GameObject& window = *popup_->ObjectInScene.get();
    if (wired_.get() == &window) return;
    wired_ = window;
    platform::GameObject& panel = content->gameObject();
    if (project_) {
        auto& line = ombrix::ui::ScreenPart(panel, "AdTimer", {0, 140}, {300, 30});
        auto& text = ombrix::ui::ScreenLabel(line, "", 20.0f, {0.05f, 0.05f, 0.1f, 1.0f});
        auto& counter = line.addComponent<ombrix::store::ads::AdTimerTextCounter>();
        counter.textTimer = platform::Ref<platform::UIText>(&text);
        counter.updatePeriod = 0.5f;
        counter.Construct(project_->tryResolve<ombrix::data::PlayerData>(),
                          project_->tryResolve<ombrix::data::CoreDataModel>(),
                          project_->tryResolve<ombrix::gameplay::loop::AdsController>());
    }
    // Looks at the panel's direct children only. Each child with a Button closes the popup, so a
    // button added there for another purpose would close it too.
    for (size_t i = 0; i < panel.childCount(); ++i) {
        auto* button = panel.child(i).getComponent<platform::Button>();
        if (!button) continue;
        button->onClick.AddListener([this] {
            // Asked at the click, not at the wiring: a click while the popup is not the active one
            // closes nothing.
            if (manager_->IsPopupActive(popup_)) manager_->ClosePopup(popup_);
        });
    }
}

}  // namespace velmora::window
