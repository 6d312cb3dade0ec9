#pragma once
// A value packer turns one kind of value into its text form after an entry's key, and a parsed
// entry back into a value. The serializer holds one of every registered packer class and takes
// the first that accepts a class, so a new kind of value in the format is a new packer class
// registered in its library's module.
#include <any>
#include <concepts>
#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/serialization/Reader.h"
#include "core/serialization/ValueClass.h"
#include "core/serialization/Writer.h"

namespace brintel::serialization {

class IValuePacker {
public:
    virtual ~IValuePacker() = default;
    // Whether this packer writes and reads values of the class.
    virtual bool IsSuitable(const ValueClass& type) const = 0;
    bool IsSuitable(const ValueRef& value) const { return value.cls && IsSuitable(*value.cls); }
    // Writes the whole entry: the key (when there is one), a colon, the value's form.
    virtual void Pack(Key key, const ValueRef& value, Writer& writer) = 0;
    // The entry as a value of `type` (its default when the packer's result is not one).
    virtual std::any Unpack(const Reader::Entry& entry, const ValueClass& type) = 0;
};

// A packer that needs an object made before it reads (the object comes from the entry, as with
// a serializable object's "type").
class IValuePackerPreset {
public:
    virtual ~IValuePackerPreset() = default;
    virtual void Prepare(const Reader::Entry& entry) = 0;
    virtual std::any& Prepared() = 0;
};

// The base of the packers: T is the value class it writes; R what UnpackValue gives (the value
// class itself, or std::any for a family of classes whose result depends on the class asked for).
template <class T, class R = T>
class ValuePacker : public IValuePacker {
public:
    bool IsSuitable(const ValueClass& type) const override { return type.Is(typeid(T)); }

    void Pack(Key key, const ValueRef& value, Writer& writer) final {
        try {
            if (const T* typed = Cast(value)) {
                PackTyped(key, *typed, writer);
                return;
            }
        } catch (...) {
        }
        qdebug::Log::Error(fmt::format("Cast Issue:\n{0}\n{1}", ValueName(), value.Text()));
    }

    // The typed writing (named apart from Pack, which a family packer's ValueRef would clash
    // with).
    void PackTyped(Key key, const T& value, Writer& writer) {
        if constexpr (std::equality_comparable<T> && std::default_initializable<T>) {
            T skipped{};
            if (SkipDefaultValue(skipped) && value == skipped) return;
        }
        if (key && !key->empty()) {
            writer.AddScreened(*key);
            writer.Add(":");
        }
        try {
            PackValue(value, writer);
        } catch (...) {
            qdebug::Log::Exception(std::current_exception());
        }
    }

    std::any Unpack(const Reader::Entry& entry, const ValueClass& type) final {
        return type.normalize(std::any(UnpackValue(entry, type)));
    }

protected:
    // May name a default whose entry is then not written; no packer of the game uses it.
    virtual bool SkipDefaultValue(T& value) {
        value = T{};
        return false;
    }
    virtual void PackValue(const T& value, Writer& writer) = 0;
    virtual R UnpackValue(const Reader::Entry& entry, const ValueClass& type) = 0;

    // The value seen as T; null when it is not one.
    virtual const T* Cast(const ValueRef& value) const { return value.As<T>(); }
    virtual std::string ValueName() const { return ClassOf<T>().name; }
};

// The base of packers that serve a family of classes (every enumeration, every list ...): the
// value stays a reference to the original, and what a read gives depends on the class asked for.
class FamilyPacker : public ValuePacker<ValueRef, std::any> {
protected:
    const ValueRef* Cast(const ValueRef& value) const override {
        return value.cls && IsSuitable(*value.cls) ? &value : nullptr;
    }
};

// For a class that cannot serialize itself: the packer writes and reads its members as a block.
template <class T>
class ExternalValuePacker : public ValuePacker<T>, public IValuePackerPreset {
public:
    void Prepare(const Reader::Entry&) override {
        try {
            prepared_ = T{};
        } catch (...) {
            qdebug::Log::Exception(std::current_exception());
        }
    }
    std::any& Prepared() override { return prepared_; }

protected:
    virtual void Serialize(const T& value, Writer& writer) = 0;
    virtual void Deserialize(T& value, const Reader& reader) = 0;

    void PackValue(const T& value, Writer& writer) override {
        Writer sub = writer.Subwriter();
        Serialize(value, sub);
    }
    T UnpackValue(const Reader::Entry& entry, const ValueClass&) override {
        if (!prepared_.has_value()) return T{};
        // Taken before the nested entries are read: they may prepare this packer again.
        T value = std::any_cast<T>(std::move(prepared_));
        prepared_.reset();
        Deserialize(value, Reader(entry));
        return value;
    }

private:
    std::any prepared_;
};

}  // namespace brintel::serialization
