#include "gameplay/integration/bodies/BodyDrawOrder.h"

#include <typeindex>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;

int BodyDrawOrder::RankOf(const m3::SlotContent& content) {
    const std::type_index kind = content.GetContentBaseType();
    // A chip's body is shown again with every cell its chip is handed on to. Two types that are
    // one compare equal at once, while two that differ compare their names: the chip's own kind
    // is asked first.
    if (kind == std::type_index(typeid(m3::Chip))) return 1;
    if (kind == std::type_index(typeid(m3::SlotModifier))) return 0;
    if (kind == std::type_index(typeid(m3::Block))) return 2;
    if (kind == std::type_index(typeid(m3::SlotOverlay))) return 3;
    return 1;
}

void BodyDrawOrder::awake() {
    auto* body = gameObject().getComponent<m3::SlotContentBody>();
    if (!body) return;
    added_ = body->OnSlotContentAdded.connect([this](m3::SlotContentBody& shown) { Apply(shown); });
    // A body wakes when it first enters the board, which may be after it got its content.
    Apply(*body);
}

void BodyDrawOrder::Apply(const m3::SlotContentBody& body) {
    const auto content = body.slotContent();
    if (content && look) look->sortingOrder = baseOrder + RankOf(*content);
}

}  // namespace ombrix::gameplay::integration
