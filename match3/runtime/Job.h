#pragma once
// Jobs run every update of a space over the entities that subscribed to them. Subscription
// changes that arrive while a job works are queued and applied after its work.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match3/runtime/GameEntity.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

class IJob {
public:
    virtual ~IJob() = default;
    virtual std::shared_ptr<LiveContext> context() const = 0;
    virtual void SetContext(const std::shared_ptr<LiveContext>& value) = 0;
    virtual void Subscribe(const std::shared_ptr<GameEntity>& object) = 0;
    virtual void Unsubscribe(const std::shared_ptr<GameEntity>& object) = 0;
    virtual int GetPriority() const = 0;
    virtual bool IsSuitable(const GameEntity& object) const = 0;
};

class IUpdateJob {
public:
    virtual ~IUpdateJob() = default;
    virtual void Do() = 0;
};

class ISpaceJob {
public:
    virtual ~ISpaceJob() = default;
    virtual Space* space() const = 0;
    virtual void SetSpace(Space* value) = 0;
};

class ICatchJob : public virtual IJob {
public:
    virtual void CatchInSpace(Space& space) = 0;
};

// A subscriber that chooses which jobs may take it.
class IJobFiltered {
public:
    virtual ~IJobFiltered() = default;
    virtual bool IsSuitableForJob(const IJob& job) const = 0;
};

namespace job_detail {
// A lock that is only ever tried: taken when free, refused (not waited for) when held, so that
// work arriving while a job works is queued rather than blocking the main thread on itself.
class TryLock {
public:
    bool TryEnter() { return !held_.exchange(true); }
    void Exit() { held_.store(false); }
    // Waits for a holder on another thread; on the main thread the lock is never held here.
    void Enter() {
        while (!TryEnter()) {
        }
    }

private:
    std::atomic<bool> held_{false};
};
}  // namespace job_detail

template <class S>
class Job : public virtual IJob, public IUpdateJob {
public:
    std::shared_ptr<LiveContext> context() const override { return context_.lock(); }
    void SetContext(const std::shared_ptr<LiveContext>& value) override { context_ = value; }

    void Subscribe(const std::shared_ptr<GameEntity>& object) override { Change(object, true); }
    void Unsubscribe(const std::shared_ptr<GameEntity>& object) override { Change(object, false); }

    void Do() override {
        locker.Enter();
        try {
            ToWork();
        } catch (const std::exception& error) {
            platform::Log::error(std::string("Job failed: ") + error.what());
        }
        locker.Exit();
        queueLocker.Enter();
        std::deque<std::pair<bool, std::shared_ptr<GameEntity>>> queued;
        queued.swap(subscribersQueue);
        queueLocker.Exit();
        for (const auto& [subscribe, object] : queued) {
            try {
                subscribe ? SubscribeNow(object) : UnsubscribeNow(object);
            } catch (const std::exception& error) {
                platform::Log::error(std::string("Job subscription failed: ") + error.what());
            }
        }
    }

    int GetPriority() const override { return 0; }
    bool IsSuitable(const GameEntity& object) const override { return dynamic_cast<const S*>(&object) != nullptr; }

    const std::vector<std::shared_ptr<S>>& Subscribers() const { return subscribers; }

protected:
    virtual void ToWork() = 0;
    virtual void OnSubscribe(S&) {}
    virtual void OnUnsubscribe(S&) {}

    std::vector<std::shared_ptr<S>> subscribers;

private:
    void Change(const std::shared_ptr<GameEntity>& object, bool subscribe) {
        if (locker.TryEnter()) {
            subscribe ? SubscribeNow(object) : UnsubscribeNow(object);
            locker.Exit();
            return;
        }
        queueLocker.Enter();
        subscribersQueue.emplace_back(subscribe, object);
        queueLocker.Exit();
    }
    void SubscribeNow(const std::shared_ptr<GameEntity>& object) {
        if (const auto* filtered = dynamic_cast<const IJobFiltered*>(object.get());
            filtered && !filtered->IsSuitableForJob(*this))
            return;
        if (auto typed = std::dynamic_pointer_cast<S>(object)) {
            subscribers.push_back(typed);
            OnSubscribe(*typed);
        }
    }
    void UnsubscribeNow(const std::shared_ptr<GameEntity>& object) {
        auto typed = std::dynamic_pointer_cast<S>(object);
        if (!typed) return;
        const auto found = std::find(subscribers.begin(), subscribers.end(), typed);
        if (found == subscribers.end()) return;
        subscribers.erase(found);
        OnUnsubscribe(*typed);
    }

    job_detail::TryLock locker;
    job_detail::TryLock queueLocker;
    std::deque<std::pair<bool, std::shared_ptr<GameEntity>>> subscribersQueue;
    std::weak_ptr<LiveContext> context_;
};

// The kinds of job every space gets one of. The runtime registers its own; a library that
// adds a job kind registers it the same way.
class JobUtility {
public:
    using Factory = std::function<std::shared_ptr<IJob>()>;
    template <class J>
    static void Register() {
        allJobs().push_back([] { return std::static_pointer_cast<IJob>(std::make_shared<J>()); });
    }
    // One new job of each registered kind.
    static std::vector<std::shared_ptr<IJob>> Emit();

private:
    static std::vector<Factory>& allJobs();
};

}  // namespace ombrix::gameplay::match3
