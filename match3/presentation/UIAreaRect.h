#pragma once
// The part of the screen's user interface kept free for the board: a layout rectangle whose
// place and size the board fits itself into (through the board's area port), refitting whenever
// `onChanged` says the rectangle changed (a resize of the layout, or a clip that animates the
// rectangle).
//
// The layout gives no notice of a changed rectangle, so the area watches its own dimensions
// once a frame and reports a change the frame it sees one.
#include <array>

#include "core/ranges/FloatRange.h"
#include "match3/model/ports/IFieldArea.h"
#include "match3/runtime/anim/IClipComponent.h"
#include "match3/runtime/ui/UIBehaviour.h"
#include "platform/base/Event.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class UIAreaRect final : public platform::Cloneable<UIAreaRect, UIBehaviour>,
                         public IOnAnimateHandler,
                         public IFieldArea {
public:
    UIAreaRect() = default;
    // A copy has no listeners yet.
    UIAreaRect(const UIAreaRect& other)
        : platform::Cloneable<UIAreaRect, UIBehaviour>(other),
          hideImage(other.hideImage),
          camSizeRange(other.camSizeRange),
          position_(other.position_),
          size_(other.size_),
          screenSize_(other.screenSize_) {}

    // The placeholder graphic that marks the area while the screen is laid out is switched off
    // when the area is created.
    bool hideImage = true;
    // The camera sizes the board may use to fit; the board's users read it.
    FloatRange camSizeRange{0.1f, 100.0f};

    // The area's place in the space of the enclosing canvas's rectangle.
    platform::Vector2 position() const { return position_; }
    void setPosition(platform::Vector2 value) { position_ = value; }
    // The area's own width and height.
    platform::Vector2 size() const { return size_; }
    void setSize(platform::Vector2 value) { size_ = value; }
    // The size of the enclosing canvas's rectangle.
    platform::Vector2 screenSize() const { return screenSize_; }
    void setScreenSize(platform::Vector2 value) { screenSize_ = value; }

    bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
    // The rectangle's world box; empty without a layout rectangle.
    platform::Rect WorldRect() const override;
    std::array<platform::Vector3, 4> WorldCorners() const override;

    void UpdateParameters();
    void OnAnimate() override { OnChange(); }
    // Raises onChanged while the area takes part and someone listens.
    void OnChange();

protected:
    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    platform::Vector2 position_;
    platform::Vector2 size_;
    platform::Vector2 screenSize_;
    // The dimensions seen last, from the moment the area was switched on.
    platform::Vector2 watched_;
};

}  // namespace ombrix::gameplay::match3
