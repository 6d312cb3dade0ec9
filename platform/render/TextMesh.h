#pragma once
// A line of text shown in the scene (a counter on a board item, say), in its colour. Headless
// runs read the text; the SDL backend may draw it.
#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace platform {

class TextMesh final : public Cloneable<TextMesh> {
public:
    std::string text;
    Color color = Color::white();
};

}  // namespace platform
