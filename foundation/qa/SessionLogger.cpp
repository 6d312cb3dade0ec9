/*
 * Turns log records into text lines and appends them to a file through a queue guarded by mutex_.
 * write() formats and queues a line and marks a drain as due; the writer thread, or a caller of
 * RunPendingDrain, picks that up and runs Drain, which does the file work with the mutex released.
 * _isQueueProcessorBusy spans the time from the request to the end of the drain, while running_
 * covers the drain itself. Lines that fail are counted with the first reason, and Dispose reports
 * them after the queue is drained, the file closed and the thread joined.
 */
#include "foundation/qa/SessionLogger.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"

namespace ombrix::qa {

namespace {

// This is the size of the stdio buffer, 65536 bytes. Lines collect there until it fills or is
// flushed, so a failed write may only show at a later line or at the flush.
constexpr size_t WriterBufferBytes = 64 * 1024;

const platform::Clock& realClock() {
    static const platform::RealClock clock;
    return clock;
}

}  // namespace

SessionLogger::SessionLogger(std::filesystem::path file, std::ostream* console, const platform::Clock* clock,
                             Drains drains)
    : file_(std::move(file)),
      console_(console ? console : &std::cerr),
      clock_(clock ? clock : &realClock()),
      drainMode_(drains) {
    // The thread starts in the constructor body, when the members are already built, because
    // WriterLoop locks mutex_ and reads the flags at once.
    if (drainMode_ == Drains::WriterThread) writer_ = std::thread([this] { WriterLoop(); });
    Enable();
}

SessionLogger::~SessionLogger() { Dispose(); }

std::string SessionLogger::LogTypeToSingleCharString(LogType type) {
    switch (type) {
        case LogType::Error: return "E";
        case LogType::Assert: return "A";
        case LogType::Warning: return "W";
        case LogType::Log: return "D";
        case LogType::Exception: return "X";
    }
    // Reached only by a value outside the enumerators; the blank keeps the column one character
    // wide.
    return " ";
}

LogType SessionLogger::ToLogType(platform::LogLevel level) {
    switch (level) {
        case platform::LogLevel::Error: return LogType::Error;
        case platform::LogLevel::Warning: return LogType::Warning;
        case platform::LogLevel::Exception: return LogType::Exception;
        case platform::LogLevel::Debug:
        case platform::LogLevel::Info: return LogType::Log;
    }
    return LogType::Log;
}

std::string SessionLogger::FormatLine(const platform::LogRecord& record, int64_t utcMicros) {
    const platform::DateTime utc = platform::DateTime::FromUnixMicrosUtc(utcMicros);
    char time[32];
    std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d.%03d", utc.year(), utc.month(), utc.day(),
                  utc.hour(), utc.minute(), utc.second(), utc.millisecond());
    const LogType type = ToLogType(record.level);
    std::string line;
    // The fixed parts take 30 characters: 23 for the time, 6 for the spaces, letter and colon, 1
    // for the line break before the stack. That leaves 18 of the 48 for the frame number before
    // the string has to grow.
    line.reserve(record.text.size() + record.stack.size() + 48);
    line += time;
    line += ' ';
    line += std::to_string(record.frame);
    line += ' ';
    line += LogTypeToSingleCharString(type);
    line += " : ";
    line += record.text;
    if (type == LogType::Error || type == LogType::Exception) {
        line += '\n';
        line += record.stack;
    }
    return line;
}

bool SessionLogger::open() const {
    const std::lock_guard lock(mutex_);
    return _writer != nullptr;
}

bool SessionLogger::enabled() const {
    const std::lock_guard lock(mutex_);
    return _isEnabled;
}

size_t SessionLogger::linesLost() const {
    const std::lock_guard lock(mutex_);
    return lost_;
}

size_t SessionLogger::drains() const {
    const std::lock_guard lock(mutex_);
    return drains_;
}

size_t SessionLogger::flushes() const {
    const std::lock_guard lock(mutex_);
    return flushes_;
}

// Call with mutex_ held. The first reason stays: if OpenFile stored one and three lines follow,
// lost_ becomes 3 and the reason is still that of the failed open.
void SessionLogger::lose(std::string reason, size_t lines) {
    if (lines == 0) return;
    if (lost_ == 0 && lostReason_.empty()) lostReason_ = std::move(reason);
    lost_ += lines;
}

// The lines still queued behind a write that failed go with it: no drain is due for them, so
// left in the queue they would be neither written nor counted.
void SessionLogger::loseFailedDrain(const std::string& reason, size_t unflushed) {
    // Lines since the last good flush count as lost, since it is unknown which of them left the
    // buffer. With five lines tried, the fifth failing, and two still queued, 7 are added. The
    // file stays open, so the next line asks for a new drain and tries again.
    lose(reason, unflushed + _messageQueue.size());
    _messageQueue.clear();
}

void SessionLogger::OpenFile() {
    // Mode "a" puts each write at the end of the file, and "e" closes the descriptor when the
    // process executes another program. On failure _writer stays null, which write() takes as the
    // sign to count lines as lost.
    _writer = std::fopen(file_.c_str(), "ae");
    if (!_writer) {
        // errno is read first, before another call can change it.
        const std::string reason = std::strerror(errno);
        if (lostReason_.empty()) lostReason_ = reason;
        // The name only: the folder lies under the player's home, and logs go out with reports.
        platform::Log::error("The session log " + file_.filename().string() + " cannot be opened: " + reason);
        return;
    }
    // The buffer must be set before the first write to the stream.
    std::setvbuf(_writer, nullptr, _IOFBF, WriterBufferBytes);
}

void SessionLogger::Enable() {
    {
        const std::lock_guard lock(mutex_);
        // A second Enable does nothing, so the file is not opened twice and the sink is added
        // once; reported_ keeps a disposed logger off.
        if (_isEnabled || reported_) return;
        _isEnabled = true;
    }
    // Opening may log its failure, so it runs before the logger listens.
    OpenFile();
    platform::LogRecords::addSink(this);
}

void SessionLogger::write(const platform::LogRecord& record) {
    // Formatting is done before the lock is taken, so other threads don't wait for it. The queue
    // follows the order in which threads get the lock, not strictly the times in the lines.
    std::string line = FormatLine(record, clock_->wallMicros());
    const std::lock_guard lock(mutex_);
    if (reported_ || !_isEnabled) return;
    if (!_writer) {
        lose(lostReason_);
        return;
    }
    _messageQueue.push_back(std::move(line));
    if (_isQueueProcessorBusy) return;  // the drain that runs or is due takes the line
    // If three lines arrive before the drain starts, the first sets both flags and the other two
    // just join the queue, so drains_ rises by one.
    _isQueueProcessorBusy = true;
    drainDue_ = true;
    if (drainMode_ == Drains::WriterThread) changed_.notify_all();
}

// Enter with the lock held; it is held again on return. It is released around each file call so
// that write() can go on queueing meanwhile.
void SessionLogger::Drain(std::unique_lock<std::mutex>& lock) {
    ++drains_;
    // Disable waits for this flag to fall before it closes the file, so the pointer copied below
    // stays valid while the mutex is free.
    running_ = true;
    size_t unflushed = 0;
    bool failed = false;
    while (!failed && _writer && !_messageQueue.empty()) {
        while (!_messageQueue.empty()) {
            const std::string line = std::move(_messageQueue.front());
            _messageQueue.pop_front();
            std::FILE* out = _writer;
            lock.unlock();
            const bool written =
                std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fputc('\n', out) != EOF;
            // Saved before the mutex is taken again, as locking may change errno.
            const int error = errno;
            lock.lock();
            // Counted before the check, so the failing line is among the lost ones.
            ++unflushed;
            if (!written) {
                loseFailedDrain(std::strerror(error), unflushed);
                failed = true;
                break;
            }
        }
        if (failed) break;
        // The queue ran empty: one flush for everything this drain wrote since the last one.
        std::FILE* out = _writer;
        lock.unlock();
        // If two lines arrive during this flush, the outer loop writes them and flushes again:
        // flushes_ rises by two, drains_ by one.
        const bool flushed = std::fflush(out) == 0;
        const int error = errno;
        lock.lock();
        ++flushes_;
        if (!flushed) {
            loseFailedDrain(std::strerror(error), unflushed);
            failed = true;
        }
        unflushed = 0;
        // Lines that came during the flush are this drain's too: nobody else starts one.
    }
    // The empty queue was seen under the same hold of the lock that clears these flags. A line
    // can't slip in between, find the logger busy and be left without a drain.
    running_ = false;
    _isQueueProcessorBusy = false;
    changed_.notify_all();
}

void SessionLogger::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition tests the flags, so a notification sent before the wait begins is not
        // lost.
        changed_.wait(lock, [this] { return stopping_ || drainDue_; });
        if (stopping_) return;
        drainDue_ = false;
        if (_isEnabled && _writer) {
            Drain(lock);
        } else {
            // The busy flag must fall even when nothing can be written, or WaitUntilWritten would
            // keep waiting and later lines would not ask for a drain.
            _isQueueProcessorBusy = false;
            changed_.notify_all();
        }
    }
}

bool SessionLogger::RunPendingDrain() {
    std::unique_lock lock(mutex_);
    // With a writer thread this returns false and leaves the request to that thread.
    if (drainMode_ != Drains::ManualDrains || !drainDue_) return false;
    drainDue_ = false;
    if (_isEnabled && _writer)
        Drain(lock);
    else
        _isQueueProcessorBusy = false;
    return true;
}

void SessionLogger::WaitUntilWritten() {
    if (drainMode_ == Drains::ManualDrains) {
        while (RunPendingDrain()) {
        }
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !_isQueueProcessorBusy; });
}

void SessionLogger::Disable() {
    platform::LogRecords::removeSink(this);
    std::vector<std::string> failures;
    {
        std::unique_lock lock(mutex_);
        // A write() already under way when the sink was removed gets the mutex before or after
        // this block; afterwards it finds _isEnabled false and drops its line.
        if (!_isEnabled) return;
        // The file must not close under a drain that is writing to it.
        changed_.wait(lock, [this] { return !running_; });
        if (_writer) {
            if (std::fflush(_writer) != 0) failures.push_back(std::string("flush: ") + std::strerror(errno));
            if (std::fclose(_writer) != 0) failures.push_back(std::string("close: ") + std::strerror(errno));
            _writer = nullptr;
        }
        _isEnabled = false;
        // A drain that was asked for but not begun is called off here. If the busy flag stayed
        // set, the first line after Enable would take a drain to be coming and ask for none.
        _isQueueProcessorBusy = false;
        drainDue_ = false;
    }
    // The logger no longer listens, so it may tell the log what went wrong.
    for (const std::string& failure : failures) platform::Log::error("Caught exception: " + failure);
}

void SessionLogger::StopWriter() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that the writer can't test the flag, miss the change and then go
        // to sleep past the notification.
        stopping_ = true;
    }
    changed_.notify_all();
    // Not joinable with ManualDrains or after an earlier join, so repeated calls pass through.
    if (writer_.joinable()) writer_.join();
}

// The order matters: the queue is written while the writer thread still lives, the file closes
// next, and the lost count is read once the thread has ended. The destructor calls this again, and
// reported_ keeps the report to one.
void SessionLogger::Dispose() {
    WaitUntilWritten();
    Disable();
    StopWriter();
    const std::lock_guard lock(mutex_);
    if (lost_ > 0 && !reported_)
        *console_ << "the log could not be written: " << lostReason_ << "; " << lost_ << " lines lost" << std::endl;
    reported_ = true;
}

}  // namespace ombrix::qa
