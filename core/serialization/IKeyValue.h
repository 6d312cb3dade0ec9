#pragma once
// A key and a value seen as objects, so the packer of key-value pairs can write and fill any
// pair without knowing its two classes.
#include <any>

namespace brintel::serialization {
struct ValueRef;
}

namespace brintel::core {

class IKeyValue {
public:
    virtual ~IKeyValue() = default;
    virtual serialization::ValueRef GetKey() const = 0;
    // Raises std::bad_any_cast when the object is not of the key's class.
    virtual void SetKey(std::any key) = 0;
    virtual serialization::ValueRef GetValue() const = 0;
    // Raises std::bad_any_cast when the object is not of the value's class.
    virtual void SetValue(std::any value) = 0;
};

}  // namespace brintel::core
