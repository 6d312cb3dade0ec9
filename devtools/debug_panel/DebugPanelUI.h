#pragma once
// The debug panel on screen: the model's entries in a virtualised scroll list, one row per entry,
// filtered by one button per group (a new group starts hidden, its button at half alpha); each
// row shows its message through the view builder that fits the message's kind (a text, a button,
// a toggle, a slider, an input field); a long message opens in the full-size area. Locked, the
// panel is half transparent and lets every press through to the game, with only its unlock
// button taking presses.
//
// A development build makes the panel at start-up from its template (CreateViewUI), on the
// run's own scene, so it stays across scene loads. Each frame:
//  1. nothing unless a post changed values (isDirty) or entries and messages (isDirtyFull);
//  2. nothing while one of the panel's input fields has the focus: the flags stay, so a value
//     being typed is not overwritten, and the first frame after the focus leaves redraws;
//  3. a full change gives the list a new item sequence, a change of values refreshes the rows
//     in view; then both flags are cleared.
// Row views and message views go back to the reserve ("Reserve", inactive) and are reused.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "devtools/debug_panel/DebugPanel.h"
#include "match3/runtime/ui/IPrefabProvider.h"
#include "match3/runtime/ui/VirtualizedScroll.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Toggle.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasScaler;
class GameObject;
class RectTransform;
class Scene;
}  // namespace platform

namespace ombrix::gameplay::match3 {

class MessageUIBuilder;

// Marks a message view; its object's name names its kind. The parts a builder binds are set by
// the template (any may be missing: the builder then leaves the view unbound).
class MessageUI final : public platform::Cloneable<MessageUI> {
public:
    platform::Ref<platform::UIText> text;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Toggle> toggle;
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::UIText> valueText;
    platform::Ref<platform::InputField> input;

    void onCloned(const platform::CloneMap& map) override;
};

class DebugPanelGroupUI final : public platform::Cloneable<DebugPanelGroupUI> {
public:
    std::function<void()> action;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::UIText> title;
    bool isInitialized = false;

    // Finds its parts and binds its click, once; every setter runs it first.
    void Initialize();
    void SetTitle(const std::string& text);
    // Keeps the background's alpha.
    void SetColor(platform::Color color);
    void SetAlpha(float alpha);
    void OnClick();
    void onCloned(const platform::CloneMap& map) override;
};

class DebugPanelEntryUI final : public platform::Cloneable<DebugPanelEntryUI, VirtualizedScrollItemBody> {
public:
    platform::Ref<platform::UIText> title;
    platform::Ref<platform::RectTransform> content;
    platform::Ref<platform::Button> moreButton;
    platform::Ref<MessageUI> messageUI;

    // Title: the entry's name, in its group's colour.
    void Setup(const DebugPanel::Entry& entry);
    void SetColor(platform::Color color);
    void onCloned(const platform::CloneMap& map) override;
};

// Lets the pointer drag the panel's list: a drag anywhere on the list (its rows included) scrolls
// it, and the list runs on with the throw when the drag ends.
class DebugPanelListDrag final : public platform::Cloneable<DebugPanelListDrag>,
                                 public platform::IBeginDragHandler,
                                 public platform::IDragHandler,
                                 public platform::IEndDragHandler {
public:
    platform::Ref<VirtualizedScroll> scroll;

    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;
    void OnEndDrag(const platform::PointerEventData& data) override;
    void onCloned(const platform::CloneMap& map) override { scroll = map.map(scroll); }

private:
    platform::Vector2 last_;
};

class DebugPanelUI final : public platform::Cloneable<DebugPanelUI>, public IPrefabProvider {
public:
    // Where the panel made at start-up lives; the settings group it posts to.
    static constexpr const char* ObjectName = "DebugPanelUI";
    static constexpr const char* SettingsGroup = "DebugPanel Settings";
    static constexpr float ScaleMin = 500.0f;
    static constexpr float ScaleMax = 1000.0f;
    static constexpr float ClosedSeconds = 5.0f;

    DebugPanelUI() = default;
    // A copy starts with the template's parts, none of the code state.
    DebugPanelUI(const DebugPanelUI& other);
    ~DebugPanelUI() override;

    // The panel made at start-up or found in the scene; null before and after.
    static DebugPanelUI* Instance();
    // Start-up: a panel already in the scene is used unchanged; otherwise, in a development
    // build, a copy of the template (null: none shipped) is made in the scene. The panel, or null.
    static DebugPanelUI* CreateViewUI(platform::Scene& scene, const platform::GameObject* panelTemplate);
    // Locks the scene's panel and hides every group.
    static void Hide(platform::Scene& scene);

    // Parts of the template.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::GameObject> controls;
    platform::Ref<platform::GameObject> groups;
    platform::Ref<platform::GameObject> lockedUI;
    platform::Ref<platform::GameObject> list;
    platform::Ref<platform::GameObject> expandedMessage;
    platform::Ref<platform::Button> lockButton;
    platform::Ref<platform::Button> unlockButton;
    platform::Ref<platform::Button> clearButton;
    platform::Ref<platform::Button> showAllButton;
    platform::Ref<platform::Button> hideAllButton;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> close5Button;
    platform::Ref<VirtualizedScroll> virtualizedScroll;
    std::vector<platform::Ref<MessageUI>> messageUIprefabs;
    platform::Ref<DebugPanelGroupUI> groupButtonPrefab;
    platform::Ref<DebugPanelEntryUI> entryUI;
    platform::Ref<DebugPanelEntryUI> fullScreenEntryUI;
    // The row size along the list.
    float rowSize = 56.0f;

    void MakeVisible(bool visible);
    bool visible() const;
    void SetLock(bool value);
    void ExpandMessage(bool value);
    void ExpandAll(bool value);
    void Clear();
    void Close() { SetLock(true); }
    // Locks, hides the panel for five seconds of game time, then shows it again.
    platform::Routine CloseFor5Seconds();

    // A message view of that name from the reserve or its template; null without a template.
    MessageUI* EmitMessageUI(const std::string& viewName);
    void ClearEntry(DebugPanelEntryUI& row);
    void SetGroupVisible(const std::string& name, bool value);
    void OnGroupClick(const std::string& name);
    // Fills the full-size row with the entry and shows the full-size area.
    void Extend(const std::shared_ptr<DebugPanel::Entry>& entry, MessageUIBuilder& builder);
    // Puts the builder's view for the entry into the row's content, stretched over it.
    void FillRow(DebugPanelEntryUI& row, const std::shared_ptr<DebugPanel::Entry>& entry, MessageUIBuilder& builder);
    // The builder for a message kind, or null.
    MessageUIBuilder* Get(std::type_index messageType);
    // The panel's own input fields: while one has the focus the panel does not redraw.
    void WatchInput(platform::InputField& field);

    VirtualizedScrollItemBody* GetPrefab(const std::string& name) override;
    VirtualizedScrollItemBody* Emit(VirtualizedScrollItemBody* prefab) override;
    void Remove(VirtualizedScrollItemBody& body) override;

    bool isLocked() const { return isLocked_; }
    bool isDirty() const { return isDirty_; }
    bool isDirtyFull() const { return isDirtyFull_; }
    const std::vector<std::string>& groupVisibile() const { return groupVisibile_; }
    // The group's button, or null (also for a group registered without one).
    DebugPanelGroupUI* GroupButton(const std::string& name) const;
    platform::GameObject* reserveRoot() const { return reserveRoot_.get(); }
    size_t reservedMessageCount() const { return reservedMessages_.size(); }

    void onCloned(const platform::CloneMap& map) override;

private:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void BindButtons();
    void BuildSettings();
    void EmitGroup(const std::string& name);
    void RebuildList();
    bool TypingInPanel() const;
    void Forget();

    platform::Ref<platform::GameObject> reserveRoot_;
    std::vector<platform::Ref<MessageUI>> reservedMessages_;
    std::vector<platform::Ref<DebugPanelEntryUI>> reservedEntries_;
    // In registration order; a group without a button holds null.
    std::vector<std::pair<std::string, platform::Ref<DebugPanelGroupUI>>> groupButtons_;
    std::vector<std::string> groupVisibile_;
    std::vector<platform::Ref<platform::InputField>> inputs_;
    bool isLocked_ = false;
    bool isDirty_ = false;
    bool isDirtyFull_ = false;
    bool listening_ = false;
    std::vector<std::function<void()>> onDestroy_;
    std::vector<std::shared_ptr<MessageUIBuilder>> messageBuilders_;
    // Per panel: a builder belongs to the panel that made it.
    std::unordered_map<std::type_index, MessageUIBuilder*> messageBuildersByType_;
    platform::ConnectionList connections_;
};

}  // namespace ombrix::gameplay::match3
