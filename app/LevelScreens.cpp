/*
 * Builds the level's popups in code and connects their buttons to the game. AddLevelScreens puts a
 * content template for each popup name into the catalog; when the popup manager opens one,
 * LevelScreenButtons finds the buttons in the instantiated window by child name and attaches
 * listeners that fire signals or close the popup. The same name constants serve to build, look up
 * and caption the buttons, so both halves must keep using them.
 */
#include "app/LevelScreens.h"

#include <algorithm>

#include "foundation/signals/GameSignals.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace velmora::app {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// A light panel with a dark title, green and grey buttons with white labels; canvas units,
// centred on the screen.
constexpr Color panelColour{0.93f, 0.9f, 0.84f, 1.0f};
constexpr Color titleColour{0.1f, 0.08f, 0.2f, 1.0f};
constexpr Color offerColour{0.55f, 0.25f, 0.05f, 1.0f};
constexpr Color goColour{0.16f, 0.67f, 0.35f, 1.0f};
constexpr Color stopColour{0.55f, 0.55f, 0.6f, 1.0f};
constexpr Color labelColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vector2 panelSize{360, 260};
constexpr Vector2 titleAt{0, 80};
constexpr Vector2 offerAt{0, 20};
constexpr Vector2 lineSize{320, 50};
constexpr Vector2 buttonSize{140, 60};
constexpr float titleFont = 32.0f;
constexpr float offerFont = 28.0f;
constexpr float labelFont = 24.0f;

platform::RectTransform& Place(GameObject& object, Vector2 at, Vector2 size) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

// Raycasts are switched off so that a label lying over its button does not take the press meant
// for the button.
void AddText(GameObject& object, const std::string& text, float size, Color colour) {
    auto& label = object.addComponent<platform::UIText>();
    label.text = text;
    label.fontSize = size;
    label.setColor(colour);
    label.raycastTarget = false;
}

// The name is both the child's lookup key and the caption the player reads, so changing it alters
// the two together. The label's anchors run from 0 to 1 on both axes, which ties it to the
// button's full area.
void AddButton(GameObject& panel, const char* name, Vector2 at, Color colour) {
    GameObject& button = panel.createChild(name);
    Place(button, at, buttonSize);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    GameObject& label = button.createChild("Label");
    auto& rect = label.addComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    AddText(label, name, labelFont, labelColour);
}

struct ButtonSpec {
    const char* name;
    Color colour;
};

// The panel is a detached template held by the popup, not the object the player sees; later text
// changes and listeners go to the instance in the popup's window.
std::shared_ptr<ombrix::ui::popups::Popup> Screen(const std::string& name, const std::string& title, bool offer,
                                                  const std::vector<ButtonSpec>& buttons) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    Place(*panel, {0, 0}, panelSize);
    panel->addComponent<platform::Image>().setColor(panelColour);
    GameObject& heading = panel->createChild("Title");
    Place(heading, titleAt, lineSize);
    AddText(heading, title, titleFont, titleColour);
    if (offer) {
        GameObject& text = panel->createChild(LevelScreenButtonNames::Offer);
        Place(text, offerAt, lineSize);
        // Only a placeholder: Wire writes the real number of moves each time the bar opens.
        AddText(text, "+0", offerFont, offerColour);
    }
    // The buttons share the bottom row, evenly spread.
    const float step = panelSize.x / static_cast<float>(buttons.size() + 1);
    // X is measured from the panel's centre, hence the subtraction of half its width. A single
    // button gives a step of 360 / 2 = 180 and lands at 180 - 180 = 0, the middle.
    for (size_t i = 0; i < buttons.size(); ++i)
        AddButton(*panel, buttons[i].name, {step * static_cast<float>(i + 1) - panelSize.x / 2, -70},
                  buttons[i].colour);
    auto popup = std::make_shared<ombrix::ui::popups::Popup>(name);
    popup->SetContentTemplate(panel);
    return popup;
}

// The instantiated content: the window's last child.
GameObject* Content(const ombrix::ui::popups::Popup& popup) {
    // A popup without a window, or with an empty one, gives null. The count is checked first
    // because the index below subtracts one from it. Anything appended to the window after the
    // content would be taken for the content instead.
    GameObject* window = popup.ObjectInScene.get();
    if (!window || window->childCount() == 0) return nullptr;
    return &window->child(window->childCount() - 1);
}

// Searches direct children of the content only, so a button is found but the Label inside it is
// not. The first match wins.
GameObject* Child(const ombrix::ui::popups::Popup& popup, const std::string& name) {
    GameObject* content = Content(popup);
    if (!content) return nullptr;
    for (size_t i = 0; i < content->childCount(); ++i)
        if (content->child(i).name() == name) return &content->child(i);
    return nullptr;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// This list decides both which bars the catalog gets and which popups Wire treats as having an
// offer line, so a name added here gets both.
const std::vector<std::string>& LevelScreenNames::PlayOnBars() {
    static const std::vector<std::string> names{"Bar_PlayOn", "Bar_PlayOn_Hard", "Bar_PlayOn_SuperHard",
                                                "Bar_GameLitePlayOn"};
    return names;
}

const std::vector<std::string>& LevelScreenNames::RetryPopups() {
    static const std::vector<std::string> names{"Popup_RetryLevel", "Popup_RetryLevel_Hard",
                                                "Popup_RetryLevel_SuperHard", "Popup_GameLiteRetryLevel"};
    return names;
}

// The button names given here settle what a screen can do, since Wire picks a listener by name.
// Only the play-on bars carry an offer line.
void AddLevelScreens(ombrix::ui::popups::PopupCatalog& catalog) {
    using Names = LevelScreenButtonNames;
    for (const auto& name : LevelScreenNames::PlayOnBars())
        catalog.Add(Screen(name, "Out of moves!", true, {{Names::Continue, goColour}, {Names::Close, stopColour}}));
    for (const auto& name : LevelScreenNames::RetryPopups())
        catalog.Add(Screen(name, "Level failed", false, {{Names::Map, goColour}}));
    catalog.Add(Screen(LevelScreenNames::NoPossibleMoves, "No moves left", false, {{Names::Ok, goColour}}));
    catalog.Add(Screen(LevelScreenNames::GameLiteLevelPlay, "Play", false, {{Names::Ok, goColour}}));
}

// Null when the window, the child or its Button component is absent, which lets Wire probe every
// popup for every button.
platform::Button* ScreenButton(const ombrix::ui::popups::Popup& popup, const std::string& name) {
    GameObject* child = Child(popup, name);
    return child ? child->getComponent<platform::Button>() : nullptr;
}

// An empty result can mean a missing text as well as a blank one.
std::string ScreenText(const ombrix::ui::popups::Popup& popup, const std::string& name) {
    GameObject* child = Child(popup, name);
    const auto* text = child ? child->getComponent<platform::UIText>() : nullptr;
    return text ? text->text : std::string();
}

// The popup manager is kept by reference and must outlive this object, whose destructor still uses
// the connection made on it.
LevelScreenButtons::LevelScreenButtons(ombrix::ui::popups::PopupManager& popups,
                                       std::shared_ptr<platform::SignalBus> bus, std::function<int32_t()> playOnMoves)
    : popups_(popups), bus_(std::move(bus)), playOnMoves_(std::move(playOnMoves)) {
    opened_ = popups_.PopupOpened.connect([this](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
        if (popup) Wire(popup);
    });
}

// The handler captures this, so it has to be cut off before the members go.
LevelScreenButtons::~LevelScreenButtons() { opened_.disconnect(); }

// Runs on every opening. The offer is rewritten before the check for an already wired window, so a
// bar shown again displays the current count: playOnMoves_ returning 5 gives "+5".
void LevelScreenButtons::Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
    using Names = LevelScreenButtonNames;
    GameObject* window = popup->ObjectInScene.get();
    if (!window) return;
    const bool bar = Listed(LevelScreenNames::PlayOnBars(), popup->name());
    if (bar) {
        if (GameObject* offer = Child(*popup, Names::Offer))
            if (auto* text = offer->getComponent<platform::UIText>()) text->text = "+" + std::to_string(playOnMoves_());
    }
    // The stack shows a popup again when one above it closes; a window is wired once.
    for (const auto& done : wired_)
        if (done.get() == window) return;
    // Windows are compared by object rather than by popup name, so a popup that comes back with a
    // new window has its new buttons wired. Without the record, each reopening would add another
    // listener and one press would fire its signal several times.
    wired_.emplace_back(*window);
    // The three signal listeners hold their own share of the bus and do not touch this object.
    // They only fire; closing the popup is left to whoever handles the signal.
    if (auto* button = ScreenButton(*popup, Names::Continue))
        button->onClick.AddListener([bus = bus_] { bus->Fire(ombrix::gameplay::match3::SignalPlayOnSuccess{true}); });
    if (auto* button = ScreenButton(*popup, Names::Close))
        button->onClick.AddListener([bus = bus_] { bus->Fire(ombrix::signals::SignalPlayOnFail{}); });
    if (auto* button = ScreenButton(*popup, Names::Map))
        button->onClick.AddListener([bus = bus_] { bus->Fire(ombrix::signals::OmbSignalLoadScene{}); });
    // Unlike the listeners above, this one reaches popups_ through this, so the object must still
    // exist when the button is pressed.
    if (auto* button = ScreenButton(*popup, Names::Ok))
        button->onClick.AddListener([this, popup] {
            // A press that arrives when the popup is no longer active is ignored.
            if (popups_.IsPopupActive(popup)) popups_.ClosePopup(popup);
        });
}

}  // namespace velmora::app
