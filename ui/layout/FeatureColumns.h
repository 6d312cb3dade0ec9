#pragma once
// The map's feature buttons (events, offers, campaigns) stand in two columns along the screen's
// sides, between the top bar and the bottom menu. Each button takes the next cell down its
// column in the order the map adds them; a hidden button gives its cell up, so whichever
// features run no button covers another, and a column holding more buttons than its height
// takes shrinks them all alike.
#include <string>

#include "platform/canvas/LayoutElement.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::ui::layout {

enum class FeatureSide { Left, Right };

// Places the shown children of its object from the top down in cells as wide as it, each
// `cellShare` of its height at most and `gapShare` of it apart. A child is shown while it is
// active and draws itself or has an active part.
class FeatureColumnLayout final : public platform::Cloneable<FeatureColumnLayout>, public platform::ILayoutGroup {
public:
    float cellShare = 0.2f;
    float gapShare = 0.025f;
    void SetLayout() override;
};

struct FeatureColumnNames {
    static constexpr const char* Left = "MapLeftFeatureColumn";
    static constexpr const char* Right = "MapRightFeatureColumn";
};

// A new child named `name` in the column on `side` of the map's canvas; the column is made by
// the first button put in it.
platform::GameObject& FeatureColumnPart(platform::GameObject& mapCanvas, FeatureSide side, const std::string& name);

}  // namespace ombrix::ui::layout
