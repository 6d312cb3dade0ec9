#pragma once
// A quick command: a marker on a static function that makes it a console command matched by a
// regular expression rather than by its first word. The expression is the marker's body followed
// by one group per parameter, each after one blank: " (?<argN>\d+)" for an int,
// " (?<argN>[\d\.\,]+)" for a float and " (?<argN>\S+)" for a text. It is not anchored, so it
// matches anywhere in the line. The function is declared with the marker among the methods of a
// registered class; the console's registry binds the two when it is first used.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <unicode/uversion.h>

#include "core/utilities/TypeRegistry.h"
#include "platform/routine/Routine.h"

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace ombrix::devtools {

enum class QuickParameter { Int, Float, Text, Unsupported };
using QuickArgument = std::variant<int, float, std::string>;

// What a marked function takes and how to call it: a routine, a text to print or nothing comes
// back.
struct QuickMethod {
    std::vector<QuickParameter> parameters;
    std::function<platform::Routine(const std::vector<QuickArgument>&)> invoke;

    // The method of a plain function; its parameter kinds are read from its signature.
    template <auto F>
    static QuickMethod Of();
};

class QuickCommand final : public brintel::utilities::Attribute {
public:
    QuickCommand(std::string commandBody, std::string parametersExample, std::string description, QuickMethod method);
    ~QuickCommand() override;
    QuickCommand(const QuickCommand& other);

    // The body trimmed, every run of white space one blank.
    const std::string& commandBody() const { return commandBody_; }
    const std::string& pattern() const { return pattern_; }

    // Builds the expression for the method named `methodName`. A parameter of another kind than
    // int, float or text raises std::invalid_argument: "<name> has parameters with unsupported
    // types. You can use only int, float and string."
    void SetMethod(const std::string& methodName);
    // The routine of the method for a line the expression matches; none for a line it does not
    // match. A number that does not parse raises std::invalid_argument.
    std::optional<platform::Routine> TryExecute(const std::string& line) const;
    // None without a description, else "body [example] - description".
    std::optional<std::string> Help() const;

private:
    std::string commandBody_;
    std::string parametersExample_;
    std::string description_;
    QuickMethod method_;
    std::string methodName_;
    std::string pattern_;
    std::shared_ptr<icu::RegexPattern> expression_;
};

namespace detail {

// A marked function that failed: the line goes on without its result.
void LogQuickFailure(const std::exception& error);

template <class T>
constexpr QuickParameter QuickKind() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, int>) return QuickParameter::Int;
    if constexpr (std::is_same_v<Plain, float>) return QuickParameter::Float;
    if constexpr (std::is_same_v<Plain, std::string>) return QuickParameter::Text;
    return QuickParameter::Unsupported;
}

template <class T>
auto QuickValue(const QuickArgument& argument) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (QuickKind<T>() == QuickParameter::Unsupported)
        return Plain{};
    else
        return std::get<Plain>(argument);
}

// A function's result as the routine the console runs: a routine as it is, a text yielded once,
// nothing as a routine that yields nothing.
template <class R, class Call>
platform::Routine AsRoutine(Call call) {
    if constexpr (std::is_same_v<R, platform::Routine>) {
        return call();
    } else {
        return [](Call invoke) -> platform::Routine {
            std::optional<std::string> text;
            try {
                if constexpr (std::is_same_v<R, std::string>)
                    text = invoke();
                else
                    invoke();
            } catch (const std::exception& error) {
                LogQuickFailure(error);
            }
            if (text) co_yield *text;
        }(std::move(call));
    }
}

template <class Signature>
struct QuickSignature;
template <class R, class... Args>
struct QuickSignature<R (*)(Args...)> {
    template <auto F>
    static QuickMethod Make() {
        QuickMethod method;
        method.parameters = {QuickKind<Args>()...};
        method.invoke = [](const std::vector<QuickArgument>& arguments) {
            return Call<F>(arguments, std::index_sequence_for<Args...>{});
        };
        return method;
    }
    template <auto F, size_t... I>
    static platform::Routine Call(const std::vector<QuickArgument>& arguments, std::index_sequence<I...>) {
        (void)arguments;
        auto values = std::make_tuple(QuickValue<Args>(arguments.at(I))...);
        return AsRoutine<R>([values]() mutable { return F(std::get<I>(values)...); });
    }
};

}  // namespace detail

template <auto F>
QuickMethod QuickMethod::Of() {
    using Signature = decltype(F);
    return detail::QuickSignature<Signature>::template Make<F>();
}

}  // namespace ombrix::devtools
