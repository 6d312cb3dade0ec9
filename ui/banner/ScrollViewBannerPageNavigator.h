#pragma once
// One page dot of a banner carousel, numbered from 1; the dot of the shown page wears the
// active colour.
#include "platform/base/Color.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::ui::banner {

class ScrollViewBannerPageNavigator final : public platform::Cloneable<ScrollViewBannerPageNavigator> {
public:
    int PageIndex = 1;
    bool isActive = false;
    platform::Ref<platform::Image> _buttonImage;
    platform::Color _defaultColor = platform::Color(1.0f, 1.0f, 1.0f, 0.5f);
    platform::Color _activeColor = platform::Color::white();

    void SetIsActive(bool status) {
        isActive = status;
        SetNavigatorColor();
    }
    void SetNavigatorColor() {
        if (_buttonImage) _buttonImage->setColor(isActive ? _activeColor : _defaultColor);
    }

    // A copy's image is its own object's counterpart of the template's.
    void onCloned(const platform::CloneMap& map) override { _buttonImage = map.map(_buttonImage); }
};

}  // namespace ombrix::ui::banner
