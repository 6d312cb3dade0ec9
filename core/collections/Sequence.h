#pragma once
// A lazy sequence: it does its work only while it is walked, and every walk starts over from
// what it was made of. The first step of a walk is taken by begin(), so a sequence's argument
// checks fire there and never at the call that made it. Copies share the recipe, not the walk.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brintel {

template <class T>
class Sequence {
public:
    using value_type = T;
    // One walk: each call gives the next element, or nothing once the walk has ended.
    using Step = std::function<std::optional<T>()>;
    // Starts a walk.
    using Walk = std::function<Step()>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;

        iterator() = default;
        explicit iterator(std::shared_ptr<Step> step) : step_(std::move(step)) { advance(); }

        const T& operator*() const { return *current_; }
        const T* operator->() const { return &*current_; }
        iterator& operator++() {
            advance();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            advance();
            return before;
        }
        // Only the end is a meaningful comparison for a walk.
        bool operator==(const iterator& other) const { return !current_ && !other.current_; }

    private:
        void advance() {
            current_.reset();
            if (step_) current_ = (*step_)();
            if (!current_) step_.reset();
        }
        std::shared_ptr<Step> step_;
        std::optional<T> current_;
    };
    using const_iterator = iterator;

    // The empty sequence.
    Sequence() = default;
    explicit Sequence(Walk walk) : walk_(std::move(walk)) {}

    iterator begin() const {
        if (!walk_) return {};
        return iterator(std::make_shared<Step>(walk_()));
    }
    iterator end() const { return {}; }

    // One full walk into a list.
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

private:
    Walk walk_;
};

// An element that is itself a sequence of elements of class E: the untyped collection helpers
// walk it in its place.
template <class E>
class ISequence {
public:
    virtual ~ISequence() = default;
    virtual Sequence<E> Elements() const = 0;
};

}  // namespace brintel
