/*
 * Keeps one queue of reactors per field, found through the field's context. Fill adds to what
 * earlier runs left in the queue and does not clear it.
 */
#include "match3/model/hits/Reactions.h"

#include "core/collections/ExtensionsIEnumerator.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

std::shared_ptr<Reactions> Reactions::Get(const std::shared_ptr<Field>& field) {
    if (!field) return nullptr;
    if (auto found = field->fieldContext->GetArgument<Reactions>()) return found;
    auto made = std::make_shared<Reactions>();
    made->field = field;
    field->fieldContext->SetArgument<Reactions>(made);
    return made;
}

void Reactions::Fill(Reaction::Type mask) {
    const auto board = field.lock();
    if (!board) return;
    for (const auto& reaction : board->fieldContext->GetAll<Reaction>()) {
        // One common bit is enough: a reaction of type Move | Gravity (5) passes the mask Gravity
        // (4), but not Match (2).
        if ((static_cast<int32_t>(reaction->GetReactionType()) & static_cast<int32_t>(mask)) == 0) continue;
        bool held = false;
        // A reactor kept for a repeat is still queued here; a second one would run its reaction
        // twice.
        for (const auto& reactor : reactors) held = held || reactor->reaction() == reaction;
        if (held) continue;
        const std::weak_ptr<Reaction> weak = reaction;
        // The constructor calls the provider at once, so React() is called during Fill, not when
        // the task reaches the reactor.
        reactors.push_back(std::make_shared<Reactor>(
            [weak]() -> platform::Enumerator {
                const auto owner = weak.lock();
                return owner ? owner->React().share() : nullptr;
            },
            reaction));
    }
    // Sorts the whole list, so leftovers and new reactors are ordered together.
    brintel::extensions::ExtensionsIEnumerator::Sort(
        reactors, [](const std::shared_ptr<Reactor>& reactor) { return reactor->reaction()->GetPriority(); });
}

}  // namespace ombrix::gameplay::match3
