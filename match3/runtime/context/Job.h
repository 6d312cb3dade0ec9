#pragma once
// Jobs run every update of a space over the entities that subscribed to them. Subscription
// changes that arrive while a job works are queued and applied after its work.
#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/utilities/CodeLocker.h"
#include "core/utilities/TypeRegistry.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/GameEntity.h"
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

template <class S>
class Job : public virtual IJob, public IUpdateJob {
public:
    std::shared_ptr<LiveContext> context() const override { return context_.lock(); }
    void SetContext(const std::shared_ptr<LiveContext>& value) override { context_ = value; }

    void Subscribe(const std::shared_ptr<GameEntity>& object) override { Change(object, true); }
    void Unsubscribe(const std::shared_ptr<GameEntity>& object) override { Change(object, false); }

    void Do() override {
        {
            auto held = locker.Lock();
            try {
                ToWork();
            } catch (const std::exception& error) {
                platform::Log::error(std::string("Job failed: ") + error.what());
            }
        }
        // Most frames queue nothing, and even an empty queue of its own costs an allocation. The
        // flag is raised only after a change is in the queue: one raised after this test waits
        // for the next update, as it would have had it come after the queue was taken.
        if (!queued_.load()) return;
        // Taken out under the queue's lock and applied after it, so an action that subscribes
        // again is not queued behind itself.
        std::deque<std::pair<bool, std::shared_ptr<GameEntity>>> queued;
        {
            auto held = queueLocker.Lock();
            queued.swap(subscribersQueue);
            queued_.store(false);
        }
        for (const auto& [subscribe, object] : queued) {
            try {
                subscribe ? SubscribeNow(object) : UnsubscribeNow(object);
            } catch (const std::exception& error) {
                platform::Log::error(std::string("Job subscription failed: ") + error.what());
            }
        }
    }

    int GetPriority() const override { return 0; }
    bool IsSuitable(const GameEntity& object) const override {
        if constexpr (std::is_base_of_v<S, GameEntity>)
            return true;
        else
            return CachedCast<const S>(&object) != nullptr;
    }

    const std::vector<std::shared_ptr<S>>& Subscribers() const { return subscribers; }

protected:
    virtual void ToWork() = 0;
    virtual void OnSubscribe(S&) {}
    virtual void OnUnsubscribe(S&) {}

    std::vector<std::shared_ptr<S>> subscribers;

private:
    void Change(const std::shared_ptr<GameEntity>& object, bool subscribe) {
        // Taken only when free: a change arriving while the job works waits in the queue instead
        // of blocking the main thread on its own work.
        if (locker.TryLock()) {
            brintel::utilities::CodeLocker::Scope held(locker);
            subscribe ? SubscribeNow(object) : UnsubscribeNow(object);
            return;
        }
        auto held = queueLocker.Lock();
        subscribersQueue.emplace_back(subscribe, object);
        queued_.store(true);
    }
    void SubscribeNow(const std::shared_ptr<GameEntity>& object) {
        if (const auto* filtered = CachedCast<const IJobFiltered>(object.get());
            filtered && !filtered->IsSuitableForJob(*this))
            return;
        if (auto typed = CachedPointerCast<S>(object)) {
            subscribers.push_back(typed);
            OnSubscribe(*typed);
        }
    }
    void UnsubscribeNow(const std::shared_ptr<GameEntity>& object) {
        auto typed = CachedPointerCast<S>(object);
        if (!typed) return;
        // Sought from the newest: the entities that leave soonest (effects, new pieces) joined
        // last. A space subscribes an entity once, as it joins, so the one found is the only one.
        const auto found = std::find(subscribers.rbegin(), subscribers.rend(), typed);
        if (found == subscribers.rend()) return;
        subscribers.erase(std::next(found).base());
        OnUnsubscribe(*typed);
    }

    brintel::utilities::CodeLocker locker;
    brintel::utilities::CodeLocker queueLocker;
    std::deque<std::pair<bool, std::shared_ptr<GameEntity>>> subscribersQueue;
    std::atomic<bool> queued_{false};
    std::weak_ptr<LiveContext> context_;
};

// Finds the job kinds in the class registry: every registered class that is an IJob (abstract
// ones and interfaces included), in module and declaration order. A library that adds a job kind
// registers it in its own module.
class JobUtility {
public:
    using TypeInfo = brintel::utilities::TypeInfo;

    // Built anew when a module was registered since the last call.
    static std::vector<const TypeInfo*> AllJobs();
    // The types of which T is the class, a base or an implemented interface.
    template <class T>
    static std::vector<const TypeInfo*> Inheritors(const std::vector<const TypeInfo*>& types) {
        const TypeInfo& base = brintel::utilities::TypeRegistry::Instance().Require<T>();
        std::vector<const TypeInfo*> found;
        std::copy_if(types.begin(), types.end(), std::back_inserter(found),
                     [&](const TypeInfo* type) { return type->IsAssignableTo(base); });
        return found;
    }
    // One new instance of each type that can be made (abstract classes and interfaces are
    // passed over), seen as T.
    template <class T>
    static std::vector<std::shared_ptr<T>> Emit(const std::vector<const TypeInfo*>& types) {
        std::vector<std::shared_ptr<T>> made;
        for (const TypeInfo* type : types) {
            if (!type->HasFactory()) continue;
            if (auto instance = type->Create<T>()) made.push_back(std::move(instance));
        }
        return made;
    }
};

}  // namespace ombrix::gameplay::match3
