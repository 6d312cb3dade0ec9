/*
 * Looks classes up, orders their Construct steps and builds objects from them. The steps are put
 * in order at registration, so building only walks the stored list. An object is handed out only
 * after every step has run; if one throws, the object is released.
 */
#include "platform/di/Instantiator.h"

#include <algorithm>

namespace platform {

bool Instantiator::hasConstructor(std::type_index type, const std::vector<std::type_index>& params) const {
    const auto found = classes_.find(type);
    if (found == classes_.end()) return false;
    for (const Constructor& constructor : found->second.constructors)
        if (constructor.params == params) return true;
    return false;
}

const Instantiator::Entry& Instantiator::find(std::type_index type) const {
    const auto found = classes_.find(type);
    if (found == classes_.end()) throw std::invalid_argument("class is not registered: " + readableTypeName(type));
    return found->second;
}

void Instantiator::orderConstructSteps(Entry& entry) {
    // Bases first; steps with no order between them keep the order they were found in. "after"
    // names strict bases only, so some pending step is always ready.
    std::vector<ConstructStep> pending = std::move(entry.constructs);
    // A moved-from vector has no promised content, so it is emptied before refilling.
    entry.constructs.clear();
    while (!pending.empty()) {
        // Picks the first step with no base still pending: for a derived step listed before its
        // base's, the base goes first, then the derived one.
        auto ready = std::find_if(pending.begin(), pending.end(), [&](const ConstructStep& step) {
            return std::none_of(step.after.begin(), step.after.end(), [&](std::type_index base) {
                return std::any_of(pending.begin(), pending.end(),
                                   [&](const ConstructStep& other) { return other.owner == base; });
            });
        });
        entry.constructs.push_back(std::move(*ready));
        pending.erase(ready);
    }
}

std::shared_ptr<void> Instantiator::build(const Entry& entry, const std::vector<std::any>& args) {
    std::vector<std::type_index> params;
    params.reserve(args.size());
    for (const std::any& arg : args) params.emplace_back(arg.type());
    for (const Constructor& constructor : entry.constructors) {
        // Types must match exactly and in order: an int does not fit a long parameter, nor a
        // shared pointer to a derived class one to its base.
        if (constructor.params != params) continue;
        std::shared_ptr<void> object = constructor.make(args);
        for (const ConstructStep& step : entry.constructs) step.inject(*this, object.get());
        return object;
    }
    throw std::invalid_argument("no constructor of " + entry.name + " takes these arguments");
}

}  // namespace platform
