#pragma once
// A hash map that enumerates the way the engine's dictionary does: entries in slot order, where
// a new entry takes the slot most recently freed by a removal (else the next new slot). Several
// gameplay decisions walk such dictionaries, so the order is part of the game's behaviour:
// add a, b, c, remove b, add d walks a, d, c.
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class InsertionMap {
    using Slot = std::optional<std::pair<K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    template <bool Const>
    class Iter {
        using Slots = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<K, V>;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const std::pair<K, V>&, std::pair<K, V>&>;
        using pointer = std::conditional_t<Const, const std::pair<K, V>*, std::pair<K, V>*>;

        Iter() = default;
        Iter(Slots* slots, size_t i) : slots_(slots), i_(i) { skip(); }
        reference operator*() const { return *(*slots_)[i_]; }
        pointer operator->() const { return &*(*slots_)[i_]; }
        Iter& operator++() {
            ++i_;
            skip();
            return *this;
        }
        Iter operator++(int) {
            Iter copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }
        size_t slot() const { return i_; }

    private:
        void skip() {
            while (slots_ != nullptr && i_ < slots_->size() && !(*slots_)[i_]) ++i_;
        }
        Slots* slots_ = nullptr;
        size_t i_ = 0;
    };

    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    bool contains(const K& key) const { return index_.count(key) != 0; }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? end() : iterator(&slots_, it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? end() : const_iterator(&slots_, it->second);
    }

    // The entry in the slot an iterator's slot() named, or null for a freed slot or one past the end.
    const std::pair<K, V>* atSlot(size_t slot) const {
        return slot < slots_.size() && slots_[slot] ? &*slots_[slot] : nullptr;
    }

    V* tryGet(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &(*slots_[it->second]).second;
    }
    const V* tryGet(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &(*slots_[it->second]).second;
    }

    V& at(const K& key) {
        if (V* v = tryGet(key)) return *v;
        throw std::out_of_range("key");
    }
    const V& at(const K& key) const {
        if (const V* v = tryGet(key)) return *v;
        throw std::out_of_range("key");
    }

    // Adds a default value for a missing key (the indexer's set with a default).
    V& operator[](const K& key) {
        if (V* v = tryGet(key)) return *v;
        return emplaceNew(key, V{});
    }

    // Adds the entry when the key is missing; false (and nothing changed) when it is present.
    bool tryAdd(const K& key, V value) {
        if (contains(key)) return false;
        emplaceNew(key, std::move(value));
        return true;
    }
    // The dictionary's Add: a duplicate key is an argument error.
    void add(const K& key, V value) {
        if (!tryAdd(key, std::move(value)))
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    // Sets the value in place (keeping its slot) or adds it.
    V& insert_or_assign(const K& key, V value) {
        if (V* v = tryGet(key)) {
            *v = std::move(value);
            return *v;
        }
        return emplaceNew(key, std::move(value));
    }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t slot = it->second;
        index_.erase(it);
        slots_[slot].reset();
        free_.push_back(slot);
        return true;
    }

    void clear() {
        slots_.clear();
        free_.clear();
        index_.clear();
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(size());
        for (const auto& kv : *this) out.push_back(kv.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(size());
        for (const auto& kv : *this) out.push_back(kv.second);
        return out;
    }

private:
    V& emplaceNew(const K& key, V value) {
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        return (*slots_[slot]).second;
    }

    std::vector<Slot> slots_;
    std::vector<size_t> free_;  // most recently freed last
    std::unordered_map<K, size_t, Hash, Eq> index_;
};

}  // namespace platform
