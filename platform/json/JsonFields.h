/*
 * Maps a record to and from JSON through a table of named entries, each holding one type-erased
 * writer and one reader. The builder calls append entries and return the table, so they chain, and
 * their order is the order in which entries are later written and read. Both directions walk the
 * table and not the JSON, so members of the input that no entry names are ignored. Reading goes on
 * past a refused value, which is reported only if the caller passed an issues collector.
 */
#pragma once
// The field table of a record: its members by name, in declaration order, each bound to the
// data member that holds it. A derived record starts its table with its base's entries.
//
//   const platform::JsonFields<CountVariableData>& CountVariableData::jsonFields() {
//       static const auto table = platform::JsonFields<CountVariableData>()
//           .field("count", &CountVariableData::count);
//       return table;
//   }
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

namespace platform {

template <class T>
class JsonFields {
public:
    struct Entry {
        std::string name;
        std::function<void(const T&, Json&)> write;
        std::function<void(const Json&, T&, JsonReadIssues*)> read;
    };

    // Call this before adding the record's own fields if the base's are to come first. The base's
    // functions are copied into the new closures, so this table does not depend on the base
    // table's lifetime; a T reaches them as a reference to its Base part.
    template <class Base>
    JsonFields& inherit(const JsonFields<Base>& base) {
        static_assert(std::is_base_of_v<Base, T>);
        for (const auto& entry : base.entries()) {
            entries_.push_back(Entry{
                entry.name, [write = entry.write](const T& record, Json& out) { write(record, out); },
                [read = entry.read](const Json& in, T& record, JsonReadIssues* issues) { read(in, record, issues); }});
        }
        return *this;
    }

    // The owning class C is deduced apart from T because a pointer to an inherited member, even
    // when spelled through the derived class, has the base class in its type.
    template <class M, class C>
    JsonFields& field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        entries_.push_back(Entry{std::string(name),
                                 [member](const T& record, Json& out) { writeJsonValue(record.*member, out); },
                                 [member](const Json& in, T& record, JsonReadIssues* issues) {
                                     if (!readJsonValue(in, record.*member, issues) && issues) {
                                         issues->refuse(in, jsonKindOf<M>());
                                     }
                                 }});
        return *this;
    }

    // A dictionary travels as two parallel lists, "keyData" and "valueData". A key that comes
    // twice keeps its first place and takes the later value.
    template <class K, class V, class C>
    JsonFields& dictionary(std::string_view name, std::vector<std::pair<K, V>> C::*member) {
        entries_.push_back(Entry{
            std::string(name),
            [member](const T& record, Json& out) {
                Json keys = Json::array();
                Json values = Json::array();
                for (const auto& [key, value] : record.*member) {
                    keys.push_back(toJson(key));
                    values.push_back(toJson(value));
                }
                out = Json::object();
                out["keyData"] = std::move(keys);
                out["valueData"] = std::move(values);
            },
            [member](const Json& in, T& record, JsonReadIssues* issues) {
                const auto keys = in.is_object() ? in.find("keyData") : in.end();
                const auto values = in.is_object() ? in.find("valueData") : in.end();
                // Input of the wrong shape is refused before the record is touched, so the
                // dictionary keeps its former content.
                if (keys == in.end() || values == in.end() || !keys->is_array() || !values->is_array()) {
                    if (issues) issues->refuse(in, "an object of the lists \"keyData\" and \"valueData\"");
                    return;
                }
                std::vector<std::pair<K, V>> result;
                // Lists of unequal length are read up to the shorter one: three keys and two
                // values give at most two pairs, and the third key is dropped without an issue.
                const size_t count = std::min(keys->size(), values->size());
                for (size_t i = 0; i < count; ++i) {
                    K key{};
                    V value{};
                    // A pair whose key cannot be read is skipped, since there is nothing to file
                    // its value under. The key is read without the collector, so its failure is
                    // reported once, here, by index.
                    if (!readJsonValue((*keys)[i], key)) {
                        const auto step = JsonReadIssues::element(issues, i);
                        if (issues) issues->refuse((*keys)[i], jsonKindOf<K>());
                        continue;
                    }
                    // A value is named by its key where the key is a name.
                    const auto step = [&] {
                        if constexpr (std::is_same_v<K, std::string>) {
                            return JsonReadIssues::Step(issues, "['" + key + "']");
                        } else {
                            return JsonReadIssues::element(issues, i);
                        }
                    }();
                    // A refused value does not drop its pair: the key stays, with whatever the
                    // read left in the freshly initialised value.
                    if (!readJsonValue((*values)[i], value, issues) && issues) {
                        issues->refuse((*values)[i], jsonKindOf<V>());
                    }
                    // The linear search needs only == on keys and keeps their order, at a cost
                    // that grows with the square of the size. Keys a, b, a with values 1, 2, 3 end
                    // as a = 3, b = 2.
                    auto same =
                        std::find_if(result.begin(), result.end(), [&](const auto& pair) { return pair.first == key; });
                    if (same != result.end()) {
                        same->second = std::move(value);
                    } else {
                        result.emplace_back(std::move(key), std::move(value));
                    }
                }
                // The new list replaces the old one whole, so former pairs that the input does not
                // name are gone.
                record.*member = std::move(result);
            }});
        return *this;
    }

    // Adds to `out` without resetting it. If two entries share a name, as when a derived record
    // repeats one of its base's, the later entry's value is the one that remains.
    void write(const T& record, Json& out) const {
        for (const auto& entry : entries_) {
            Json value;
            entry.write(record, value);
            out[entry.name] = std::move(value);
        }
    }

    void read(const Json& in, T& record, JsonReadIssues* issues = nullptr) const {
        for (const auto& entry : entries_) {
            const auto found = in.find(entry.name);
            // An absent member leaves the record's value as it was, so defaults set before the
            // read survive.
            if (found != in.end()) {
                const auto step = JsonReadIssues::member(issues, entry.name);
                entry.read(*found, record, issues);
            }
        }
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
