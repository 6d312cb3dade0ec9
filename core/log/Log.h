#pragma once
// The core library's diagnostic log. Library code reports through a few static calls without
// knowing where the text ends up: every message goes to the process log sink at once
// (platform::Log), and to the registered loggers. Messages that arrive before any logger is
// registered wait in a bounded backlog and are handed to the loggers ahead of the first message
// that finds one.
#include <concepts>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace brintel::qdebug {

class IMessage {
public:
    virtual ~IMessage() = default;
    virtual std::string head() const = 0;
};

// A message that is its text; the tag only tells the kinds apart (loggers colour and label by
// the exact kind).
template <class Tag>
class TextMessage final : public IMessage {
public:
    explicit TextMessage(std::string text) : head_(std::move(text)) {}
    std::string head() const override { return head_; }
    void setHead(std::string text) { head_ = std::move(text); }

private:
    std::string head_;
};

using PlainMessage = TextMessage<struct PlainTag>;
using ErrorMessage = TextMessage<struct ErrorTag>;
using WarningMessage = TextMessage<struct WarningTag>;

// Holds the failure itself; its head is the failure's message alone (no type, no trace).
class ExceptionMessage final : public IMessage {
public:
    explicit ExceptionMessage(std::exception_ptr exception);
    std::string head() const override { return text_; }
    const std::exception_ptr& exception() const { return exception_; }

private:
    std::exception_ptr exception_;
    std::string text_;
};

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void OnLogMessage(const IMessage& message) = 0;
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;
};

class Log {
public:
    // The oldest backlog messages are dropped beyond this many; they have already reached the
    // process log sink, so only late loggers miss them.
    static constexpr size_t backlogLimit = 1000;

    static bool Enable();
    static void Enable(bool enable);

    static void AddLogger(std::shared_ptr<ILogger> logger);
    static void RemoveLogger(const std::shared_ptr<ILogger>& logger);

    static void Plain(std::string_view text);
    static void Error(std::string_view text);
    static void Warning(std::string_view text);
    // Keeps the failure with its own type, not a sliced copy.
    template <class E>
        requires std::derived_from<E, std::exception>
    static void Exception(const E& exception) { Exception(std::make_exception_ptr(exception)); }
    static void Exception(std::exception_ptr exception);
    static void Custom(std::shared_ptr<const IMessage> message);

    // The waiting messages, oldest first.
    static std::vector<std::shared_ptr<const IMessage>> Backlog();
    static size_t LoggerCount();

private:
    static void InternalLog(std::shared_ptr<const IMessage> message);
};

}  // namespace brintel::qdebug
