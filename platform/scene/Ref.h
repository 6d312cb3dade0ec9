#pragma once
// Scene objects are owned by their scene; everyone else holds a Ref. A Ref shares the object's
// lifetime record, so it reads as null from the moment the object is destroyed (the engine's
// "a destroyed object is null" rule) without ever touching freed memory.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace platform {

struct Lifetime {
    bool alive = true;
};

// Base of everything a Ref can point to: it owns the lifetime record its handles share, and
// the engine's instance id, which no other object of the run is given: an object made where a
// destroyed one stood is another object, with another id.
class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>()), instanceId_(nextInstanceId_.fetch_sub(1)) {}
    // A copy is a new object with a lifetime and an id of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        lifetime_->alive = false;
        ++deaths_;
    }

    bool isAlive() const { return lifetime_->alive; }
    std::shared_ptr<const Lifetime> lifetime() const { return lifetime_; }
    // Below zero, as the engine numbers the objects made while the game runs.
    int32_t GetInstanceID() const { return instanceId_; }
    // How many objects died on this thread (scene objects live on the main thread): code that
    // keeps handles across frames can tell that none of them can have turned null since.
    static uint64_t deaths() { return deaths_; }

protected:
    void markDestroyed() {
        lifetime_->alive = false;
        ++deaths_;
    }

private:
    static inline std::atomic<int32_t> nextInstanceId_{-1};
    static inline thread_local uint64_t deaths_ = 0;

    std::shared_ptr<Lifetime> lifetime_;
    int32_t instanceId_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle reads like a null pointer
    Ref(T* object) : object_(object), lifetime_(object ? object->lifetime() : nullptr) {}  // NOLINT
    Ref(T& object) : Ref(&object) {}                                                       // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const { return lifetime_ && lifetime_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // A dead handle equals null and every other dead handle, as destroyed engine objects do.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const Lifetime> lifetime_;
};

}  // namespace platform
