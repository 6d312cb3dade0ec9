#pragma once
// Puts a piece's look in the drawing order of the kind of content it shows, as a cell stacks
// them: what lies under the pieces (grass, sheets), the pieces, the blocks over a cell, and the
// overlays on top. Decided once each time the body is given a content, never per frame.
#include "match3/model/contents/SlotContentBody.h"
#include "platform/base/Event.h"
#include "platform/render/Renderers.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::integration {

class BodyDrawOrder final : public platform::Cloneable<BodyDrawOrder> {
public:
    BodyDrawOrder() = default;
    // A copy listens to its own body, once it wakes.
    BodyDrawOrder(const BodyDrawOrder& other) : Cloneable(other), look(other.look), baseOrder(other.baseOrder) {}

    platform::Ref<platform::SpriteRenderer> look;
    int baseOrder = 0;

    // The order for the content's kind: under-pieces 0, pieces 1, blocks 2, overlays 3, over the
    // base order.
    static int RankOf(const match3::SlotContent& content);

    void onCloned(const platform::CloneMap& map) override { look = map.map(look); }

protected:
    void awake() override;
    void onDestroy() override { added_.disconnect(); }

private:
    void Apply(const match3::SlotContentBody& body);

    platform::Connection added_;
};

}  // namespace ombrix::gameplay::integration
