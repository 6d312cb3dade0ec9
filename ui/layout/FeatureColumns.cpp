#include "ui/layout/FeatureColumns.h"

#include <algorithm>
#include <vector>

#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::ui::layout {

namespace {

// The columns' shares of the screen: below the top bar and above the bottom menu; on the left
// below the daily event's bar, which hangs from the top bar there, and the row of the room's
// buttons, and above the room's button.
constexpr platform::Vector2 LeftColumnMin{0.02f, 0.2f};
constexpr platform::Vector2 LeftColumnMax{0.24f, 0.655f};
constexpr platform::Vector2 RightColumnMin{0.76f, 0.1f};
constexpr platform::Vector2 RightColumnMax{0.98f, 0.88f};
// A button's height and the gap between two, as shares of the screen.
constexpr float ButtonShare = 0.15f;
constexpr float GapShare = 0.015f;

// A holder that draws nothing itself shows only while one of its parts is shown (the treasure's
// holder stays active to hear its rules while its button hides).
bool ShowsSomething(const platform::GameObject& cell) {
    if (!cell.activeSelf()) return false;
    if (cell.getComponent<platform::Graphic>() != nullptr) return true;
    for (size_t i = 0; i < cell.childCount(); ++i)
        if (cell.child(i).activeSelf()) return true;
    return false;
}

}  // namespace

void FeatureColumnLayout::SetLayout() {
    std::vector<platform::RectTransform*> cells;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        platform::GameObject& child = gameObject().child(i);
        if (!ShowsSomething(child)) continue;
        if (auto* rect = child.getComponent<platform::RectTransform>()) cells.push_back(rect);
    }
    if (cells.empty()) return;
    const auto count = static_cast<float>(cells.size());
    const float gap = std::max(0.0f, gapShare);
    const float cell = std::min(cellShare, (1.0f - gap * (count - 1.0f)) / count);
    float top = 1.0f;
    for (platform::RectTransform* rect : cells) {
        rect->anchorMin = {0.0f, top - cell};
        rect->anchorMax = {1.0f, top};
        rect->sizeDelta = {0.0f, 0.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        top -= cell + gap;
    }
}

platform::GameObject& FeatureColumnPart(platform::GameObject& mapCanvas, FeatureSide side, const std::string& name) {
    const bool left = side == FeatureSide::Left;
    const char* columnName = left ? FeatureColumnNames::Left : FeatureColumnNames::Right;
    platform::GameObject* column = nullptr;
    for (size_t i = 0; i < mapCanvas.childCount() && !column; ++i)
        if (mapCanvas.child(i).name() == columnName) column = &mapCanvas.child(i);
    if (!column) {
        const platform::Vector2 min = left ? LeftColumnMin : RightColumnMin;
        const platform::Vector2 max = left ? LeftColumnMax : RightColumnMax;
        column = &AnchoredScreenPart(mapCanvas, columnName, min, max);
        auto& layout = column->addComponent<FeatureColumnLayout>();
        const float height = max.y - min.y;
        layout.cellShare = ButtonShare / height;
        layout.gapShare = GapShare / height;
    }
    return AnchoredScreenPart(*column, name, {0.0f, 0.0f}, {1.0f, 1.0f});
}

}  // namespace ombrix::ui::layout
