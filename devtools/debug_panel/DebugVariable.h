#pragma once
// A live value the debug panel can edit: a getter and a setter of one value type, either of
// which may be absent. Without a getter the variable reads as the type's default value; without
// a setter a write does nothing. A range adds bounds that drive a slider editor (it never clamps
// a write); bounds given the wrong way round are stored swapped, so that min never exceeds max.
#include <functional>
#include <typeindex>
#include <utility>

namespace ombrix::gameplay::match3 {

template <class T>
class DebugVariableRange;

class DebugVariable {
public:
    virtual ~DebugVariable() = default;
    // The value type the variable reads and writes.
    virtual std::type_index GetVariableType() const = 0;
};

template <class T>
class DebugVariableOf : public DebugVariable {
public:
    DebugVariableOf(std::function<T()> getter, std::function<void(T)> setter)
        : getter(std::move(getter)), setter(std::move(setter)) {}

    std::function<T()> getter;
    std::function<void(T)> setter;

    T Get() const { return getter ? getter() : T{}; }
    void Set(T value) const {
        if (setter) setter(std::move(value));
    }
    std::type_index GetVariableType() const override { return std::type_index(typeid(T)); }
    // The range form of this variable, or null: editors pick a slider for a range.
    virtual const DebugVariableRange<T>* AsRange() const { return nullptr; }
};

template <class T>
class DebugVariableRange final : public DebugVariableOf<T> {
public:
    DebugVariableRange(std::function<T()> getter, std::function<void(T)> setter, T min, T max)
        : DebugVariableOf<T>(std::move(getter), std::move(setter)), min(min), max(max) {
        if (!(this->max > this->min)) std::swap(this->min, this->max);
    }

    T min;
    T max;

    const DebugVariableRange<T>* AsRange() const override { return this; }
};

}  // namespace ombrix::gameplay::match3
