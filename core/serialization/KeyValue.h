#pragma once
// A key and a value of any two classes that the text format writes as a block of "key" and
// "value".
#include <any>
#include <utility>

#include "core/serialization/IKeyValue.h"
#include "core/serialization/ValueClass.h"

namespace brintel::core {

template <class K, class V>
struct KeyValue : IKeyValue {
    using KeyType = K;
    using ValueType = V;

    KeyValue() = default;
    KeyValue(K k, V v) : key(std::move(k)), value(std::move(v)) {}

    serialization::ValueRef GetKey() const override { return serialization::Box(key); }
    void SetKey(std::any k) override { key = std::any_cast<K>(std::move(k)); }
    serialization::ValueRef GetValue() const override { return serialization::Box(value); }
    void SetValue(std::any v) override { value = std::any_cast<V>(std::move(v)); }

    bool operator==(const KeyValue& other) const { return key == other.key && value == other.value; }

    K key{};
    V value{};
};

}  // namespace brintel::core
