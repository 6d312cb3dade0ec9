/*
 * Builds the goal widgets from one template and answers lookups by goal type.
 * PrepareMissionObjects fills the list that both lookups search, so they find nothing before it
 * has run. Each entry pairs a widget with a target object through which the match rules can ask
 * for its position.
 */
#include "gameplay/integration/topbar/GameTopBarMissionController.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::integration {

namespace {

// Where a collected item of the goal lands: the widget while it exists.
class MissionWidgetTarget final : public match3::MissionObjectUI {
public:
    // Keeps a Ref and reads the position at the time of the call, so the target can be held longer
    // than the widget lives; it then answers the zero vector.
    explicit MissionWidgetTarget(platform::Ref<integration::MissionObjectUI> widget) : widget_(std::move(widget)) {}
    platform::Vector3 WorldPosition() const override {
        return widget_ ? widget_->transform().position() : platform::Vector3{};
    }

private:
    platform::Ref<integration::MissionObjectUI> widget_;
};

}  // namespace

GameTopBarMissionController::GameTopBarMissionController(std::shared_ptr<ILevelDataProvider> levelDataProvider,
                                                         std::shared_ptr<const platform::GameObject> missionObject,
                                                         platform::Ref<platform::Transform> instantiateParent)
    : _levelDataProvider(std::move(levelDataProvider)),
      missionObject(std::move(missionObject)),
      instantiateParent(std::move(instantiateParent)) {}

// Each call appends to the list, so a second one would put a second set of widgets under the
// parent.
void GameTopBarMissionController::PrepareMissionObjects() {
    if (!_levelDataProvider || !missionObject || !instantiateParent) return;
    auto& parent = instantiateParent->gameObject();
    auto* scene = parent.scene();
    if (!scene) return;
    for (const auto& goal : _levelDataProvider->GetMissionEntries()) {
        if (!goal) continue;
        auto& made = scene->instantiate(*missionObject, &parent);
        auto* widget = made.getComponent<MissionObjectUI>();
        // The goals share one template, so a missing component would fail for the rest as well:
        // the stray object is removed and the loop ends.
        if (!widget) {
            platform::Log::error("GameTopBarMissionController | The goal widget template has no MissionObjectUI.");
            made.destroy();
            return;
        }
        // The cached type has to be set first: it is the key of the list entry, and the widget
        // compares incoming events with it.
        goal->SetMissionTypeCache(goal->GetMainType());
        const platform::Ref<MissionObjectUI> handle(widget);
        _missionObjectsCacheList.push_back(
            {goal->MissionTypeCache(), handle, std::make_shared<MissionWidgetTarget>(handle)});
        widget->SetUI(goal);
    }
}

MissionObjectUI* GameTopBarMissionController::GetMissionObjectWidget(const std::string& missionType) const {
    for (const auto& cached : _missionObjectsCacheList)
        if (cached.type == missionType) return cached.widget.get();
    return nullptr;
}

std::shared_ptr<match3::MissionObjectUI> GameTopBarMissionController::GetMissionObjectUI(
    const std::string& missionType) {
    // Passes over an entry whose widget is gone, where GetMissionObjectWidget stops at the first
    // entry of the type and may return null.
    for (const auto& cached : _missionObjectsCacheList)
        if (cached.type == missionType && cached.widget) return cached.target;
    return nullptr;
}

}  // namespace ombrix::gameplay::integration
