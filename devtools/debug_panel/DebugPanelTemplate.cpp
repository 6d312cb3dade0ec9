/*
 * Builds the whole object tree of the debug panel in code and wires its parts into the fields of
 * DebugPanelUI, DebugPanelEntryUI and MessageUI. Small helpers place a part by anchors, give it a
 * fill or label, and assemble buttons, message views and rows from these. The tree stays detached
 * from any scene: DebugPanelUI::CreateViewUI instantiates it, and the onCloned methods then turn
 * the references towards the copy. Button actions are not set here; DebugPanelUI binds them when
 * it awakes.
 */
#include "devtools/debug_panel/DebugPanelTemplate.h"

#include <string>

#include "devtools/debug_panel/DebugPanelUI.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Toggle.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr platform::Color WindowColour{0.07f, 0.08f, 0.11f, 0.92f};
constexpr platform::Color BarColour{0.16f, 0.18f, 0.24f, 1.0f};
constexpr platform::Color ButtonColour{0.25f, 0.32f, 0.46f, 1.0f};
constexpr platform::Color RowColour{0.12f, 0.13f, 0.17f, 1.0f};
constexpr platform::Color FieldColour{0.2f, 0.22f, 0.28f, 1.0f};
constexpr platform::Color FillColour{0.3f, 0.7f, 0.45f, 1.0f};
constexpr platform::Color MarkColour{0.95f, 0.85f, 0.3f, 1.0f};
constexpr platform::Color LabelColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr float LabelSize = 22.0f;

// `from` and `to` are the lower left and upper right corners as fractions of the parent, with y
// running upwards: {0, 0.9} to {1, 1} is the top tenth.
platform::GameObject& Part(platform::GameObject& parent, const std::string& name, platform::Vector2 from,
                           platform::Vector2 to) {
    return ui::AnchoredScreenPart(parent, name, from, to);
}

// With takesPresses false the image is decoration, and a press is left to whatever else lies
// there.
platform::Image& Fill(platform::GameObject& object, platform::Color colour, bool takesPresses = true) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(colour);
    image.raycastTarget = takesPresses;
    return image;
}

platform::UIText& Label(platform::GameObject& parent, const std::string& name, const std::string& text,
                        platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto& label = ui::ScreenLabel(Part(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}), text, LabelSize, LabelColour);
    label.alignment = alignment;
    return label;
}

// The fill goes on the button's own object and the text on a child, so the object that carries the
// Button also has an image to be pressed.
platform::Button& LabelledButton(platform::GameObject& parent, const std::string& name, const std::string& text,
                                 platform::Vector2 from, platform::Vector2 to) {
    platform::GameObject& object = Part(parent, name, from, to);
    Fill(object, ButtonColour);
    Label(object, "Label", text);
    return object.addComponent<platform::Button>();
}

// The name is a key: DebugPanelUI::EmitMessageUI finds a view by its object name, so renaming one
// here means renaming it wherever a builder asks for it.
MessageUI& MessageView(platform::GameObject& templates, const std::string& name) {
    platform::GameObject& view = Part(templates, name, {0.0f, 0.0f}, {1.0f, 1.0f});
    return view.addComponent<MessageUI>();
}

void BuildMessageViews(platform::GameObject& templates, DebugPanelUI& panel) {
    MessageUI& text = MessageView(templates, "TextMessageUI");
    // The label sits on the view's own object and fills it, while the other views put their parts
    // in children.
    text.text = &ui::ScreenLabel(text.gameObject(), "", LabelSize, LabelColour);
    text.text->alignment = platform::TextAlignment::Left;

    MessageUI& action = MessageView(templates, "ActionMessageUI");
    Fill(action.gameObject(), ButtonColour);
    Label(action.gameObject(), "Label", "Run");
    action.button = &action.gameObject().addComponent<platform::Button>();

    MessageUI& toggle = MessageView(templates, "ToggleMessageUI");
    platform::GameObject& box = Part(toggle.gameObject(), "Box", {0.0f, 0.1f}, {0.12f, 0.9f});
    Fill(box, FieldColour);
    auto& toggleComponent = box.addComponent<platform::Toggle>();
    platform::GameObject& mark = Part(box, "Checkmark", {0.2f, 0.2f}, {0.8f, 0.8f});
    // The mark takes no presses, so that they go to the box, which carries the Toggle.
    Fill(mark, MarkColour, false);
    toggleComponent.graphic = &mark;
    // Sets the starting state without telling listeners, as nothing has been chosen yet.
    toggleComponent.SetIsOnWithoutNotify(false);
    toggle.toggle = &toggleComponent;

    MessageUI& slider = MessageView(templates, "SliderMessageUI");
    platform::GameObject& bar = Part(slider.gameObject(), "Bar", {0.0f, 0.25f}, {0.7f, 0.75f});
    Fill(bar, FieldColour);
    auto& sliderComponent = bar.addComponent<platform::Slider>();
    bar.addComponent<platform::SliderHandle>();
    // Both anchors start at x = 0, so the fill has no width until the slider, which gets this
    // rectangle as its fillRect, moves it.
    platform::GameObject& fill = Part(bar, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f});
    Fill(fill, FillColour, false);
    sliderComponent.fillRect = fill.getComponent<platform::RectTransform>();
    slider.slider = &sliderComponent;
    // The bar ends at 0.7 and the number begins at 0.72, which keeps them from touching.
    platform::GameObject& value = Part(slider.gameObject(), "Value", {0.72f, 0.0f}, {1.0f, 1.0f});
    slider.valueText = &ui::ScreenLabel(value, "", LabelSize, LabelColour);

    MessageUI& input = MessageView(templates, "InputMessageUI");
    Fill(input.gameObject(), FieldColour);
    auto& field = input.gameObject().addComponent<platform::InputField>();
    field.textComponent = &Label(input.gameObject(), "Text", "", platform::TextAlignment::Left);
    input.input = &field;

    // A view left out of this list cannot be found by EmitMessageUI, even though its object exists
    // in the tree.
    for (MessageUI* view : {&text, &action, &toggle, &slider, &input}) panel.messageUIprefabs.emplace_back(view);
}

// Serves both the list row template and the full-size display. The width is shared out as title 2
// to 38%, content 40 to 88% and button 90 to 99%.
DebugPanelEntryUI& BuildRow(platform::GameObject& parent, const std::string& name) {
    platform::GameObject& row = Part(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f});
    Fill(row, RowColour, false);
    auto& entry = row.addComponent<DebugPanelEntryUI>();
    platform::GameObject& title = Part(row, "Title", {0.02f, 0.0f}, {0.38f, 1.0f});
    entry.title = &ui::ScreenLabel(title, "", LabelSize, LabelColour);
    entry.title->alignment = platform::TextAlignment::Left;
    // Left empty here; DebugPanelUI::FillRow puts the message view in it and stretches the view to
    // fill it.
    entry.content = Part(row, "Content", {0.4f, 0.08f}, {0.88f, 0.92f}).getComponent<platform::RectTransform>();
    entry.moreButton = &LabelledButton(row, "More", "...", {0.9f, 0.15f}, {0.99f, 0.85f});
    return entry;
}

}  // namespace

// The caller owns the returned tree. The panel's fields refer to objects inside it, so the tree
// has to stay whole for as long as it serves as a template.
std::unique_ptr<platform::GameObject> MakeDebugPanelTemplate() {
    auto root = platform::GameObject::createDetached(DebugPanelTemplateName);
    root->addComponent<platform::RectTransform>();
    auto& canvas = root->addComponent<platform::UICanvas>();
    canvas.sortingOrder = DebugPanelSortingOrder;
    canvas.overrideSorting = true;
    auto& scaler = root->addComponent<platform::CanvasScaler>();
    scaler.referenceResolution = {800.0f, 800.0f};
    scaler.matchWidthOrHeight = 0.5f;
    auto& group = root->addComponent<platform::CanvasGroup>();
    auto& panel = root->addComponent<DebugPanelUI>();
    // SetLock dims the panel and lets presses through by way of this one group on the root.
    panel.canvasGroup = &group;

    // The window is cut into bands that must add up: controls from 0.9 to 1, group buttons from
    // 0.8 to 0.9, and the list from 0 to 0.8.
    platform::GameObject& window = Part(*root, "Window", {0.01f, 0.35f}, {0.7f, 0.99f});
    Fill(window, WindowColour, false);

    platform::GameObject& controls = Part(window, "Controls", {0.0f, 0.9f}, {1.0f, 1.0f});
    Fill(controls, BarColour, false);
    panel.controls = &controls;
    // Six buttons across the bar, the lock first.
    const char* names[] = {"Lock", "Clear", "ShowAll", "HideAll", "Close", "Close5"};
    const char* texts[] = {"Lock", "Clear", "All", "None", "Close", "5 s"};
    // The three arrays run in step: slot i receives the button with name i and text i, so a new
    // button needs an entry in each and a new divisor below.
    platform::Ref<platform::Button>* slots[] = {&panel.lockButton,    &panel.clearButton, &panel.showAllButton,
                                                &panel.hideAllButton, &panel.closeButton, &panel.close5Button};
    for (int i = 0; i < 6; ++i) {
        // Each button gets a sixth of the bar less 0.005 at either side: for i = 1, `from` is
        // about 0.167 and the button spans about 0.172 to 0.328.
        const float from = static_cast<float>(i) / 6.0f;
        *slots[i] =
            &LabelledButton(controls, names[i], texts[i], {from + 0.005f, 0.1f}, {from + 1.0f / 6.0f - 0.005f, 0.9f});
    }

    platform::GameObject& groups = Part(window, "Groups", {0.0f, 0.8f}, {1.0f, 0.9f});
    auto& grid = groups.addComponent<platform::GridLayoutGroup>();
    grid.cellSize = {150.0f, 34.0f};
    grid.spacing = {6.0f, 4.0f};
    grid.padding.left = 6.0f;
    grid.padding.top = 4.0f;
    panel.groups = &groups;

    platform::GameObject& list = Part(window, "List", {0.0f, 0.0f}, {1.0f, 0.8f});
    // Clips the rows to the list area, so that scrolled rows do not run over the group buttons.
    list.addComponent<platform::RectMask>();
    // Unseen, it gives the drag a place to start between the rows.
    Fill(list, platform::Color::clear());
    auto& scroll = list.addComponent<VirtualizedScroll>();
    list.addComponent<DebugPanelListDrag>().scroll = &scroll;
    scroll.spacing = 4.0f;
    scroll.padding[0] = 6;
    scroll.padding[1] = 6;
    scroll.padding[2] = 6;
    panel.list = &list;
    panel.virtualizedScroll = &scroll;

    // Reaches up to 0.9 and so covers the group row as well, leaving the control bar in view.
    // DebugPanelUI shows either this area or the list.
    platform::GameObject& expanded = Part(window, "Expanded", {0.0f, 0.0f}, {1.0f, 0.9f});
    Fill(expanded, WindowColour, false);
    panel.fullScreenEntryUI = &BuildRow(expanded, "FullScreenEntryUI");
    panel.expandedMessage = &expanded;

    platform::GameObject& locked = Part(*root, "Locked", {0.01f, 0.95f}, {0.12f, 0.99f});
    auto& lockedGroup = locked.addComponent<platform::CanvasGroup>();
    // While locked, the root group is half transparent and blocks no presses; without this flag
    // the unlock button would follow it and could not be pressed.
    lockedGroup.ignoreParentGroups = true;
    panel.unlockButton = &LabelledButton(locked, "Unlock", "Debug", {0.0f, 0.0f}, {1.0f, 1.0f});
    panel.lockedUI = &locked;

    platform::GameObject& templates = Part(*root, "Templates", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Everything below here is a pattern to copy and not part of the visible panel; the inactive
    // parent keeps it all off the screen.
    templates.setActive(false);
    panel.entryUI = &BuildRow(templates, "DebugPanelEntryUI");
    platform::GameObject& groupButton = Part(templates, "GroupButton", {0.0f, 0.0f}, {1.0f, 1.0f});
    Fill(groupButton, ButtonColour);
    groupButton.addComponent<platform::Button>();
    Label(groupButton, "Title", "");
    // Its parts are left unset, because DebugPanelGroupUI::Initialize looks them up on the copy:
    // image and button on the object itself, the title among its children.
    panel.groupButtonPrefab = &groupButton.addComponent<DebugPanelGroupUI>();
    BuildMessageViews(templates, panel);
    return root;
}

}  // namespace ombrix::gameplay::match3
