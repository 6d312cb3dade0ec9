#include "platform/di/DiContainer.h"

#include "platform/loop/FrameLoop.h"

namespace platform {

DiContainer::DiContainer(DiContainer* parent) : parent_(parent) {
    instantiator_.setSource([this](std::type_index type) { return lookUpForInstantiator(type); });
}

std::any DiContainer::lookUpForInstantiator(std::type_index type) {
    for (DiContainer* c = this; c; c = c->parent_) {
        const auto found = c->bindings_.find(Key{type, {}});
        if (found == c->bindings_.end() || found->second.empty()) continue;
        // As for resolve: two bindings of one key would make the answer depend on binding order.
        if (found->second.size() > 1)
            throw std::logic_error("more than one binding of " + std::string(type.name()) + " for Construct");
        Binding& binding = *found->second.front();
        return binding.toAny(c->produce(binding));
    }
    return {};
}

DiContainer::~DiContainer() { dispose(); }

void DiContainer::add(Key k, std::shared_ptr<Binding> binding) {
    if (disposed_) throw std::logic_error("the container has been disposed");
    bindingOrder_.push_back(binding);
    bindings_[std::move(k)].push_back(std::move(binding));
}

void DiContainer::unbindLocal(const Key& k) {
    if (disposed_) throw std::logic_error("the container has been disposed");
    const auto found = bindings_.find(k);
    if (found == bindings_.end()) return;
    for (const auto& binding : found->second) std::erase(bindingOrder_, binding);
    bindings_.erase(found);
}

std::shared_ptr<void> DiContainer::produce(Binding& binding) {
    if (binding.cached) return binding.cached;
    if (binding.making) throw std::logic_error("circular dependency while making a bound object");
    binding.making = true;
    std::shared_ptr<void> made;
    try {
        made = binding.make(*this);
    } catch (...) {
        binding.making = false;
        throw;
    }
    binding.making = false;
    if (binding.lifetime == BindLifetime::Single) binding.cached = made;
    return made;
}

void DiContainer::start() {
    started_ = true;
    const auto order = bindingOrder_;
    for (const auto& binding : order)
        if (binding->eager) produce(*binding);
}

void DiContainer::attach(FrameLoop& loop) {
    tickStep_ = loop.insertStep(LoopPhase::Update, [this] { tick(); });
}

void DiContainer::tick() {
    // Objects made by a tick wait for the next frame.
    const size_t count = tickables_.size();
    for (size_t i = 0; i < count && i < tickables_.size(); ++i) tickables_[i]->Tick();
}

void DiContainer::dispose() {
    if (disposed_) return;
    disposed_ = true;
    tickStep_.disconnect();
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
        if (it->disposable) it->disposable->Dispose();
    tickables_.clear();
    bindings_.clear();
    bindingOrder_.clear();
    while (!made_.empty()) made_.pop_back();
}

}  // namespace platform
