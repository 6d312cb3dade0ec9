/*
 * Connects whole documents to the packers. Writing boxes the value and hands it to a Writer;
 * reading wraps the text in a Reader, which either fills a given object or creates one. Packers
 * are found through a single registry that owns one instance of each, remembers which packer
 * serves which class, and rebuilds itself under its lock when the class registry's generation
 * moves.
 */
#include "core/serialization/Serializator.h"

#include <stdexcept>
#include <unordered_map>

#include "core/utilities/TypeRegistry.h"
#include "core/utilities/Utils.h"

namespace brintel::serialization {

namespace {

using utilities::TypeRegistry;

// The registry of packers: built on first use from the class registry and rebuilt when a
// library registers more classes later; guarded by one lock.
struct PackerRegistry {
    std::mutex lock;
    uint64_t generation = ~uint64_t{0};
    std::vector<std::shared_ptr<IValuePacker>> packers;
    // Borrowed pointers into packers, so both have to be renewed together: Refresh clears this map
    // before it replaces the owners.
    std::unordered_map<std::type_index, IValuePacker*> packersCached;

    // The caller must hold the lock, as Lookup and Packers do.
    void Refresh() {
        TypeRegistry& registry = TypeRegistry::Instance();
        if (registry.Generation() == generation) return;
        generation = registry.Generation();
        packersCached.clear();
        std::vector<std::shared_ptr<IValuePacker>> found;
        for (const auto* type : utilities::Utils::FindInheritorTypes<IValuePacker>(true)) {
            // Abstract classes and those without a factory cannot be created, so they are passed
            // over.
            if (utilities::Utils::IsInstanceReadyType(type) && type->HasFactory())
                found.push_back(type->Create<IValuePacker>());
        }
        packers = std::move(found);
    }

    IValuePacker* Lookup(const ValueClass& type) {
        std::lock_guard<std::mutex> guard(lock);
        Refresh();
        if (auto it = packersCached.find(type.type); it != packersCached.end()) return it->second;
        // The first packer to accept wins, so discovery order decides when several would suit a
        // class.
        for (const auto& packer : packers) {
            if (packer->IsSuitable(type)) {
                packersCached.emplace(type.type, packer.get());
                return packer.get();
            }
        }
        // A miss is not cached: the next request for the same class walks the whole list again.
        return nullptr;
    }
};

PackerRegistry& Registry() {
    static PackerRegistry registry;
    return registry;
}

}  // namespace

std::string Serializator::ToTextDataObject(const ValueRef& value) {
    // Checked before a Writer exists, so a null pointer raises an error and never becomes text.
    if (value.Absent()) throw std::invalid_argument("obj");
    auto buffer = std::make_shared<std::string>();
    Writer writer(buffer, -1);
    writer.WriteObject(std::nullopt, value);
    return writer.ToString();
}

void Serializator::FromTextData(ISerializable& target, std::string_view text) {
    if (text.empty()) return;
    target.Deserialize(Reader(text));
}

std::shared_ptr<ISerializable> Serializator::FromTextData(std::string_view text) {
    if (text.empty()) return nullptr;
    return Reader(text).ReadSerializable();
}

IValuePacker* Serializator::GetPacker(const ValueRef& value) {
    if (value.Absent()) throw std::invalid_argument("obj");
    return Registry().Lookup(*value.cls);
}

IValuePacker* Serializator::GetPackerFromType(const ValueClass& type) { return Registry().Lookup(type); }

// The pointers are borrowed from the registry, which drops its hold on these instances when a
// rebuild replaces the list.
std::vector<IValuePacker*> Serializator::Packers() {
    PackerRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.Refresh();
    std::vector<IValuePacker*> packers;
    for (const auto& p : registry.packers) packers.push_back(p.get());
    return packers;
}

std::shared_ptr<ISerializable> ISerializableExtensions::NewInstanceOf(const ISerializable& object) {
    // Goes by the run-time class, so a clone made through a base pointer is still of the derived
    // class.
    const auto* type = TypeRegistry::Instance().Find(std::type_index(typeid(object)));
    if (!type || !type->HasFactory())
        throw std::invalid_argument(std::string("class is not registered for copies: ") +
                                    detail::ReadableName(typeid(object)));
    return type->Create<ISerializable>();
}

}  // namespace brintel::serialization
