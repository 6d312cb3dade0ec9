/*
 * Shows the DebugPanel model on screen and turns button presses into changes of what is shown. The
 * model's events only set flags; update then either refreshes the visible rows or rebuilds the
 * list from the entries of the shown groups, with a MessageUIBuilder chosen by message type for
 * each. The scroll asks this class for row bodies, and rows and message views are parked under an
 * inactive reserve object for reuse. awake must run before any of this works, and Forget undoes
 * its ties to the model.
 */
#include "devtools/debug_panel/DebugPanelUI.h"

#include <algorithm>

#include "core/geometry/QMath.h"
#include "core/utilities/TypeRegistry.h"
#include "core/utilities/Utils.h"
#include "devtools/debug_panel/DebugPanelModule.h"
#include "devtools/debug_panel/DebugVariable.h"
#include "devtools/debug_panel/MessageUIBuilders.h"
#include "foundation/common/OmbUtil.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/routines/Wait.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

namespace bu = brintel::utilities;

namespace {

// Holds a Ref and not a bare pointer, so Instance can answer null when there is no panel.
platform::Ref<DebugPanelUI>& InstanceRef() {
    static platform::Ref<DebugPanelUI> instance;
    return instance;
}

// A rectangle is placed by its anchors (moving its transform would move its anchored place with
// it), so only a plain object is put back at its parent's origin.
void ResetTransform(platform::GameObject& object) {
    if (!object.getComponent<platform::RectTransform>()) object.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

void Show(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (platform::GameObject* object = part.get()) object->setActive(shown);
}

// Searches the roots in scene order and returns the first panel found, or null.
DebugPanelUI* FindPanel(const platform::Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (auto* panel = scene.root(i).getComponentInChildren<DebugPanelUI>(true)) return panel;
    return nullptr;
}

// The panel's own settings: its scale and one sample of every editor, each sample keeping its
// value here.
struct SampleValues {
    bool flag = false;
    float number = 0.0f;
    int whole = 0;
    std::string text = "Hello";
};

}  // namespace

// A copied view still refers to the template's parts; the map swaps each reference for its
// counterpart in the copy. Without it, a copy would write into the template's label.
void MessageUI::onCloned(const platform::CloneMap& map) {
    text = map.map(text);
    button = map.map(button);
    toggle = map.map(toggle);
    slider = map.map(slider);
    valueText = map.map(valueText);
    input = map.map(input);
}

// Runs once, at the first setter or click, so callers need no set order. A reference that is
// already filled is kept and the rest are looked up.
void DebugPanelGroupUI::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    if (!background) background = gameObject().getComponent<platform::Image>();
    if (!button) button = gameObject().getComponent<platform::Button>();
    if (!title) title = gameObject().getComponentInChildren<platform::UIText>(true);
    if (platform::Button* own = button.get()) {
        // Clearing first leaves exactly one listener on the button, so one press runs the action
        // once.
        own->onClick.RemoveAllListeners();
        own->onClick.AddListener([self = platform::Ref<DebugPanelGroupUI>(this)] {
            if (self) self->OnClick();
        });
    }
}

void DebugPanelGroupUI::SetTitle(const std::string& text) {
    Initialize();
    if (title) title->text = text;
}

// Changes the hue but keeps the present alpha, because SetGroupVisible uses alpha to tell shown
// groups from hidden ones.
void DebugPanelGroupUI::SetColor(platform::Color color) {
    Initialize();
    if (!background) return;
    color.a = background->color().a;
    background->setColor(color);
}

void DebugPanelGroupUI::SetAlpha(float alpha) {
    Initialize();
    if (!background) return;
    platform::Color color = background->color();
    color.a = alpha;
    background->setColor(color);
}

void DebugPanelGroupUI::onCloned(const platform::CloneMap& map) {
    background = map.map(background);
    button = map.map(button);
    title = map.map(title);
}

void DebugPanelGroupUI::OnClick() {
    Initialize();
    // Calling an empty std::function throws, so a button without an action does nothing instead.
    if (action) action();
}

// Sets the title and its colour; the message view is filled separately by FillRow.
void DebugPanelEntryUI::Setup(const DebugPanel::Entry& entry) {
    if (title) title->text = entry.name;
    SetColor(DebugPanel::GroupToColor(entry.group));
}

void DebugPanelEntryUI::SetColor(platform::Color color) {
    if (title) title->setColor(color);
}

void DebugPanelEntryUI::onCloned(const platform::CloneMap& map) {
    title = map.map(title);
    content = map.map(content);
    moreButton = map.map(moreButton);
    messageUI = map.map(messageUI);
}

namespace {

// Real frame time, independent of any time scale, and 0 when there is no main loop.
float UnscaledDelta() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledDeltaTime() : 0.0f;
}

}  // namespace

void DebugPanelListDrag::OnBeginDrag(const platform::PointerEventData& data) {
    // Starts from where the press began, so the first OnDrag also covers the way to the drag's
    // start: pressed at y = 100 and first dragged at y = 112, the list moves by 12.
    last_ = data.pressPosition;
    if (scroll) scroll->OnBeginDrag();
}

void DebugPanelListDrag::OnDrag(const platform::PointerEventData& data) {
    const platform::Vector2 moved = data.position - last_;
    // Stored on each event, as the scroll is given steps and not the distance from the start.
    last_ = data.position;
    if (scroll) scroll->OnDrag(moved, UnscaledDelta());
}

void DebugPanelListDrag::OnEndDrag(const platform::PointerEventData&) {
    if (scroll) scroll->OnEndDrag(UnscaledDelta());
}

// Copies the wiring and the row size but none of the running state, such as connections, group
// buttons, reserves and dirty flags, which belong to the source panel. The copied references still
// point into the source until onCloned maps them, so a new wired field has to be added in both
// places.
DebugPanelUI::DebugPanelUI(const DebugPanelUI& other)
    : Cloneable(other),
      IPrefabProvider(other),
      canvasGroup(other.canvasGroup),
      controls(other.controls),
      groups(other.groups),
      lockedUI(other.lockedUI),
      list(other.list),
      expandedMessage(other.expandedMessage),
      lockButton(other.lockButton),
      unlockButton(other.unlockButton),
      clearButton(other.clearButton),
      showAllButton(other.showAllButton),
      hideAllButton(other.hideAllButton),
      closeButton(other.closeButton),
      close5Button(other.close5Button),
      virtualizedScroll(other.virtualizedScroll),
      messageUIprefabs(other.messageUIprefabs),
      groupButtonPrefab(other.groupButtonPrefab),
      entryUI(other.entryUI),
      fullScreenEntryUI(other.fullScreenEntryUI),
      rowSize(other.rowSize) {}

// Covers a panel that goes without onDestroy. After onDestroy, or if awake did not run, Forget
// returns at once.
DebugPanelUI::~DebugPanelUI() { Forget(); }

void DebugPanelUI::onCloned(const platform::CloneMap& map) {
    canvasGroup = map.map(canvasGroup);
    controls = map.map(controls);
    groups = map.map(groups);
    lockedUI = map.map(lockedUI);
    list = map.map(list);
    expandedMessage = map.map(expandedMessage);
    lockButton = map.map(lockButton);
    unlockButton = map.map(unlockButton);
    clearButton = map.map(clearButton);
    showAllButton = map.map(showAllButton);
    hideAllButton = map.map(hideAllButton);
    closeButton = map.map(closeButton);
    close5Button = map.map(close5Button);
    virtualizedScroll = map.map(virtualizedScroll);
    // Taken by reference so that the list's own elements are replaced.
    for (auto& prefab : messageUIprefabs) prefab = map.map(prefab);
    groupButtonPrefab = map.map(groupButtonPrefab);
    entryUI = map.map(entryUI);
    fullScreenEntryUI = map.map(fullScreenEntryUI);
}

DebugPanelUI* DebugPanelUI::Instance() { return InstanceRef().get(); }

// A panel already in the scene is returned whatever the build and the template. Otherwise one is
// made, and null is the answer outside development builds, without a template, or when the
// template holds no DebugPanelUI.
DebugPanelUI* DebugPanelUI::CreateViewUI(platform::Scene& scene, const platform::GameObject* panelTemplate) {
    if (DebugPanelUI* found = FindPanel(scene)) {
        InstanceRef() = found;
        return found;
    }
    if (!ombrix::utilities::common::OmbUtil::IsEditorOrDevBuild() || !panelTemplate) return nullptr;
    platform::GameObject& copy = scene.instantiate(*panelTemplate);
    auto* panel = copy.getComponent<DebugPanelUI>();
    if (!panel) {
        // The copy is already in the scene, so it must be taken out again before giving up.
        copy.destroy();
        return nullptr;
    }
    copy.setName(ObjectName);
    ResetTransform(copy);
    copy.setActive(true);
    InstanceRef() = panel;
    return panel;
}

// Does not deactivate the panel: it locks it and hides every group with a button, so the next
// update leaves the list empty and the unlock button stays.
void DebugPanelUI::Hide(platform::Scene& scene) {
    DebugPanelUI* panel = FindPanel(scene);
    if (!panel) return;
    panel->SetLock(true);
    panel->ExpandAll(false);
}

void DebugPanelUI::awake() {
    // Spare rows and message views are parented here; since it is inactive, they vanish without
    // being deactivated one by one.
    platform::GameObject& reserve = gameObject().createChild("Reserve");
    ResetTransform(reserve);
    reserve.setActive(false);
    reserveRoot_ = &reserve;
    if (entryUI) entryUI->gameObject().setActive(false);
    // The scroll gets its row bodies through this panel, so the link has to exist before the first
    // SetList.
    if (virtualizedScroll) virtualizedScroll->provider = this;
    BindButtons();
    SetLock(true);
    ExpandMessage(false);
    BuildSettings();
    DebugPanel::AddListener(this);
    // Tells Forget that there is a listener and connections to undo.
    listening_ = true;
    // An in-place change needs just a refresh of the rows on show, while a new entry or message
    // changes what the list holds and asks for a rebuild. The handlers capture the bare `this`, so
    // the connections must be cut before the panel goes.
    connections_ += DebugPanel::onLog().connect([this] { isDirty_ = true; });
    connections_ += DebugPanel::onNewEntry().connect([this](const auto&) { isDirtyFull_ = true; });
    connections_ += DebugPanel::onNewMessage().connect([this](const auto&) { isDirtyFull_ = true; });
    // What the model held before the panel came (its own settings among it) is listed at once,
    // not only after the next post.
    isDirtyFull_ = true;
}

// A button missing from the template is skipped. Old listeners are removed so that each button
// keeps a single action.
void DebugPanelUI::BindButtons() {
    const auto bind = [](const platform::Ref<platform::Button>& button, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    };
    bind(lockButton, [this] { SetLock(true); });
    bind(unlockButton, [this] { SetLock(false); });
    bind(clearButton, [this] { Clear(); });
    bind(showAllButton, [this] { ExpandAll(true); });
    bind(hideAllButton, [this] { ExpandAll(false); });
    bind(closeButton, [this] { Close(); });
    // On the shared runner, so that the wait outlives the panel's own deactivation.
    bind(close5Button, [this] { GlobalCoroutine::Run(CloseFor5Seconds()); });
}

void DebugPanelUI::BuildSettings() {
    if (auto* scaler = gameObject().getComponentInChildren<platform::CanvasScaler>(true)) {
        // The two functions below live in the model, apart from the scaler, so they hold a Ref and
        // test it: with the scaler gone, reading gives 0 and writing does nothing.
        platform::Ref<platform::CanvasScaler> held(scaler);
        DebugPanel::Log(
            "Scale", SettingsGroup,
            std::make_shared<DebugVariableRange<float>>(
                [held] {
                    return held ? static_cast<float>(brintel::QMath::RoundToInt(held->referenceResolution.x, 10))
                                : 0.0f;
                },
                [held](float value) {
                    if (!held) return;
                    const auto side = static_cast<float>(brintel::QMath::RoundToInt(value, 10));
                    // One number sets both sides, so the reference stays square and reading x
                    // alone is enough.
                    held->referenceResolution = {side, side};
                },
                ScaleMin, ScaleMax));
    }
    // Shared by the getters and setters below, which keep the values alive for as long as the
    // model holds any of them.
    auto samples = std::make_shared<SampleValues>();
    DebugPanel::Log("Bool", SettingsGroup,
                    std::make_shared<DebugVariableOf<bool>>([samples] { return samples->flag; },
                                                            [samples](bool v) { samples->flag = v; }));
    DebugPanel::Log("Float", SettingsGroup,
                    std::make_shared<DebugVariableOf<float>>([samples] { return samples->number; },
                                                             [samples](float v) { samples->number = v; }));
    DebugPanel::Log("Int", SettingsGroup,
                    std::make_shared<DebugVariableRange<int>>([samples] { return samples->whole; },
                                                              [samples](int v) { samples->whole = v; }, -10, 10));
    DebugPanel::Log(
        "Text", SettingsGroup,
        std::make_shared<DebugVariableOf<std::string>>([samples] { return samples->text; },
                                                       [samples](std::string v) { samples->text = std::move(v); }));
    // Takes the settings out of the model when the panel goes, together with the functions they
    // hold.
    onDestroy_.emplace_back([] { DebugPanel::RemoveGroup(SettingsGroup); });
}

void DebugPanelUI::MakeVisible(bool shown) { gameObject().setActive(shown); }

bool DebugPanelUI::visible() const { return gameObject().activeSelf(); }

// Locked, the panel is half transparent, lets presses through and offers just the unlock button in
// place of the controls and group buttons. The list stays in view.
void DebugPanelUI::SetLock(bool value) {
    isLocked_ = value;
    Show(lockedUI, value);
    Show(controls, !value);
    Show(groups, !value);
    if (platform::CanvasGroup* group = canvasGroup.get()) {
        group->setAlpha(value ? 0.5f : 1.0f);
        group->blocksRaycasts = !value;
    }
}

// The list and the full-size area exclude each other, so both are switched in one place.
void DebugPanelUI::ExpandMessage(bool value) {
    Show(list, !value);
    Show(expandedMessage, value);
}

// Reaches the groups that have a record in groupButtons_; a group that appears later starts hidden
// even after ExpandAll(true).
void DebugPanelUI::ExpandAll(bool value) {
    std::vector<std::string> names;
    for (const auto& [name, button] : groupButtons_) names.push_back(name);
    for (const auto& name : names) SetGroupVisible(name, value);
    isDirtyFull_ = true;
}

// The model raises no event on clearing, so the rebuild is asked for here. A group posted to again
// gets a new button and starts hidden, whatever its state was before.
void DebugPanelUI::Clear() {
    DebugPanel::Clear();
    for (auto& [name, button] : groupButtons_)
        if (button) button->gameObject().destroy();
    groupButtons_.clear();
    groupVisibile_.clear();
    isDirtyFull_ = true;
}

platform::Routine DebugPanelUI::CloseFor5Seconds() {
    // Taken before the wait, because the panel may be destroyed during it and `this` must not be
    // touched afterwards without a test.
    platform::Ref<DebugPanelUI> self(this);
    // Locked before it closes, so the panel comes back locked.
    SetLock(true);
    gameObject().setActive(false);
    co_yield std::make_shared<Wait>(ClosedSeconds);
    if (self) self->gameObject().setActive(true);
}

// Null means either an unknown group or a known one that was recorded without a button.
DebugPanelGroupUI* DebugPanelUI::GroupButton(const std::string& name) const {
    for (const auto& [known, button] : groupButtons_)
        if (known == name) return button.get();
    return nullptr;
}

void DebugPanelUI::EmitGroup(const std::string& name) {
    if (!groupButtonPrefab || !groups) {
        // The name is recorded even without a button, so RebuildList counts the group as known and
        // does not come back here each time.
        groupButtons_.emplace_back(name, nullptr);
        return;
    }
    platform::Scene* scene = gameObject().scene();
    // Nothing is recorded here, so the next rebuild tries this group again.
    if (!scene) return;
    platform::GameObject& copy = scene->instantiate(groupButtonPrefab->gameObject(), groups.get());
    copy.setName(name);
    ResetTransform(copy);
    copy.setActive(true);
    auto* button = copy.getComponent<DebugPanelGroupUI>();
    button->SetTitle(name);
    button->SetColor(DebugPanel::GroupToColor(name));
    button->action = [self = platform::Ref<DebugPanelUI>(this), name] {
        if (self) self->OnGroupClick(name);
    };
    // Must come before SetGroupVisible, which ignores a name that has no record.
    groupButtons_.emplace_back(name, button);
    SetGroupVisible(name, false);
}

void DebugPanelUI::SetGroupVisible(const std::string& name, bool value) {
    const auto known =
        std::find_if(groupButtons_.begin(), groupButtons_.end(), [&](const auto& pair) { return pair.first == name; });
    if (known == groupButtons_.end()) return;
    if (DebugPanelGroupUI* button = known->second.get()) button->SetAlpha(value ? 1.0f : 0.5f);
    const auto shown = std::find(groupVisibile_.begin(), groupVisibile_.end(), name);
    if (value && shown == groupVisibile_.end()) groupVisibile_.push_back(name);
    if (!value && shown != groupVisibile_.end()) groupVisibile_.erase(shown);
}

void DebugPanelUI::OnGroupClick(const std::string& name) {
    const bool shown = std::find(groupVisibile_.begin(), groupVisibile_.end(), name) != groupVisibile_.end();
    SetGroupVisible(name, !shown);
    isDirtyFull_ = true;
}

// Makes the builders at the first call, then remembers the answer for each message type, null
// included, so the search runs once per type.
MessageUIBuilder* DebugPanelUI::Get(std::type_index messageType) {
    if (messageBuilders_.empty()) {
        DebugPanelModule();
        for (const bu::TypeInfo* type : bu::Utils::FindInheritorTypes<MessageUIBuilder>(true, true)) {
            if (!bu::Utils::IsInstanceReadyType(type)) continue;
            if (auto builder = type->Create<MessageUIBuilder>()) {
                // The builder needs its panel before it is asked for a view, so the link is set as
                // soon as it is made.
                builder->debugPanelUI = this;
                messageBuilders_.push_back(std::move(builder));
            }
        }
    }
    if (const auto known = messageBuildersByType_.find(messageType); known != messageBuildersByType_.end())
        return known->second;
    MessageUIBuilder* found = nullptr;
    // A message type that is not in the registry finds no builder, and its entries are left out of
    // the list.
    if (const bu::TypeInfo* info = bu::TypeRegistry::Instance().Find(messageType))
        for (const auto& builder : messageBuilders_)
            if (builder->IsSuitableFor(*info)) {
                found = builder.get();
                break;
            }
    messageBuildersByType_.emplace(messageType, found);
    return found;
}

// Lists the model's entries in table order, keeping those whose group is shown, that have a
// message and whose message type has a builder. With one entry in a shown "Log" group and two in a
// hidden "Settings" group, both groups get a button but the list gets one row.
void DebugPanelUI::RebuildList() {
    if (!virtualizedScroll) return;
    std::vector<std::pair<std::shared_ptr<IVirtualizedScrollItem>, float>> items;
    for (const auto& entry : DebugPanel::GetEntries()) {
        const bool known = std::any_of(groupButtons_.begin(), groupButtons_.end(),
                                       [&](const auto& pair) { return pair.first == entry->group; });
        // Done before the visibility test, since a hidden group still needs a button by which to
        // show it.
        if (!known) EmitGroup(entry->group);
        if (std::find(groupVisibile_.begin(), groupVisibile_.end(), entry->group) == groupVisibile_.end()) continue;
        if (!entry->message) continue;
        const DebugPanel::IMessage& message = *entry->message;
        // typeid on the reference gives the message's run-time class, such as TextMessage, and not
        // IMessage.
        if (MessageUIBuilder* builder = Get(std::type_index(typeid(message))))
            items.emplace_back(builder->NewEntry(entry), rowSize);
    }
    virtualizedScroll->SetList(std::move(items));
}

// A field counts just while it is focused, active and enabled; references to fields that are gone
// are passed over.
bool DebugPanelUI::TypingInPanel() const {
    return std::any_of(inputs_.begin(), inputs_.end(),
                       [](const auto& field) { return field && field->isFocused() && field->isActiveAndEnabled(); });
}

// Adds a field once, so a view that is reused may be reported again.
void DebugPanelUI::WatchInput(platform::InputField& field) {
    if (std::none_of(inputs_.begin(), inputs_.end(), [&](const auto& known) { return known.get() == &field; }))
        inputs_.emplace_back(&field);
}

void DebugPanelUI::update() {
    if (!isDirty_ && !isDirtyFull_) return;
    // Refreshing now could overwrite or recycle the field being typed in. The flags stay set, so
    // the change is shown at the first update after typing ends.
    if (TypingInPanel()) return;
    // A rebuild replaces the whole list, so it also settles a pending refresh.
    if (isDirtyFull_)
        RebuildList();
    else if (virtualizedScroll)
        virtualizedScroll->Refresh();
    isDirty_ = false;
    isDirtyFull_ = false;
}

// There is one kind of row, so the requested name makes no difference.
VirtualizedScrollItemBody* DebugPanelUI::GetPrefab(const std::string&) { return entryUI.get(); }

// Hands out the longest parked row that still exists and makes a new one when there is none.
// References to destroyed rows are dropped on the way.
VirtualizedScrollItemBody* DebugPanelUI::Emit(VirtualizedScrollItemBody* prefab) {
    if (!prefab || !entryUI) return nullptr;
    DebugPanelEntryUI* row = nullptr;
    while (!reservedEntries_.empty() && !row) {
        row = reservedEntries_.front().get();
        reservedEntries_.erase(reservedEntries_.begin());
    }
    if (!row) {
        platform::Scene* scene = gameObject().scene();
        if (!scene) return nullptr;
        platform::GameObject& copy = scene->instantiate(entryUI->gameObject(), reserveRoot_.get());
        copy.setName(entryUI->gameObject().name());
        row = copy.getComponent<DebugPanelEntryUI>();
    }
    // awake deactivated the row template, so a fresh copy may start inactive and has to be
    // switched on.
    row->gameObject().setActive(true);
    return row;
}

void DebugPanelUI::Remove(VirtualizedScrollItemBody& body) {
    // The exact class is required, which is what makes the cast below valid; other bodies are
    // ignored.
    if (typeid(body) != typeid(DebugPanelEntryUI)) return;
    auto& row = static_cast<DebugPanelEntryUI&>(body);
    // The row keeps its message view while parked; FillRow exchanges it when the row is used
    // again.
    reservedEntries_.emplace_back(&row);
    if (reserveRoot_) row.gameObject().setParent(reserveRoot_.get(), false);
}

// Prefers a parked view of that name over a new copy. Null means that no template has the name or
// that the panel is in no scene.
MessageUI* DebugPanelUI::EmitMessageUI(const std::string& viewName) {
    for (auto spare = reservedMessages_.begin(); spare != reservedMessages_.end(); ++spare) {
        MessageUI* view = spare->get();
        if (!view || view->gameObject().name() != viewName) continue;
        // Erasing ends the use of the iterator, which is why the method returns from inside the
        // loop.
        reservedMessages_.erase(spare);
        view->gameObject().setActive(true);
        return view;
    }
    const auto prefab = std::find_if(messageUIprefabs.begin(), messageUIprefabs.end(), [&](const auto& known) {
        return known && known->gameObject().name() == viewName;
    });
    platform::Scene* scene = gameObject().scene();
    if (prefab == messageUIprefabs.end() || !scene) return nullptr;
    platform::GameObject& copy = scene->instantiate((*prefab)->gameObject(), reserveRoot_.get());
    // The name is what a later call matches parked views by, so the copy must carry it to be
    // reused.
    copy.setName(viewName);
    copy.setActive(true);
    return copy.getComponent<MessageUI>();
}

// Detaches the view from its row before parking it, so that no row still refers to a view another
// may be given.
void DebugPanelUI::ClearEntry(DebugPanelEntryUI& row) {
    MessageUI* view = row.messageUI.get();
    if (!view) return;
    row.messageUI = nullptr;
    if (reserveRoot_) view->gameObject().setParent(reserveRoot_.get(), false);
    reservedMessages_.emplace_back(view);
}

void DebugPanelUI::FillRow(DebugPanelEntryUI& row, const std::shared_ptr<DebugPanel::Entry>& entry,
                           MessageUIBuilder& builder) {
    // The old view is given back first, so the builder may receive that same view again instead of
    // a new copy.
    ClearEntry(row);
    MessageUI* view = builder.EmitMessageUI(*entry);
    if (!view || !row.content) return;
    row.messageUI = view;
    view->gameObject().setParent(&row.content->gameObject(), false);
    ResetTransform(view->gameObject());
    if (auto* rect = view->gameObject().getComponent<platform::RectTransform>()) {
        // Stretches the view over the whole content area. ResetTransform leaves a rectangle's
        // position alone, so the anchors and offsets are set here.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    }
}

void DebugPanelUI::Extend(const std::shared_ptr<DebugPanel::Entry>& entry, MessageUIBuilder& builder) {
    DebugPanelEntryUI* full = fullScreenEntryUI.get();
    if (!full || !entry) return;
    full->Setup(*entry);
    if (platform::Button* more = full->moreButton.get()) {
        // One full-size row serves every entry, so listeners from the previous call are removed.
        // Its button leads back to the list.
        more->onClick.RemoveAllListeners();
        more->onClick.AddListener([self = platform::Ref<DebugPanelUI>(this)] {
            if (self) self->ExpandMessage(false);
        });
    }
    // The builder is shared by all entries of its message type, so the mode is on just while this
    // one row is filled; left on, it would carry over to ordinary rows.
    builder.extendMode = true;
    FillRow(*full, entry, builder);
    builder.extendMode = false;
    ExpandMessage(true);
}

void DebugPanelUI::onDestroy() { Forget(); }

// Runs its steps once, whether onDestroy or the destructor comes first.
void DebugPanelUI::Forget() {
    if (!listening_) return;
    listening_ = false;
    // Cut before the actions below run and before the panel goes, as the handlers write to its
    // flags.
    connections_.clear();
    DebugPanel::RemoveListener(this);
    // Cleared just when it still names this panel, so another provider set in the meantime is
    // kept.
    if (virtualizedScroll && virtualizedScroll->provider == this) virtualizedScroll->provider = nullptr;
    for (const auto& action : onDestroy_) action();
    onDestroy_.clear();
}

}  // namespace ombrix::gameplay::match3
