#pragma once
// The per-field registry of reactors that a reaction task runs: filled after a move or a
// settled fall with the field's reactions of that kind, ordered by priority.
#include <memory>
#include <vector>

#include "match3/model/field/Field.h"
#include "match3/model/hits/Reaction.h"
#include "match3/model/hits/Reactor.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

class Reactions {
public:
    std::vector<std::shared_ptr<Reactor>> reactors;
    std::weak_ptr<Field> field;

    // The field's registry, made and set as its context argument on first use.
    static std::shared_ptr<Reactions> Get(const std::shared_ptr<Field>& field);

    // Appends a reactor for every reaction of the field that shares a bit with the mask and has
    // none yet, then orders the list by priority.
    void Fill(Reaction::Type mask);

    // The field's first T, or a new one added to the field; none when making it failed.
    template <class T>
    std::shared_ptr<T> Emit();
};

template <class T>
std::shared_ptr<T> Reactions::Emit() {
    const auto board = field.lock();
    if (!board) return nullptr;
    if (auto found = board->fieldContext->Get<T>()) return found;
    try {
        auto made = std::make_shared<T>();
        board->AddContent(made);
        return made;
    } catch (const std::exception& error) {
        platform::Log::exception(error.what());
        return nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
