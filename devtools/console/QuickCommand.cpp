/*
 * Turns a line into a call of a marked function through a regular expression. SetMethod compiles
 * the expression from the body and the parameter kinds, and has to succeed before TryExecute can
 * match anything. TryExecute then searches the line, converts each named group to an int, float or
 * text, and hands the values to the method, which answers with a routine. Text goes into ICU as
 * UTF-16 and comes back as UTF-8.
 */
#include "devtools/console/QuickCommand.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "platform/base/Log.h"

namespace ombrix::devtools {

namespace {

icu::UnicodeString Units(const std::string& text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& units) {
    std::string out;
    units.toUTF8String(out);
    return out;
}

// Trimmed, every run of white space one blank.
std::string Collapsed(const std::string& text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// Each text closes the group name that SetMethod opens. The number groups admit no minus sign, so
// "-5" after the blank does not match an int or a float.
const char* GroupOf(QuickParameter kind) {
    switch (kind) {
        case QuickParameter::Int: return ">\\d+)";
        case QuickParameter::Float: return ">[\\d\\.\\,]+)";
        case QuickParameter::Text: return ">\\S+)";
        case QuickParameter::Unsupported: break;
    }
    return nullptr;
}

// \d also takes digits of other scripts, which no number parser here reads: those, and a value
// out of the int's range, are a failure of the line rather than a silent zero.
int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not an int");
    return value;
}

// Commas group thousands, as the invariant number format reads them; the point is the decimal
// separator.
float ParseFloat(const std::string& text) {
    // "1,250.5" becomes 1250.5 and "0,5" becomes 5. "1.2.3" stops at the second point and ","
    // leaves no digits; both throw.
    std::string digits;
    for (const char c : text)
        if (c != ',') digits += c;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("\"" + text + "\" is not a float");
    return value;
}

}  // namespace

void detail::LogQuickFailure(const std::exception& error) {
    platform::Log::error(std::string("QuickCommand | ") + error.what());
}

QuickCommand::QuickCommand(std::string commandBody, std::string parametersExample, std::string description,
                           QuickMethod method)
    : commandBody_(Collapsed(commandBody)),
      parametersExample_(std::move(parametersExample)),
      description_(std::move(description)),
      method_(std::move(method)) {}

QuickCommand::~QuickCommand() = default;

// Copies share the compiled expression; it is not changed after compiling, and each TryExecute
// makes its own matcher.
QuickCommand::QuickCommand(const QuickCommand& other)
    : brintel::utilities::Attribute(other),
      commandBody_(other.commandBody_),
      parametersExample_(other.parametersExample_),
      description_(other.description_),
      method_(other.method_),
      methodName_(other.methodName_),
      pattern_(other.pattern_),
      expression_(other.expression_) {}

void QuickCommand::SetMethod(const std::string& methodName) {
    methodName_ = methodName;
    std::string pattern = commandBody_;
    // With the body "pools" and one int the result is "pools (?<arg0>\d+)". The body goes in
    // unescaped, so it may itself hold regular expression syntax.
    for (size_t index = 0; index < method_.parameters.size(); ++index) {
        const char* group = GroupOf(method_.parameters[index]);
        if (!group)
            throw std::invalid_argument(
                methodName + " has parameters with unsupported types. You can use only int, float and string.");
        pattern += " (?<arg" + std::to_string(index) + group;
    }
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::shared_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(Units(pattern), 0, parseError, status));
    if (U_FAILURE(status) || !compiled)
        throw std::invalid_argument(methodName + ": the quick command \"" + pattern + "\" is no regular expression");
    // Stored only after a successful compile, so a throw above leaves the former pattern and
    // expression in use.
    pattern_ = std::move(pattern);
    expression_ = std::move(compiled);
}

std::optional<platform::Routine> QuickCommand::TryExecute(const std::string& line) const {
    if (!expression_ || !method_.invoke) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher keeps a reference to this string rather than a copy, so it must be a named local
    // that outlives the matcher.
    const icu::UnicodeString units = Units(line);
    std::unique_ptr<icu::RegexMatcher> matcher(expression_->matcher(units, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return std::nullopt;
    std::vector<QuickArgument> arguments;
    for (size_t index = 0; index < method_.parameters.size(); ++index) {
        // Looked up by name, since groups in the body would shift the numbers. The one check of
        // status below covers both calls, as ICU calls do nothing once status holds a failure.
        const int32_t group = expression_->groupNumberFromName(Units("arg" + std::to_string(index)), status);
        const std::string captured = Utf8(matcher->group(group, status));
        if (U_FAILURE(status)) return std::nullopt;
        switch (method_.parameters[index]) {
            // The number parsers throw outside the try below, so a bad number reaches the caller
            // instead of passing for a line that did not match.
            case QuickParameter::Int: arguments.emplace_back(ParseInt(captured)); break;
            case QuickParameter::Float: arguments.emplace_back(ParseFloat(captured)); break;
            default: arguments.emplace_back(captured); break;
        }
    }
    // A failure while the routine is being made is logged and returned as none, just like a line
    // that does not match; one thrown later, as the routine is stepped, is not caught here.
    try {
        return method_.invoke(arguments);
    } catch (const std::exception& error) {
        detail::LogQuickFailure(error);
        return std::nullopt;
    }
}

std::optional<std::string> QuickCommand::Help() const {
    if (description_.empty()) return std::nullopt;
    std::string help = commandBody_;
    if (!parametersExample_.empty()) help += " " + parametersExample_;
    return help + " - " + description_;
}

}  // namespace ombrix::devtools
