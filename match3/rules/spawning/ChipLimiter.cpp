/*
 * Counts the chips of one kind and puts the limiter on the generator controller's list. Joining a
 * space takes the board's events and slots, hooks the two events that keep the count and enters
 * the list; leaving undoes the hooks and the entry. The kind and the cap come from content
 * variables.
 */
#include "match3/rules/spawning/ChipLimiter.h"

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

void ChipLimiter::OnAddToSpace(Space& joined) {
    LevelExtension::OnAddToSpace(joined);
    const auto board = field.lock();
    const auto context = this->context();
    if (board) {
        levelEvents = board->events;
        slots = board->slots;
    }
    if (levelEvents) {
        _stable = levelEvents->onFieldGetStable.Add([this] { Recount(); });
        _generate = levelEvents->onGenerate.Add([this](Chip& chip) {
            if (chip.ID() == chipID) ++currentCount;
        });
    }
    if (context) {
        const auto controllers = context->GetAll<ChipGeneratorController>();
        if (!controllers.empty()) {
            controller = controllers.front();
            // Only the first controller of the context learns of the limiter, and its list holds
            // weak references, so being listed does not keep the limiter alive.
            controllers.front()->limiters.push_back(std::static_pointer_cast<ChipLimiter>(shared_from_this()));
        }
    }
}

void ChipLimiter::OnRemoveFromSpace(Space& left) {
    LevelExtension::OnRemoveFromSpace(left);
    // Both handlers capture a bare this, so they must not outlive the limiter.
    _stable.disconnect();
    _generate.disconnect();
    if (const auto owner = controller.lock())
        std::erase_if(owner->limiters,
                      [this](const auto& item) { return item.expired() || item.lock().get() == this; });
}

void ChipLimiter::Recount() {
    // Counting from zero is what lets the number fall, as the generate handler only adds. With
    // count 3 and currentCount 3 the kind is refused; a recount that finds 2 lets one more in.
    currentCount = 0;
    if (!slots) return;
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot || !slot->visible()) continue;
        const auto chip = slot->GetContent<Chip>();
        if (chip && chip->ID() == chipID) ++currentCount;
    }
}

void ChipLimiter::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    if (const auto id = std::dynamic_pointer_cast<ContentIDVariable>(variable)) chipID = id->id;
    if (const auto limit = std::dynamic_pointer_cast<CountVariable>(variable)) count = limit->value;
}

std::vector<VariableType> ChipLimiter::GetVariblesTypes() const {
    auto types = LevelExtension::GetVariblesTypes();
    types.push_back(VariableType::Of<ContentIDVariable>());
    types.push_back(VariableType::Of<CountVariable>());
    return types;
}

}  // namespace ombrix::gameplay::match3
