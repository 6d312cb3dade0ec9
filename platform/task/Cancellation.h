#pragma once
// Cancellation as the task library passes it around: a CancellationTokenSource requests it, the
// CancellationTokens it hands out see the request, and callbacks registered on a token run once
// when it comes (at once when it already came). A default token can never be cancelled. Main
// thread only: the frame loop's timers cancel on the main thread, and workers post there first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

namespace detail {
struct CancellationState {
    bool cancelled = false;
    uint64_t nextId = 0;
    std::map<uint64_t, std::function<void()>> callbacks;
};
}  // namespace detail

// Ends the registration of a token callback when it dies (or when dispose() is called).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : state_(std::move(other.state_)), id_(other.id_) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            dispose();
            state_ = std::move(other.state_);
            id_ = other.id_;
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { dispose(); }

    void dispose() {
        if (auto state = state_.lock()) state->callbacks.erase(id_);
        state_.reset();
    }

private:
    std::weak_ptr<detail::CancellationState> state_;
    uint64_t id_ = 0;
};

class CancellationToken {
public:
    // The empty token: it cannot be cancelled.
    CancellationToken() = default;

    bool canBeCanceled() const { return state_ != nullptr; }
    bool isCancellationRequested() const { return state_ && state_->cancelled; }
    // Runs the callback when cancellation is requested; at once when it already was.
    [[nodiscard]] CancellationRegistration registerCallback(std::function<void()> callback) const;
    // Throws OperationCanceledError when cancellation was requested.
    void throwIfCancellationRequested() const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// The failure of an operation that was cancelled (a cancelled token or a time-out). Awaiting a
// cancelled task raises it; a task body that raises it ends cancelled rather than faulted.
class OperationCanceledError : public std::runtime_error {
public:
    explicit OperationCanceledError(CancellationToken token = {},
                                    const std::string& message = "The operation was canceled.")
        : std::runtime_error(message), token_(std::move(token)) {}
    const CancellationToken& token() const { return token_; }

private:
    CancellationToken token_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken token() const { return CancellationToken(state_); }
    bool isCancellationRequested() const { return state_->cancelled; }
    // Runs every registered callback once, in registration order. A second call does nothing.
    void cancel();

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace platform
