#pragma once
// The register of the visual processes running in a puzzle space (a board moving, a collected
// item flying to its goal). Code that must not overlap them waits until none is registered: a
// board before it shows or hides, the in-level boosters before they act, the win sequence.
// One locker serves a whole puzzle space; every board of the space shares it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class ProcessLocker : public std::enable_shared_from_this<ProcessLocker> {
public:
    // One running process. It counts until disposed; a handle that goes out of scope disposes
    // itself, so a routine stopped early never leaves its process registered.
    class Process {
    public:
        Process() = default;
        Process(Process&& other) noexcept;
        Process& operator=(Process&& other) noexcept;
        Process(const Process&) = delete;
        Process& operator=(const Process&) = delete;
        ~Process() { Dispose(); }

        // A second call changes nothing.
        void Dispose();
        bool IsDisposed() const { return id == 0; }

    private:
        friend class ProcessLocker;
        Process(std::weak_ptr<ProcessLocker> locker, uint64_t id) : locker(std::move(locker)), id(id) {}

        std::weak_ptr<ProcessLocker> locker;
        uint64_t id = 0;
    };

    // The locker must be shared (it lives in the space's context): processes refer back to it.
    [[nodiscard]] Process Lock();
    bool IsProcessing() const { return HasActiveAnimations(); }
    // Ends once no process is registered; on an idle locker it ends at its first step.
    platform::Routine WaitUnlock();

    size_t Count() const { return processes.size(); }

private:
    bool HasActiveAnimations() const { return !processes.empty(); }
    void Release(uint64_t id);

    std::vector<uint64_t> processes;
    uint64_t nextId = 0;
};

}  // namespace ombrix::gameplay::match3
