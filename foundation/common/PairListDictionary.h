#pragma once
// A dictionary that a serialiser of plain lists can store: before it is written it mirrors its
// entries into the two parallel lists "keyData" and "valueData", and after it is read it
// rebuilds its entries from them. Reading pairs the lists up to the shorter one (the surplus of
// the longer is ignored) and a key that comes twice ends with its later value. Outside the two
// steps the lists are only a by-product: the entries are the live contents. Entries enumerate in
// the engine dictionary's slot order (see InsertionMap).
//
// A concrete dictionary derives with fixed types and gets its JSON form with
//   template <> struct platform::JsonCodec<Concrete> : PairListDictionaryJsonCodec<Concrete> {};
#include <algorithm>
#include <vector>

#include "platform/base/InsertionMap.h"
#include "platform/json/Json.h"

namespace ombrix::utilities::common {

template <class K, class V>
class PairListDictionary : public platform::InsertionMap<K, V> {
public:
    using KeyType = K;
    using ValueType = V;

    std::vector<K> keyData;
    std::vector<V> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        const size_t count = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < count; ++i) this->insert_or_assign(keyData[i], valueData[i]);
    }
};

// The stored form: an object of the two arrays. A document without both arrays is refused and
// leaves the dictionary as it was, and so does one with an element of the wrong kind.
template <class D>
struct PairListDictionaryJsonCodec {
    static void write(const D& value, platform::Json& out) {
        D mirror = value;
        mirror.OnBeforeSerialize();
        out = platform::Json::object();
        platform::writeJsonValue(mirror.keyData, out["keyData"]);
        platform::writeJsonValue(mirror.valueData, out["valueData"]);
    }
    static bool read(const platform::Json& in, D& value, platform::JsonReadIssues* issues) {
        if (!in.is_object() || !in.contains("keyData") || !in.contains("valueData")) return false;
        std::vector<typename D::KeyType> keys;
        std::vector<typename D::ValueType> values;
        // Element by element: dropping one bad element would pair every later key with the
        // wrong value, so one bad element refuses the whole document.
        if (!readAll(in["keyData"], keys, issues) || !readAll(in["valueData"], values, issues)) return false;
        value.keyData = std::move(keys);
        value.valueData = std::move(values);
        value.OnAfterDeserialize();
        return true;
    }

private:
    template <class E>
    static bool readAll(const platform::Json& in, std::vector<E>& out, platform::JsonReadIssues* issues) {
        if (!in.is_array()) return false;
        out.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            E element{};
            if (!platform::readJsonValue(in[i], element, issues)) {
                if (issues) issues->refuse(in[i], platform::jsonKindOf<E>());
                return false;
            }
            out.push_back(std::move(element));
        }
        return true;
    }
};

}  // namespace ombrix::utilities::common

template <class K, class V>
struct platform::JsonCodec<ombrix::utilities::common::PairListDictionary<K, V>>
    : ombrix::utilities::common::PairListDictionaryJsonCodec<ombrix::utilities::common::PairListDictionary<K, V>> {};
