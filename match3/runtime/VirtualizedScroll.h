#pragma once
// A one-dimensional scrolling list that keeps a light record per item (offset and size along
// the axis) and a body only for items in view, with drag, inertia and an elastic edge. The
// developer panel fills it with its entries.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

class VirtualizedScroll;

class VirtualizedScrollItemBody : public platform::Cloneable<VirtualizedScrollItemBody> {
public:
    platform::Vector2 size;
};

class IVirtualizedScrollItem {
public:
    virtual ~IVirtualizedScrollItem() = default;
    virtual void SetupBody(VirtualizedScrollItemBody& body) = 0;
    virtual std::string GetBodyPrefabName() = 0;
};

class VirtualizedScroll : public platform::Cloneable<VirtualizedScroll> {
public:
    enum class Orientation { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    enum Options : int32_t { AllowUserToScroll = 1, BreakPositionOnEnable = 2 };

    struct ItemInfo {
        float position = 0.0f;
        float size = 0.0f;
        std::shared_ptr<IVirtualizedScrollItem> source;
        VirtualizedScroll* list = nullptr;
        platform::Ref<VirtualizedScrollItemBody> body;
        bool visible = false;

        void Hide();
        void Refresh();
    };

    float friction = 1.0f;
    Orientation orientation = Orientation::TopToBottom;
    int32_t options = AllowUserToScroll;
    float spacing = 10.0f;
    // Left, right, top, bottom inner margins.
    int padding[4] = {0, 0, 0, 0};
    float position = 0.0f;
    float totalSize = 0.0f;
    std::vector<ItemInfo> infos;
    platform::Vector2 canvasScale{1.0f, 1.0f};
    // The scroll's own rectangle (its view) and the canvas's, in UI units.
    platform::Rect rect;
    platform::Rect canvasRect;
    bool drag = false;
    float velocity = 0.0f;

    // Items with their sizes along the axis.
    void SetList(std::vector<std::pair<std::shared_ptr<IVirtualizedScrollItem>, float>> items);
    void RefreshDimensions();
    float ClampPosition(float p) const;
    void Build();
    void Move(float delta, float unscaledDeltaTime);
    void Refresh();

    void OnBeginDrag(int screenWidth, int screenHeight);
    void OnDrag(platform::Vector2 pointerDelta, float unscaledDeltaTime);
    void OnEndDrag(float unscaledDeltaTime);
    // One inertia step; false once the inertia has died out.
    bool InertiaStep(float unscaledDeltaTime);
    void CenterTo(const IVirtualizedScrollItem& item);

    float DirectionSign() const;
    bool Horizontal() const;
    float ViewSize() const;
    float StartPadding() const;
    float PaddingSize() const;

private:
    float lastMove_ = 0.0f;
};

}  // namespace ombrix::gameplay::match3
