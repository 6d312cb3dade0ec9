#include "platform/di/Instantiator.h"

namespace platform {

bool Instantiator::hasConstructor(std::type_index type,
                                  const std::vector<std::type_index>& params) const {
    const auto found = classes_.find(type);
    if (found == classes_.end()) return false;
    for (const Constructor& constructor : found->second.constructors)
        if (constructor.params == params) return true;
    return false;
}

const Instantiator::Entry& Instantiator::find(std::type_index type) const {
    const auto found = classes_.find(type);
    if (found == classes_.end())
        throw std::invalid_argument(std::string("class is not registered: ") + type.name());
    return found->second;
}

std::shared_ptr<void> Instantiator::build(const Entry& entry, const std::vector<std::any>& args) {
    std::vector<std::type_index> params;
    params.reserve(args.size());
    for (const std::any& arg : args) params.emplace_back(arg.type());
    for (const Constructor& constructor : entry.constructors) {
        if (constructor.params != params) continue;
        std::shared_ptr<void> object = constructor.make(args);
        if (entry.construct) entry.construct(*this, object);
        return object;
    }
    throw std::invalid_argument("no constructor of " + entry.name + " takes these arguments");
}

}  // namespace platform
