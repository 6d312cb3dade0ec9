#include "platform/di/DiContainer.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/loop/FrameLoop.h"

namespace platform {

namespace {

// Every binding made, replaced or dropped and every container disposed, in any container,
// moves this count: an answer remembered for the instantiator holds only while it stands still.
std::atomic<uint64_t> bindingChanges{1};

void NoteBindingChange() { bindingChanges.fetch_add(1, std::memory_order_relaxed); }

// The instantiator asks the same few types over and over (each piece a level makes asks its
// services), and the keyed search compares type names letter by letter. What a search found is
// kept here by the asking container and the type's name, whose address stands for its type.
struct RememberedSearch {
    const DiContainer* asker = nullptr;
    const char* type = nullptr;
    uint64_t changes = 0;
    // The container that binds the type and its one binding, or none when no container does.
    DiContainer* owner = nullptr;
    void* binding = nullptr;
};
// Two searches a place, the newer first: with one, two searches that met at a place evicted
// each other in turn, and most chips made searched anew for some of the services they ask.
struct RememberedPlace {
    std::array<RememberedSearch, 2> searches{};
};
thread_local std::array<RememberedPlace, 128> rememberedPlaces{};

RememberedPlace& PlaceOf(const DiContainer* asker, const char* type) {
    // Both addresses multiplied out, so that neighbouring names and containers spread apart.
    const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(asker)) * 0x9E3779B97F4A7C15ull ^
                           static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)) * 0xC2B2AE3D27D4EB4Full;
    return rememberedPlaces[(mixed >> 32) % rememberedPlaces.size()];
}

const RememberedSearch* Remembered(const RememberedPlace& place, const DiContainer* asker, const char* type,
                                   uint64_t changes) {
    for (const RememberedSearch& search : place.searches)
        if (search.asker == asker && search.type == type && search.changes == changes) return &search;
    return nullptr;
}

void Remember(RememberedPlace& place, const RememberedSearch& search) {
    place.searches[1] = place.searches[0];
    place.searches[0] = search;
}

}  // namespace

DiContainer::DiContainer(DiContainer* parent) : parent_(parent) {
    instantiator_.setSource([this](std::type_index type) { return lookUpForInstantiator(type); });
}

std::shared_ptr<void> DiContainer::lookUpForInstantiator(std::type_index type) {
    const uint64_t changes = bindingChanges.load(std::memory_order_relaxed);
    RememberedPlace& place = PlaceOf(this, type.name());
    if (const RememberedSearch* remembered = Remembered(place, this, type.name(), changes)) {
        if (!remembered->owner) return {};
        Binding& binding = *static_cast<Binding*>(remembered->binding);
        return remembered->owner->produce(binding);
    }
    for (DiContainer* c = this; c; c = c->parent_) {
        const auto found = c->bindings_.find(Key{type, {}});
        if (found == c->bindings_.end() || found->second.empty()) continue;
        // As for resolve: two bindings of one key would make the answer depend on binding order.
        if (found->second.size() > 1)
            throw std::logic_error("more than one binding of " + std::string(type.name()) + " for Construct");
        Binding& binding = *found->second.front();
        Remember(place, {this, type.name(), changes, c, &binding});
        return c->produce(binding);
    }
    Remember(place, {this, type.name(), changes, nullptr, nullptr});
    return nullptr;
}

DiContainer::~DiContainer() {
    dispose();
    // A container made later at this address must not find this one's answers.
    NoteBindingChange();
}

void DiContainer::add(Key k, std::shared_ptr<Binding> binding) {
    if (disposed_) throw std::logic_error("the container has been disposed");
    NoteBindingChange();
    bindingOrder_.push_back(binding);
    bindings_[std::move(k)].push_back(std::move(binding));
}

void DiContainer::unbindLocal(const Key& k) {
    if (disposed_) throw std::logic_error("the container has been disposed");
    const auto found = bindings_.find(k);
    if (found == bindings_.end()) return;
    NoteBindingChange();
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
    NoteBindingChange();
    tickStep_.disconnect();
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
        if (it->disposable) it->disposable->Dispose();
    tickables_.clear();
    bindings_.clear();
    bindingOrder_.clear();
    while (!made_.empty()) made_.pop_back();
}

}  // namespace platform
