/*
 * Wraps each static log call in a message object, copies its head to the process log sink, and
 * then stores it or hands it to the registered loggers. The public calls test the enable flag and
 * go through InternalLog, which holds the lock for the whole hand-over, so loggers are served one
 * message at a time. All of it shares the single LogState. A logger's exception is reported to
 * platform::Log directly, not through this log, so a failing logger does not set off another
 * delivery.
 */
#include "core/log/Log.h"

#include <algorithm>
#include <deque>
#include <typeinfo>

#include "platform/base/Log.h"

namespace brintel::qdebug {

namespace {

struct LogState {
    // Recursive because loggers are called with the lock held: one that logs from OnLogMessage or
    // OnStart re-enters on the same thread and would deadlock on a plain mutex.
    std::recursive_mutex locker;
    bool enable = true;
    std::deque<std::shared_ptr<const IMessage>> messages;
    std::vector<std::shared_ptr<ILogger>> loggers;
    // Messages logged by a logger while others are being served wait here, so the hand-over
    // never runs twice and every logger sees one order.
    std::deque<std::shared_ptr<const IMessage>> pending;
    // Set and cleared under the lock, so only a nested call from a logger can find it true; other
    // threads are still waiting for the lock.
    bool delivering = false;
};

LogState& state() {
    static LogState s;
    return s;
}

std::string describe(const std::exception_ptr& exception) {
    // Rethrowing a null exception_ptr is undefined, so it is answered with empty text first.
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

platform::LogLevel levelOf(const IMessage& message) {
    // On a reference to a polymorphic type typeid gives the dynamic type. The match is exact, so a
    // message class defined elsewhere and passed to Custom is written as Info.
    const auto& kind = typeid(message);
    if (kind == typeid(ErrorMessage)) return platform::LogLevel::Error;
    if (kind == typeid(WarningMessage)) return platform::LogLevel::Warning;
    if (kind == typeid(ExceptionMessage)) return platform::LogLevel::Exception;
    return platform::LogLevel::Info;
}

// One failing logger must not keep the message from the others.
void deliver(ILogger& logger, const IMessage& message) {
    try {
        logger.OnLogMessage(message);
    } catch (const std::exception& e) {
        platform::Log::error(std::string("Logger failed on a message: ") + e.what());
    } catch (...) {
        platform::Log::error("Logger failed on a message");
    }
}

void deliverToAll(LogState& s, const IMessage& message) {
    // A copy, since a logger may add or remove loggers while it is served; that would invalidate a
    // loop over the member. The copied pointers also keep a removed logger alive until the loop
    // ends.
    const auto loggers = s.loggers;
    for (const auto& logger : loggers) deliver(*logger, message);
}

}  // namespace

// The text is read from the member, not from the moved-from parameter; this relies on exception_
// being declared before text_.
ExceptionMessage::ExceptionMessage(std::exception_ptr exception)
    : exception_(std::move(exception)), text_(describe(exception_)) {}

bool Log::Enable() {
    std::lock_guard lock(state().locker);
    return state().enable;
}

void Log::Enable(bool enable) {
    std::lock_guard lock(state().locker);
    state().enable = enable;
}

void Log::AddLogger(std::shared_ptr<ILogger> logger) {
    if (!logger) return;
    auto& s = state();
    std::lock_guard lock(s.locker);
    if (!s.enable) return;
    if (std::find(s.loggers.begin(), s.loggers.end(), logger) != s.loggers.end()) return;
    try {
        // Started before it is listed, so a logger that throws here is never registered.
        logger->OnStart();
    } catch (const std::exception& e) {
        platform::Log::error(std::string("Logger failed to start: ") + e.what());
        return;
    } catch (...) {
        platform::Log::error("Logger failed to start");
        return;
    }
    s.loggers.push_back(std::move(logger));
}

void Log::RemoveLogger(const std::shared_ptr<ILogger>& logger) {
    if (!logger) return;
    auto& s = state();
    {
        std::lock_guard lock(s.locker);
        if (!s.enable) return;
        auto it = std::find(s.loggers.begin(), s.loggers.end(), logger);
        if (it != s.loggers.end()) s.loggers.erase(it);
    }
    logger->OnStop();
}

void Log::Plain(std::string_view text) {
    if (!Enable()) return;
    InternalLog(std::make_shared<PlainMessage>(std::string(text)));
}

void Log::Error(std::string_view text) {
    if (!Enable()) return;
    InternalLog(std::make_shared<ErrorMessage>(std::string(text)));
}

void Log::Warning(std::string_view text) {
    if (!Enable()) return;
    InternalLog(std::make_shared<WarningMessage>(std::string(text)));
}

void Log::Exception(std::exception_ptr exception) {
    if (!Enable()) return;
    InternalLog(std::make_shared<ExceptionMessage>(std::move(exception)));
}

void Log::Custom(std::shared_ptr<const IMessage> message) {
    if (!message || !Enable()) return;
    InternalLog(std::move(message));
}

std::vector<std::shared_ptr<const IMessage>> Log::Backlog() {
    std::lock_guard lock(state().locker);
    return {state().messages.begin(), state().messages.end()};
}

size_t Log::LoggerCount() {
    std::lock_guard lock(state().locker);
    return state().loggers.size();
}

void Log::InternalLog(std::shared_ptr<const IMessage> message) {
    auto& s = state();
    std::lock_guard lock(s.locker);
    // Comes before any queueing, so the sink sees messages in the order they were logged.
    platform::Log::write(levelOf(*message), message->head());
    if (s.loggers.empty()) {
        s.messages.push_back(std::move(message));
        while (s.messages.size() > backlogLimit) s.messages.pop_front();
        return;
    }
    // With loggers A and B, if A logs y while serving x, y waits here until B has x too; both see
    // x, then y.
    if (s.delivering) {
        s.pending.push_back(std::move(message));
        return;
    }
    s.delivering = true;
    if (!s.messages.empty()) {
        const auto backlog = std::move(s.messages);
        // A moved-from deque has unspecified content; clearing makes it surely empty.
        s.messages.clear();
        const auto loggers = s.loggers;
        for (const auto& logger : loggers)
            for (const auto& old : backlog) deliver(*logger, *old);
    }
    deliverToAll(s, *message);
    // Tested anew after each message, because delivering one may queue more.
    while (!s.pending.empty()) {
        const auto next = std::move(s.pending.front());
        s.pending.pop_front();
        deliverToAll(s, *next);
    }
    s.delivering = false;
}

}  // namespace brintel::qdebug
