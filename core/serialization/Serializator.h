#pragma once
// The entry points of the game's text format and its packer registry. The format is for deep
// copies inside this process only (Clone, a space saved and restored between frames): never
// feed it text from outside (files, network, players). Reading creates only classes registered
// in the class registry, and a "type" naming any other class gives nothing and is logged.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/serialization/IValuePacker.h"
#include "core/serialization/Reader.h"
#include "core/serialization/ValueClass.h"
#include "core/serialization/Writer.h"

namespace brintel::serialization {

class Serializator {
public:
    static constexpr char openBracket = '{';
    static constexpr char closeBracket = '}';
    static constexpr char entrySeparatorChar = ',';
    static constexpr char keyValueSeparatorChar = ':';
    static constexpr char quoteChar = '"';
    static constexpr char screenChar = '\\';

    // The value as a whole document: a leading space, then its form (a block for objects); the
    // single space alone when no packer serves it. The flag changes nothing. An absent value
    // raises std::invalid_argument("obj").
    template <class T>
    static std::string ToTextData(const T& value, bool tabultaion = false) {
        return ToTextDataObject(Box(value));
    }
    static std::string ToTextDataObject(const ValueRef& value);

    // Fills the target from the outermost block (its "type" entry is not consulted); empty text
    // does nothing.
    static void FromTextData(ISerializable& target, std::string_view text);
    // A new object of the registered class the outermost block's "type" names; none for empty
    // text or a failed read (reported to the log).
    static std::shared_ptr<ISerializable> FromTextData(std::string_view text);
    // The same, as an S; a result of another class raises std::bad_cast.
    template <class S>
    static std::shared_ptr<S> FromTextData(std::string_view text) {
        auto object = FromTextData(text);
        if (!object) return nullptr;
        auto typed = std::dynamic_pointer_cast<S>(object);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    template <class S>
    static std::string ToRaw(const std::shared_ptr<S>& object) {
        return object ? ToTextData(object) : std::string();
    }

    // The first packer that accepts the value's class; an absent value raises
    // std::invalid_argument("obj").
    static IValuePacker* GetPacker(const ValueRef& value);
    static IValuePacker* GetPackerFromType(const ValueClass& type);
    template <class T>
    static IValuePacker* GetPackerFromType() {
        return GetPackerFromType(ClassOf<T>());
    }
    // One instance of every registered packer class, in discovery order.
    static std::vector<IValuePacker*> Packers();
};

// The deep copy of the game: a new object of the source's class, filled from the source's text.
// Fields its Serialize does not write keep the values of the parameterless constructor.
struct ISerializableExtensions {
    template <class S>
    static std::shared_ptr<S> Clone(const std::shared_ptr<S>& source) {
        if (!source) return nullptr;
        std::shared_ptr<ISerializable> copy = NewInstanceOf(*source);
        Serializator::FromTextData(*copy, Serializator::ToTextData(source));
        return std::dynamic_pointer_cast<S>(copy);
    }
    // Raises std::invalid_argument when the object's class is not registered with a factory.
    static std::shared_ptr<ISerializable> NewInstanceOf(const ISerializable& object);
};

}  // namespace brintel::serialization
