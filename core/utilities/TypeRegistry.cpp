/*
 * TypeRegistry owns the modules and each Assembly owns its classes; the raw TypeInfo pointers
 * handed out point into that storage. A class enters through NewType, which stores it and then
 * calls Index, so that one with a C++ type can be found by that type as well as by name. Casting
 * and assignability walk the same upcast list and so agree on what a class is. Searches run in
 * registration order and give null when nothing fits.
 */
#include "core/utilities/TypeRegistry.h"

#include <algorithm>

namespace brintel::utilities {

void RegisterCoreModule(TypeRegistry& registry);

namespace {
// The type name proper starts after the last point that is not inside the angle brackets of a
// closed generic's arguments.
size_t NameStart(std::string_view fullName) {
    // Without '<' find gives npos, and min turns that into the whole length. For "Ns.Name<Ns.Arg>"
    // the limit is 7, the last point before it is at 2 and the name starts at 3; the point inside
    // the argument is not seen.
    const size_t limit = std::min(fullName.find('<'), fullName.size());
    const size_t dot = fullName.substr(0, limit).rfind('.');
    return dot == std::string_view::npos ? 0 : dot + 1;
}
}  // namespace

std::string_view TypeInfo::Name() const { return std::string_view(fullName_).substr(NameStart(fullName_)); }

std::string_view TypeInfo::Namespace() const {
    const size_t start = NameStart(fullName_);
    return start == 0 ? std::string_view() : std::string_view(fullName_).substr(0, start - 1);
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
    if (this == &other) return true;
    return std::any_of(upcasts_.begin(), upcasts_.end(),
                       [&](const auto& up) { return up.first->IsAssignableTo(other); });
}

std::vector<std::shared_ptr<const Attribute>> TypeInfo::Attributes() const {
    std::vector<std::shared_ptr<const Attribute>> all;
    for (const TypeInfo* t = this; t; t = t->baseType_)
        all.insert(all.end(), t->attributes_.begin(), t->attributes_.end());
    return all;
}

// Goes up one registered base at a time, since a void pointer carries no type and an upcast may
// shift the address under multiple inheritance. The first base that leads to the target is taken;
// the object can be moved from because the loop then returns at once.
std::shared_ptr<void> TypeInfo::CastTo(std::shared_ptr<void> object, const TypeInfo& target) const {
    if (!object) return nullptr;
    if (this == &target) return object;
    for (const auto& [base, upcast] : upcasts_) {
        if (base->IsAssignableTo(target)) return base->CastTo(upcast(std::move(object)), target);
    }
    return nullptr;
}

bool Assembly::References(std::string_view module) const {
    return std::find(references_.begin(), references_.end(), module) != references_.end();
}

std::vector<const TypeInfo*> Assembly::GetTypes() const {
    std::vector<const TypeInfo*> types;
    types.reserve(types_.size());
    for (const auto& t : types_) types.push_back(t.get());
    return types;
}

const TypeInfo* Assembly::GetType(std::string_view fullName) const {
    for (const auto& t : types_)
        if (t->fullName_ == fullName) return t.get();
    return nullptr;
}

const TypeInfo& Assembly::AddGenericDefinition(std::string fullName, int arity) {
    if (arity < 1) throw std::invalid_argument("arity");
    TypeInfo& info = NewType(std::move(fullName), std::nullopt);
    info.genericArity_ = arity;
    return info;
}

TypeInfo& Assembly::NewType(std::string fullName, std::optional<std::type_index> cppType) {
    if (cppType && registry_.Find(*cppType)) throw std::logic_error("class registered twice: " + fullName);
    auto info = std::make_unique<TypeInfo>();
    info->fullName_ = std::move(fullName);
    info->module_ = this;
    info->cppType_ = cppType;
    // Taken before the pointer moves into types_; the object keeps its heap address, so the
    // reference stays valid while the vector grows.
    TypeInfo& ref = *info;
    types_.push_back(std::move(info));
    registry_.Index(ref);
    return ref;
}

std::string Assembly::PackedName(const TypeInfo& type) {
    const TypeInfo* definition = type.GenericDefinition();
    if (!definition) return type.FullName();
    const std::string& name = definition->FullName();
    // The cut at the backtick drops the arity: "Ns.Pair`2" over "Ns.A" and a closed "Ns.Box<Ns.B>"
    // becomes "Ns.Pair<Ns.A,Ns.Box<Ns.B>>".
    std::string packed = name.substr(0, name.find('`'));
    packed += '<';
    const auto& args = type.GenericArguments();
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) packed += ',';
        packed += PackedName(*args[i]);
    }
    packed += '>';
    return packed;
}

TypeRegistry& TypeRegistry::Instance() {
    // The outer static's initializer registers the core module once, and other threads wait for
    // it. RegisterCoreModule has to work on the reference it is given: calling Instance from
    // inside would re-enter this initialization, which is undefined.
    static TypeRegistry* registry = [] {
        static TypeRegistry instance;
        RegisterCoreModule(instance);
        return &instance;
    }();
    return *registry;
}

Assembly& TypeRegistry::AddModule(std::string name, std::vector<std::string> references) {
    if (FindModule(name)) throw std::invalid_argument("name");
    modules_.push_back(std::make_unique<Assembly>(*this, std::move(name), std::move(references)));
    ++generation_;
    return *modules_.back();
}

std::vector<const Assembly*> TypeRegistry::Modules() const {
    std::vector<const Assembly*> modules;
    for (const auto& m : modules_) modules.push_back(m.get());
    return modules;
}

const Assembly* TypeRegistry::FindModule(std::string_view name) const {
    for (const auto& m : modules_)
        if (m->FullName() == name) return m.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto it = byCppType_.find(type);
    return it == byCppType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindType(std::string_view fullName) const {
    for (const auto& m : modules_)
        if (const TypeInfo* t = m->GetType(fullName)) return t;
    return nullptr;
}

const TypeInfo* TypeRegistry::MakeGenericType(const TypeInfo& definition,
                                              const std::vector<const TypeInfo*>& arguments) const {
    for (const auto& m : modules_) {
        for (const TypeInfo* t : m->GetTypes()) {
            // Looks up without building anything: definition and arguments are compared by
            // address, so the order and count of arguments matter.
            if (t->GenericDefinition() == &definition && t->GenericArguments() == arguments) return t;
        }
    }
    return nullptr;
}

void TypeRegistry::Index(const TypeInfo& info) {
    if (info.CppType()) byCppType_.emplace(*info.CppType(), &info);
    ++generation_;
}

}  // namespace brintel::utilities
