#pragma once
// The typed signal bus. A signal is a plain type; it is declared on a bus, fired with a value
// and heard by subscribers. A bus made for a scene has the application's bus as parent: it
// fires and subscribes to signals declared there too, and the subscriptions made through it end
// when it does, so a scene's listeners never hear a signal after their scene unloaded. Firing
// or subscribing to a signal that no bus of the chain declared is an error (std::logic_error).
// Subscribers are called in subscription order; see Event for changes during a fire.
//
// A signal fired while nobody listens is reported the way the application's bus is set to
// (nothing, a warning or an error line naming the signal), unless it was declared with an
// optional subscriber: such a signal is fired on the chance that someone cares.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"

namespace platform {

struct SignalDeclaration {
    // Firing with no subscriber is normal for this signal and reported nowhere.
    bool optionalSubscriber = false;
};

enum class MissingSubscriberReport { None, Warning, Error };

class SignalBus;

// Ends its subscription when it dies, unless released to live as long as its bus.
class SignalSubscription {
public:
    SignalSubscription() = default;
    SignalSubscription(std::weak_ptr<std::map<uint64_t, Connection>> set, uint64_t id)
        : set_(std::move(set)), id_(id) {}
    SignalSubscription(SignalSubscription&& other) noexcept : set_(std::move(other.set_)), id_(other.id_) {}
    SignalSubscription& operator=(SignalSubscription&& other) noexcept {
        if (this != &other) {
            unsubscribe();
            set_ = std::move(other.set_);
            id_ = other.id_;
        }
        return *this;
    }
    SignalSubscription(const SignalSubscription&) = delete;
    SignalSubscription& operator=(const SignalSubscription&) = delete;
    ~SignalSubscription() { unsubscribe(); }

    void unsubscribe() {
        if (auto set = set_.lock()) set->erase(id_);
        set_.reset();
    }
    // The subscription lasts until its bus ends.
    void release() { set_.reset(); }
    bool active() const {
        auto set = set_.lock();
        return set && set->count(id_) != 0;
    }

private:
    std::weak_ptr<std::map<uint64_t, Connection>> set_;
    uint64_t id_ = 0;
};

class SignalBus {
public:
    explicit SignalBus(SignalBus* parent = nullptr) : parent_(parent) {}
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* parent() const { return parent_; }

    // Declaring a signal again keeps its subscribers and takes the new options.
    template <class S>
    void DeclareSignal(SignalDeclaration options = {}) {
        auto& slot = signals_[std::type_index(typeid(S))];
        if (!slot.event) slot.event = std::make_shared<Event<const S&>>();
        slot.options = options;
    }
    template <class S>
    bool IsSignalDeclared() const {
        return find<S>() != nullptr;
    }

    // How the chain reports a fire that nobody hears; the application's bus decides.
    void SetMissingSubscriberReport(MissingSubscriberReport report) { missingSubscriber_ = report; }
    MissingSubscriberReport missingSubscriberReport() const { return root().missingSubscriber_; }

    template <class S>
    void Fire(const S& signal) const {
        const Declared* declared = require<S>("fired");
        raise(*declared, signal);
    }
    // Fires only when the signal is declared; answers whether it was.
    template <class S>
    bool TryFire(const S& signal) const {
        const Declared* declared = find<S>();
        if (declared) raise(*declared, signal);
        return declared != nullptr;
    }

    template <class S>
    [[nodiscard]] SignalSubscription Subscribe(std::function<void(const S&)> handler) {
        const uint64_t id = nextId_++;
        subscriptions_->emplace(id, eventOf<S>(*require<S>("subscribed to")).connect(std::move(handler)));
        return SignalSubscription(subscriptions_, id);
    }
    template <class S>
    [[nodiscard]] SignalSubscription Subscribe(std::function<void()> handler) {
        return Subscribe<S>([handler = std::move(handler)](const S&) { handler(); });
    }

    // Subscriptions made through this bus that are still active.
    size_t subscriptionCount() const { return subscriptions_->size(); }

private:
    struct Declared {
        std::shared_ptr<void> event;
        SignalDeclaration options;
    };

    template <class S>
    static Event<const S&>& eventOf(const Declared& declared) {
        return *static_cast<Event<const S&>*>(declared.event.get());
    }
    const SignalBus& root() const {
        const SignalBus* bus = this;
        while (bus->parent_) bus = bus->parent_;
        return *bus;
    }
    template <class S>
    void raise(const Declared& declared, const S& signal) const {
        auto& event = eventOf<S>(declared);
        if (event.empty() && !declared.options.optionalSubscriber) reportUnheard(readableTypeName<S>());
        event.raise(signal);
    }
    void reportUnheard(const std::string& signalName) const {
        const std::string line = std::string("Fired signal ") + signalName + " with no subscriber";
        switch (missingSubscriberReport()) {
            case MissingSubscriberReport::None: return;
            case MissingSubscriberReport::Warning: Log::warning(line); return;
            case MissingSubscriberReport::Error: Log::error(line); return;
        }
    }
    template <class S>
    const Declared* find() const {
        for (const SignalBus* bus = this; bus; bus = bus->parent_) {
            const auto found = bus->signals_.find(std::type_index(typeid(S)));
            if (found != bus->signals_.end()) return &found->second;
        }
        return nullptr;
    }
    template <class S>
    const Declared* require(const char* what) const {
        const Declared* declared = find<S>();
        if (!declared)
            throw std::logic_error(std::string("a signal that was never declared was ") + what + ": " +
                                   readableTypeName<S>());
        return declared;
    }

    SignalBus* parent_;
    MissingSubscriberReport missingSubscriber_ = MissingSubscriberReport::None;
    std::map<std::type_index, Declared> signals_;
    // Declared last so the subscriptions end before the signals they listen to.
    std::shared_ptr<std::map<uint64_t, Connection>> subscriptions_ = std::make_shared<std::map<uint64_t, Connection>>();
    uint64_t nextId_ = 0;
};

}  // namespace platform
