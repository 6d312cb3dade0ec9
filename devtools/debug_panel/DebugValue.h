#pragma once
// One value posted to the debug panel: missing, a text, a parameterless action, a typed
// variable, an engine log record, or a number or flag known by its text form. The panel's
// message kinds tell them apart by the value's run-time type, which is exact: an int and a
// double holding the same number are different values.
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "devtools/debug_panel/DebugVariable.h"

namespace ombrix::gameplay::match3 {

struct UnityLogMessage;

class DebugValue {
public:
    using Action = std::function<void()>;

    DebugValue() = default;
    DebugValue(std::nullptr_t) {}
    DebugValue(std::string text) : text_(text), value_(std::move(text)) {}
    DebugValue(const char* text) : DebugValue(std::string(text ? text : "")) {}
    template <class F>
        requires(std::is_invocable_r_v<void, F> && !std::is_convertible_v<F, std::string> &&
                 !std::is_arithmetic_v<std::decay_t<F>>)
    DebugValue(F action) : text_("System.Action"), value_(Action(std::move(action))) {}
    template <class V>
        requires std::derived_from<V, DebugVariable> DebugValue(std::shared_ptr<V> variable)
            : text_("DebugVariable"), value_(std::shared_ptr<DebugVariable>(std::move(variable))) {}
        DebugValue(std::shared_ptr<UnityLogMessage> record);
        DebugValue(bool flag) : text_(flag ? "True" : "False"), value_(flag) {}
        template <class N>
            requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
        DebugValue(N number) : text_(fmt::format("{}", number)), value_(number) {}

        bool missing() const { return !value_.has_value(); }
        // The run-time type of the value (void for a missing one).
        std::type_index type() const { return std::type_index(value_.type()); }
        // The value's text form, as the panel shows a value it has no kind of its own for.
        const std::string& text() const { return text_; }
        // The value when it is exactly a T, else null.
        template <class T>
        const T* as() const {
            return std::any_cast<T>(&value_);
        }

    private:
        std::string text_;
        std::any value_;
};

}  // namespace ombrix::gameplay::match3
