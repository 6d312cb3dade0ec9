#pragma once
// Gives a decoration one sprite of its list, drawn anew each time its object is switched on, so
// pooled bodies that come back do not all wear the same picture.
#include <vector>

#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

class SetRandomSprite final : public platform::Cloneable<SetRandomSprite> {
public:
    // Found on the same object on the first enable when left unset.
    platform::Ref<platform::SpriteRenderer> renderer;
    // An empty list leaves the renderer with no sprite.
    std::vector<platform::Sprite> sprites;

    // A cloned body draws on its own renderer, not on the template's.
    void onCloned(const platform::CloneMap& map) override { renderer = map.map(renderer); }

protected:
    void onEnable() override;
};

}  // namespace ombrix::gameplay::match3
