#pragma once
// A program of the project run as a child process for a test: its standard output read line by
// line as it prints, its end awaited through a process descriptor, every wait bounded by a
// deadline (poll, never a sleep). The child is killed and reaped when the object dies.
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <sys/syscall.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora_test {

class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    // `environment` entries ("NAME=value") are added to the test's own, less those of its own
    // whose names start with `droppedPrefix` (so a setting the test runner has cannot leak in).
    explicit ChildProcess(std::vector<std::string> line, const std::vector<std::string>& environment = {},
                          const std::string& droppedPrefix = {}) {
        std::vector<std::string> variables;
        for (char** entry = environ; *entry; ++entry)
            if (droppedPrefix.empty() || std::string_view(*entry).rfind(droppedPrefix, 0) != 0)
                variables.emplace_back(*entry);
        variables.insert(variables.end(), environment.begin(), environment.end());
        std::vector<char*> argv, envp;
        for (auto& word : line) argv.push_back(word.data());
        argv.push_back(nullptr);
        for (auto& word : variables) envp.push_back(word.data());
        envp.push_back(nullptr);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            pid_ = 0;
            ::close(out[0]);
            return;
        }
        out_ = out[0];
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    }
    ~ChildProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::kill(pid_, SIGCONT);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (out_ >= 0) ::close(out_);
        if (pidfd_ >= 0) ::close(pidfd_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0 && pidfd_ >= 0; }
    pid_t pid() const { return pid_; }
    void signal(int number) const {
        if (pid_ > 0 && !status_) ::kill(pid_, number);
    }
    // Stops the child and returns once it has stopped, so it writes nothing more until SIGCONT;
    // false when it ended instead.
    bool stopNow() {
        if (pid_ <= 0 || status_) return false;
        ::kill(pid_, SIGSTOP);
        int status = 0;
        if (::waitpid(pid_, &status, WUNTRACED) != pid_) return false;
        if (WIFSTOPPED(status)) return true;
        exitedAt_ = Clock::now();
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }

    // Reads lines until one starts with `prefix` (answered) or the output ends or the deadline passes.
    std::optional<std::string> lineStartingWith(const std::string& prefix, Clock::time_point deadline) {
        return nextLine([&](const std::string& line) { return line.rfind(prefix, 0) == 0; }, deadline);
    }
    // The same for a line that is exactly `text`.
    std::optional<std::string> lineEqualTo(const std::string& text, Clock::time_point deadline) {
        return nextLine([&](const std::string& line) { return line == text; }, deadline);
    }
    // Reads the whole output, up to the deadline.
    void readToEnd(Clock::time_point deadline) {
        while (readSome(deadline)) {
        }
    }
    const std::vector<std::string>& lines() const { return lines_; }
    // When the last line (so far) arrived, and when the child's end was seen.
    Clock::time_point lastLineAt() const { return lastLineAt_; }
    Clock::time_point exitedAt() const { return exitedAt_; }

    // The exit status once the child has ended before the deadline (-1 when a signal ended it).
    std::optional<int> waitExit(Clock::time_point deadline) {
        if (status_) return status_;
        if (!started()) return std::nullopt;
        pollfd ended{pidfd_, POLLIN, 0};
        if (::poll(&ended, 1, remainingMs(deadline)) != 1) return std::nullopt;
        exitedAt_ = Clock::now();
        int status = 0;
        if (::waitpid(pid_, &status, 0) != pid_) return std::nullopt;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

private:
    template <typename Matches>
    std::optional<std::string> nextLine(const Matches& matches, Clock::time_point deadline) {
        for (;;) {
            for (; next_ < lines_.size(); ++next_)
                if (matches(lines_[next_])) return lines_[next_++];
            if (!readSome(deadline)) return std::nullopt;
        }
    }
    static int remainingMs(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 ? static_cast<int>(left) : 0;
    }
    // False once the output has ended or the deadline passed.
    bool readSome(Clock::time_point deadline) {
        if (out_ < 0) return false;
        pollfd readable{out_, POLLIN, 0};
        if (::poll(&readable, 1, remainingMs(deadline)) != 1) return false;
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) {
            if (!partial_.empty()) lines_.push_back(partial_);
            partial_.clear();
            ::close(out_);
            out_ = -1;
            return false;
        }
        partial_.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
            lines_.push_back(partial_.substr(0, end));
            lastLineAt_ = Clock::now();
        }
        return true;
    }

    pid_t pid_ = 0;
    int out_ = -1;
    int pidfd_ = -1;
    std::optional<int> status_;
    Clock::time_point lastLineAt_ = Clock::now();
    Clock::time_point exitedAt_ = Clock::now();
    std::vector<std::string> lines_;
    size_t next_ = 0;
    std::string partial_;
};

}  // namespace velmora_test
