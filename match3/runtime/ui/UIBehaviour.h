#pragma once
// Base of the game's UI components (the board's screen area among them). The component's
// transform is its object's own; its layout rectangle is looked up once and again only when the
// one found has died or none was there yet.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

// Abstract: a concrete UI component derives from platform::Cloneable<Its, UIBehaviour>.
class UIBehaviour : public platform::Component {
public:
    UIBehaviour() = default;
    // A copy caches nothing of the original's object.
    UIBehaviour(const UIBehaviour& other) : platform::Component(other) {}

    // The object's layout rectangle, or null outside UI.
    platform::RectTransform* rectTransform() {
        if (!rectTransform_) rectTransform_ = gameObject().getComponent<platform::RectTransform>();
        return rectTransform_.get();
    }

private:
    platform::Ref<platform::RectTransform> rectTransform_;
};

}  // namespace ombrix::gameplay::match3
