/*
 * Provides classes whose Serialize and Deserialize use the same keys, so that whatever is written
 * can be read back; the derived ones differ only in how they are registered.
 */
#pragma once
// Small serializable classes registered in a test module, shared by the format's tests.
#include <memory>
#include <string>
#include <vector>

#include "core/serialization/ISerializable.h"
#include "core/serialization/Reader.h"
#include "core/serialization/Writer.h"

namespace velmora_test {

struct Inner : brintel::serialization::ISerializable {
    int32_t n = 0;
    void Serialize(brintel::serialization::Writer& w) const override { w.Write("n", n); }
    void Deserialize(const brintel::serialization::Reader& r) override { r.Read("n", n); }
};

struct Sample : brintel::serialization::ISerializable {
    int32_t count = 0;
    std::string name;
    std::shared_ptr<Inner> inner;
    std::vector<int32_t> list;
    // Neither method below touches it, so a restored object holds 42 whatever the source had.
    int32_t notSerialized = 42;

    // The order of these calls is the order of entries in the text, which the golden text fixes.
    void Serialize(brintel::serialization::Writer& w) const override {
        w.Write("count", count);
        w.Write("name", name);
        w.Write("inner", inner);
        w.Write("list", list);
    }
    void Deserialize(const brintel::serialization::Reader& r) override {
        r.Read("count", count);
        r.Read("name", name);
        r.Read("inner", inner);
        // Lists have to go through ReadCollection; Read refuses them.
        list = r.ReadCollection<int32_t>("list");
    }
};

struct Shorty : Inner {};
struct Aliased : Inner {};
// Left out of RegisterTestClasses, so writing it throws.
struct Unregistered : Inner {};

// Registers the classes above once, in the module "Velmora.Tests".
void RegisterTestClasses();

}  // namespace velmora_test
