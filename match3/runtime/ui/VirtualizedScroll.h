#pragma once
// A one-dimensional scrolling list that keeps a light record per item (offset and size along
// the axis) and a body only for items in view, with drag, inertia and an elastic edge. The
// developer panel fills it with its entries. With a provider, an item that comes into view gets a
// body from it (aligned to the item's place and filled by the item) and one that leaves the view
// gives its body back; without one, bodies are the caller's to give.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ranges/FloatRange.h"
#include "match3/runtime/behaviours/Behaviour.h"
#include "match3/runtime/context/ContextedBehaviour.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/ui/IPrefabProvider.h"
#include "match3/runtime/ui/IUIRefresh.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::gameplay::match3 {

class VirtualizedScroll;

class VirtualizedScrollItemBody : public platform::Cloneable<VirtualizedScrollItemBody, ContextedBehaviour> {
public:
    platform::Vector2 size;
};

class IVirtualizedScrollItem {
public:
    virtual ~IVirtualizedScrollItem() = default;
    virtual void SetupBody(VirtualizedScrollItemBody& body) = 0;
    virtual std::string GetBodyPrefabName() = 0;
};

// The view is the rectangle transform of the scroll's own object.
class VirtualizedScroll : public platform::Cloneable<VirtualizedScroll, Behaviour>, public IUIRefresh {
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
    // The rectangle of the enclosing canvas (the outermost rectangle above the scroll).
    platform::Ref<platform::RectTransform> canvasRect;
    CoroutineCore::RoutinePtr centering;
    // Not owned: the component that provides the bodies lives on the same tree and unsets itself
    // before it goes.
    IPrefabProvider* provider = nullptr;
    bool drag = false;
    float velocity = 0.0f;

    // Items with their sizes along the axis.
    void SetList(std::vector<std::pair<std::shared_ptr<IVirtualizedScrollItem>, float>> items);
    void RefreshDimensions();
    float ClampPosition(float p) const;
    void Build();
    void Move(float delta, float unscaledDeltaTime);
    void Refresh() override;
    bool visible() const override { return isActiveAndEnabled(); }

    void OnBeginDrag();
    void OnDrag(platform::Vector2 pointerDelta, float unscaledDeltaTime);
    // With friction, throws the list on with the last movement and starts the inertia routine.
    void OnEndDrag(float unscaledDeltaTime);
    // One inertia step; false once the inertia has died out.
    bool InertiaStep(float unscaledDeltaTime);
    // Centres the item: at once without a duration, else eased over it by the centring routine.
    void CenterTo(const IVirtualizedScrollItem& item, float duration = 0.0f);
    template <class SL>
    void CenterTo(const std::function<bool(const SL&)>& filter, float duration) {
        for (const auto& info : infos) {
            const auto* source = dynamic_cast<const SL*>(info.source.get());
            if (source && (!filter || filter(*source))) return CenterOn(info, duration);
        }
    }
    // Puts the rectangle under the scroll and anchors it at the start edge, covering the range
    // of the axis as it shows at the current position, inside the cross-axis padding.
    void Align(platform::RectTransform& target, const FloatRange& range);

    float DirectionSign() const;
    bool Horizontal() const;
    float ViewSize() const;
    float StartPadding() const;
    float PaddingSize() const;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void CenterOn(const ItemInfo& info, float duration);
    void Show(ItemInfo& info);
    platform::Rect ViewRect() const;

    float lastMove_ = 0.0f;
    platform::Vector2 builtSize_;
};

}  // namespace ombrix::gameplay::match3
