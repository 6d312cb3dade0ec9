/*
 * Lets the source fill this mesh; without a source, or with itself as source, adds nothing.
 */
#include "match3/runtime/ui/UIInstancer.h"

namespace ombrix::gameplay::match3 {

void UIInstancer::OnPopulateMesh(platform::VertexHelper& vh) {
    if (auto* from = source.get(); from && from != this) from->populateMesh(vh);
}

}  // namespace ombrix::gameplay::match3
