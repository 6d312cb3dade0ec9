#pragma once
// A line of text shown in the scene (a counter on a board item, say). Headless runs read the
// text; the SDL backend may draw it.
#include <string>

#include "platform/scene/Component.h"

namespace platform {

class TextMesh final : public Cloneable<TextMesh> {
public:
    std::string text;
};

}  // namespace platform
