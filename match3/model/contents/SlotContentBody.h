#pragma once
// The scene body of a slot content: it knows the content it shows, tells listeners when it is
// given one, and goes back to the pool it came from when it is killed.
#include <memory>

#include "match3/model/contents/PooledBody.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class SlotContent;

class SlotContentBody : public SpaceObject, public PooledBody {
public:
    SlotContentBody() = default;
    // A copy shows no content, has no listeners yet and belongs to no pool.
    SlotContentBody(const SlotContentBody& other) : SpaceObject(other) {}

    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<SlotContentBody>(*this); }

    std::shared_ptr<SlotContent> slotContent() const { return _slotContent.lock(); }
    void SetSlotContent(const std::shared_ptr<SlotContent>& value);

    platform::Event<SlotContentBody&> OnSlotContentAdded;

protected:
    // Back to the pool instead of being destroyed; a body from no pool (or whose pool is gone)
    // is destroyed as any body is, and one already in its pool is left there.
    void OnKill() override;

private:
    std::weak_ptr<SlotContent> _slotContent;
};

}  // namespace ombrix::gameplay::match3
