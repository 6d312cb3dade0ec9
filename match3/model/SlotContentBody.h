#pragma once
// The scene body of a slot content: it knows the content it shows, and tells listeners when it
// is given one.
#include <memory>

#include "match3/runtime/SpaceObject.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class SlotContent;

class SlotContentBody : public SpaceObject {
public:
    SlotContentBody() = default;
    // A copy shows no content and has no listeners yet.
    SlotContentBody(const SlotContentBody& other) : SpaceObject(other) {}

    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<SlotContentBody>(*this); }

    std::shared_ptr<SlotContent> slotContent() const { return _slotContent.lock(); }
    void SetSlotContent(const std::shared_ptr<SlotContent>& value);

    platform::Event<SlotContentBody&> OnSlotContentAdded;

private:
    std::weak_ptr<SlotContent> _slotContent;
};

}  // namespace ombrix::gameplay::match3
