/*
 * Builds the popups of a level's end as detached templates for the catalog, then gives an opened
 * popup its data and button actions. The two halves meet through names: the builder names a child,
 * and Wire looks that name up in the open window, so both must use LevelScreenButtonNames. Wire
 * runs on each PopupOpened, refreshing a bar's offer each time but adding listeners and goal items
 * once per window.
 */
#include "level_entry/screens/LevelScreens.h"

#include <algorithm>

#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "level_entry/popups/LevelPopups.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::systems::levels {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
namespace palette = ombrix::ui::palette;

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// Canvas units, centred on the screen.
constexpr Vector2 panelSize{360, 260};
constexpr Vector2 titleAt{0, 80};
constexpr Vector2 offerAt{0, 20};
constexpr Vector2 lineSize{320, 50};
constexpr Vector2 buttonSize{140, 60};
// A level number: a few digits, never a long text.
constexpr size_t levelFieldLimit = 6;
constexpr Color crossColour{0.8f, 0.2f, 0.2f, 1.0f};
constexpr Vector2 goalsAt{0, 15};
constexpr Vector2 goalSize{64, 64};
// Distance between item centres: 64 for the item and 12 for the gap. Four goals span 3 * 76 + 64 =
// 292 of the panel's 360 units.
constexpr float goalStep = 76.0f;
constexpr float titleFont = 32.0f;
constexpr float offerFont = 28.0f;
constexpr float labelFont = 24.0f;

// The name serves twice, as the child's name that ScreenButton searches for and as the label the
// player reads, so changing it changes both.
void AddButton(GameObject& panel, const char* name, Vector2 at, Color colour) {
    GameObject& button = panel.createChild(name);
    PlaceScreenPart(button, at, buttonSize);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    GameObject& label = button.createChild("Label");
    auto& rect = label.addComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    ScreenLabel(label, name, labelFont, palette::Label);
}

struct ButtonSpec {
    const char* name;
    Color colour;
};

std::shared_ptr<ombrix::ui::popups::Popup> Screen(const std::string& name, const std::string& title, bool offer,
                                                  const std::vector<ButtonSpec>& buttons, bool goals = false) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    PlaceScreenPart(*panel, {0, 0}, panelSize);
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    GameObject& heading = panel->createChild("Title");
    PlaceScreenPart(heading, titleAt, lineSize);
    ScreenLabel(heading, title, titleFont, palette::TitleInk);
    if (offer) {
        GameObject& text = panel->createChild(LevelScreenButtonNames::Offer);
        PlaceScreenPart(text, offerAt, lineSize);
        ScreenLabel(text, "+0", offerFont, palette::Offer);
    }
    // Filled with the level's goal items when the popup opens.
    if (goals) PlaceScreenPart(panel->createChild(LevelScreenButtonNames::Goals), goalsAt, {panelSize.x, goalSize.y});
    // The buttons share the bottom row, evenly spread.
    const float step = panelSize.x / static_cast<float>(buttons.size() + 1);
    // The step is 360 / (n + 1) and x is measured from the centre: one button lands at 180 - 180 =
    // 0, two at 120 - 180 = -60 and 240 - 180 = 60.
    for (size_t i = 0; i < buttons.size(); ++i)
        AddButton(*panel, buttons[i].name, {step * static_cast<float>(i + 1) - panelSize.x / 2, -70},
                  buttons[i].colour);
    return ombrix::ui::popups::PopupFrom(name, panel);
}

// The instantiated content: the window's last child.
GameObject* Content(const ombrix::ui::popups::Popup& popup) {
    // Taking the last child means that nothing may be added to the window after its content, or
    // Child would search the wrong part.
    GameObject* window = popup.ObjectInScene.get();
    if (!window || window->childCount() == 0) return nullptr;
    return &window->child(window->childCount() - 1);
}

// The part of that name nearest the content's root: a screen may group its parts (the win screen
// holds its ordinary content apart from its level-reach claim).
GameObject* Child(const ombrix::ui::popups::Popup& popup, const std::string& name) {
    GameObject* content = Content(popup);
    if (!content) return nullptr;
    // Searches breadth first, one depth at a time, so a match directly under the root wins over
    // one inside a group; at equal depth the earlier one wins. The root's own name is not
    // compared.
    std::vector<GameObject*> level{content};
    while (!level.empty()) {
        std::vector<GameObject*> next;
        for (GameObject* parent : level)
            for (size_t i = 0; i < parent->childCount(); ++i) {
                if (parent->child(i).name() == name) return &parent->child(i);
                next.push_back(&parent->child(i));
            }
        level = std::move(next);
    }
    return nullptr;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::shared_ptr<GameObject> GoalEntryTemplate(std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider> goals,
                                              Vector2 goalSize) {
    std::shared_ptr<GameObject> item = GameObject::createDetached("Goal");
    PlaceScreenPart(*item, {0, 0}, goalSize);
    auto& ui = item->addComponent<ombrix::systems::levels::MissionObjectUIRetryLevel>();
    ui.Construct(std::move(goals));
    ui.missionImage = platform::Ref<platform::Image>(&item->addComponent<platform::Image>());
    // Tick and cross share one spot towards the item's lower right corner, and the item's
    // component is given both. For a 64 unit goal each is 24 wide and sits 21.3 right of and below
    // the centre.
    GameObject& tick = item->createChild(LevelScreenButtonNames::GoalTick);
    PlaceScreenPart(tick, {goalSize.x / 3, -goalSize.y / 3}, {goalSize.x * 0.375f, goalSize.y * 0.375f});
    tick.addComponent<platform::Image>().setColor(palette::Go);
    GameObject& cross = item->createChild(LevelScreenButtonNames::GoalCross);
    PlaceScreenPart(cross, {goalSize.x / 3, -goalSize.y / 3}, {goalSize.x * 0.375f, goalSize.y * 0.375f});
    cross.addComponent<platform::Image>().setColor(crossColour);
    // The tilt makes the cross a diamond, so shape as well as colour sets it apart from the tick.
    cross.transform().setLocalEulerAngles({0, 0, 45});
    ui.missionCompletedTick = platform::Ref<GameObject>(&tick);
    ui.missionFailedCross = platform::Ref<GameObject>(&cross);
    return item;
}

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

void AddLevelScreens(ombrix::ui::popups::PopupCatalog& catalog,
                     std::shared_ptr<ombrix::data::CoreDataModel> coreDataModel,
                     std::shared_ptr<const platform::GameObject> retryBanner) {
    using Names = LevelScreenButtonNames;
    // The four names share one layout; what differs is the name under which each is added to the
    // catalog.
    for (const auto& name : LevelScreenNames::RetryPopups()) {
        auto retry =
            Screen(name, "Level failed", false, {{Names::Map, palette::Muted}, {Names::Retry, palette::Go}}, true);
        if (retryBanner) retry->Additionals.push_back(retryBanner);
        catalog.Add(std::move(retry));
    }
    catalog.Add(Screen(LevelScreenNames::NoPossibleMoves, "No moves left", false, {{Names::Ok, palette::Go}}));
    // The light mode's popup: the level to play typed into its field, taken by OK.
    auto lite = Screen(LevelScreenNames::GameLiteLevelPlay, "Play", false, {{Names::Ok, palette::Go}});
    // ContentTemplate gives a const view. The cast lets the field and the component be added here,
    // before the popup goes into the catalog, so that windows made later carry them.
    auto& panel = const_cast<GameObject&>(*lite->ContentTemplate());
    GameObject& field = panel.createChild(Names::LevelField);
    PlaceScreenPart(field, offerAt, {160, 50});
    field.addComponent<platform::Image>().setColor(palette::Label);
    GameObject& typed = field.createChild("Text");
    AnchorScreenPart(typed, {0, 0}, {1, 1});
    auto& input = field.addComponent<platform::InputField>();
    input.characterLimit = levelFieldLimit;
    input.textComponent = platform::Ref<platform::UIText>(&ScreenLabel(typed, "", offerFont, palette::TitleInk));
    auto& ui = panel.addComponent<ombrix::systems::levels::GameLiteLevelPlayPopupUI>();
    ui.Construct(std::move(coreDataModel));
    ui.levelInputField = platform::Ref<platform::InputField>(&input);
    // Screen returns just the popup, so the OK button is found again by its name among the panel's
    // direct children.
    for (size_t i = 0; i < panel.childCount(); ++i)
        if (panel.child(i).name() == Names::Ok) ui.levelPlayButton = panel.child(i).getComponent<platform::Button>();
    catalog.Add(std::move(lite));
}

// The button belongs to the open window, so the pointer must not be kept past that window's life.
platform::Button* ScreenButton(const ombrix::ui::popups::Popup& popup, const std::string& name) {
    GameObject* child = Child(popup, name);
    return child ? child->getComponent<platform::Button>() : nullptr;
}

// An empty result can also mean a part whose text is blank; callers cannot tell the two apart.
std::string ScreenText(const ombrix::ui::popups::Popup& popup, const std::string& name) {
    GameObject* child = Child(popup, name);
    const auto* text = child ? child->getComponent<platform::UIText>() : nullptr;
    return text ? text->text : std::string();
}

LevelScreenButtons::LevelScreenButtons(
    ombrix::ui::popups::PopupManager& popups, std::shared_ptr<platform::SignalBus> bus,
    std::function<int32_t()> playOnMoves,
    std::function<std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider>()> goals)
    : popups_(popups), bus_(std::move(bus)), playOnMoves_(std::move(playOnMoves)), goals_(std::move(goals)) {
    // popups_ is a reference and the handler holds a raw this, so the manager has to outlive this
    // object, whose destructor cuts the connection.
    opened_ = popups_.PopupOpened.connect([this](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
        if (popup) Wire(popup);
    });
}

LevelScreenButtons::~LevelScreenButtons() { opened_.disconnect(); }

// Wire hands these values to the Retry listener when a window is first wired, so a later call does
// not reach windows already wired. It has to come before the retry popup opens.
void LevelScreenButtons::SetRetryRoad(std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
                                      ombrix::systems::levels::LoadingScreenController* loadingScreen) {
    retrySceneLoader_ = std::move(sceneLoader);
    retryLoadingScreen_ = platform::Ref<ombrix::systems::levels::LoadingScreenController>(loadingScreen);
}

void LevelScreenButtons::Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
    using Names = LevelScreenButtonNames;
    GameObject* window = popup->ObjectInScene.get();
    if (!window) return;
    const bool bar = Listed(LevelScreenNames::PlayOnBars(), popup->name());
    // The offer is written before the wired check, because a window shown again may grant a
    // different number of moves. playOnMoves_ is called unchecked, so it must be set where a bar
    // can open.
    if (bar) {
        if (GameObject* offer = Child(*popup, Names::Offer))
            if (auto* text = offer->getComponent<platform::UIText>()) text->text = "+" + std::to_string(playOnMoves_());
    }
    // The stack shows a popup again when one above it closes; a window is wired once.
    for (const auto& done : wired_)
        if (done.get() == window) return;
    // A Ref reads null once its window is destroyed, and window is not null here, so a new window
    // at a reused address is not taken for an old one.
    wired_.emplace_back(*window);
    if (Listed(LevelScreenNames::RetryPopups(), popup->name())) ShowGoals(*popup);
    // The retry popup leaves through the loading cover, as the level's quit does.
    if (auto* button = ScreenButton(*popup, Names::Map))
        button->gameObject().addComponent<ombrix::systems::levels::RetryLevelPopupCloseButtonListener>().Construct(
            bus_);
    if (auto* button = ScreenButton(*popup, Names::Retry))
        button->gameObject().addComponent<ombrix::systems::levels::RetryLevelPopupRetryButtonListener>().Construct(
            retrySceneLoader_, retryLoadingScreen_.get());
    // The check makes a press on a popup that is no longer active do nothing. The listener holds a
    // raw this, so this object must outlive the windows it wired.
    if (auto* button = ScreenButton(*popup, Names::Ok))
        button->onClick.AddListener([this, popup] {
            if (popups_.IsPopupActive(popup)) popups_.ClosePopup(popup);
        });
}

// Each item finds its goal by its place in the row, so the i-th made shows the i-th goal.
void LevelScreenButtons::ShowGoals(const ombrix::ui::popups::Popup& popup) const {
    GameObject* row = Child(popup, LevelScreenButtonNames::Goals);
    const auto goals = goals_ ? goals_() : nullptr;
    // A missing row, goal provider or scene leaves the popup without goal items.
    if (!row || !goals || !row->scene()) return;
    const int32_t count = goals->GetMissionsCount();
    const auto item = GoalEntryTemplate(goals, goalSize);
    for (int32_t i = 0; i < count; ++i) {
        GameObject& made = row->scene()->instantiate(*item, row);
        // The row is centred: three goals sit at -76, 0 and 76, two at -38 and 38. The halving is
        // done in float, as integer division would shift an even row by half a step.
        if (auto* rect = made.getComponent<platform::RectTransform>())
            rect->anchoredPosition = {goalStep * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f), 0};
    }
}

}  // namespace ombrix::systems::levels
