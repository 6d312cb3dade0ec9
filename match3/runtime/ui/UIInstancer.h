#pragma once
// A UI element that draws another element's geometry with its own material and colour.
#include "platform/render/Graphic.h"

namespace ombrix::gameplay::match3 {

class UIInstancer : public platform::Cloneable<UIInstancer, platform::Graphic> {
public:
    platform::Ref<platform::Graphic> source;

protected:
    void OnPopulateMesh(platform::VertexHelper& vh) override;
};

}  // namespace ombrix::gameplay::match3
