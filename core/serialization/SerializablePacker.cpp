/*
 * Writes an object as a block led by its class name, and reads such a block in two steps. Prepare
 * finds the "type" entry, resolves the name and stores a new object in prepared_; UnpackValue then
 * takes that object and fills it from the entry, so Prepare has to run first. Names resolve
 * through one process-wide table under a lock, with TypeNamePacker as the fallback, and answers
 * last until the registry's generation changes.
 */
#include "core/serialization/SerializablePacker.h"

#include <stdexcept>

#include "core/serialization/ISerializable.h"
#include "core/serialization/TypeNamePacker.h"
#include "core/utilities/Utils.h"

namespace brintel::serialization {

namespace {

using utilities::TypeInfo;
using utilities::TypeRegistry;
using utilities::Utils;

// Full names and aliases of every registered serializable class, plus every name resolved
// since. Rebuilt when a library registers more classes, so a name that failed before those
// classes existed is not held against them.
struct NameTable {
    std::mutex lock;
    // The largest value stands for "never built", so the first Refresh sees a difference and fills
    // the table.
    uint64_t generation = ~uint64_t{0};
    std::unordered_map<std::string, const TypeInfo*> incomingTypes;

    // Call with the lock held: it may clear and refill the map that Resolve searches next.
    void Refresh() {
        const uint64_t now = TypeRegistry::Instance().Generation();
        if (now == generation) return;
        generation = now;
        incomingTypes.clear();
        for (const TypeInfo* type : Utils::FindInheritorTypes<ISerializable>(true)) {
            if (!Utils::IsInstanceReadyType(type)) continue;
            incomingTypes[type->FullName()] = type;
            if (auto alias = Utils::GetAttribute<SerializeShort>(*type)) {
                // A SerializeAs attribute supplies its own key; any other SerializeShort makes the
                // bare class name the alias. Assignment by index means that the last class visited
                // keeps a shared alias.
                const auto* as = dynamic_cast<const SerializeAs*>(alias.get());
                incomingTypes[as ? as->key() : std::string(type->Name())] = type;
            }
        }
    }
};

NameTable& Names() {
    static NameTable table;
    return table;
}

}  // namespace

const TypeInfo* SerializablePacker::Resolve(const std::string& name) {
    NameTable& table = Names();
    std::lock_guard<std::mutex> guard(table.lock);
    table.Refresh();
    if (auto it = table.incomingTypes.find(name); it != table.incomingTypes.end()) return it->second;
    const TypeInfo* type = TypeNamePacker::UnpackType(name);
    table.incomingTypes.emplace(name, type);
    return type;
}

void SerializablePacker::PackValue(const ValueRef& value, Writer& writer) {
    const ISerializable* object = value.cls->serializable(value.ptr);
    // Looks up the object's run-time class, not the pointer's declared one, so a derived object
    // held through a base pointer is written under its own name.
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(*object)));
    if (!type)
        throw std::invalid_argument("class is not registered for serialization: " +
                                    detail::ReadableName(typeid(*object)));
    Writer sub = writer.Subwriter();
    sub.Write(typeKey, TypeNamePacker::PackType(*type));
    object->Serialize(sub);
}

void SerializablePacker::Prepare(const Reader::Entry& entry) {
    const Reader::Entry* typeEntry = nullptr;
    for (const auto& child : entry.childs) {
        if (child.key && *child.key == typeKey) {
            typeEntry = &child;
            break;
        }
    }
    // A missing entry, one without a value and an empty name all end here, before the table is
    // asked.
    if (!typeEntry || !typeEntry->value || typeEntry->value->empty())
        throw std::invalid_argument("'type' parameter is empty or doesn't exist");
    const std::string& name = *typeEntry->value;
    const TypeInfo* type = Resolve(name);
    if (!type) throw std::invalid_argument("Uknown type for deserialization: " + name);
    auto object = type->Create<ISerializable>();
    if (!object) throw std::invalid_argument("not a serializable class: " + name);
    // Stored last, so a throw in any check above leaves prepared_ as it was.
    prepared_ = std::move(object);
}

std::any SerializablePacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    if (!prepared_.has_value()) return {};
    // Taken before the nested entries are read: they may prepare this packer again.
    auto object = std::any_cast<std::shared_ptr<ISerializable>>(std::move(prepared_));
    // Moving the pointer out leaves the any holding an empty pointer, for which has_value() is
    // still true; without the reset a later call would pass the test above and dereference null.
    prepared_.reset();
    object->Deserialize(Reader(entry));
    // Leaves as a pointer to ISerializable; ValueClass::normalize casts it to the class the caller
    // wants.
    return object;
}

}  // namespace brintel::serialization
