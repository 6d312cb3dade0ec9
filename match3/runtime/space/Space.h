#pragma once
// A world of the match-3 engine: its live context with its services, its own scheduler and
// scaled time, a random generator, the scene root under which its bodies are placed, its
// clickables and its jobs. Spaces are made by type through the instantiator and shown, hidden
// and destroyed through the static operations; every created space stays in `all` until it is
// destroyed.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/context/ILiveContexted.h"
#include "match3/runtime/context/Job.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/space/SpaceTime.h"
#include "match3/runtime/touch/Clickables.h"
#include "platform/base/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class Space : public ILiveContextHolder, public std::enable_shared_from_this<Space> {
public:
    using Callback = std::function<void(const std::shared_ptr<Space>&)>;

    Space();
    // The context is taken on when the space is created (Create applies the context rule).
    explicit Space(std::shared_ptr<LiveContext> context);
    ~Space() override;
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    // The type must be registered with the instantiator as a Space ("Wrong Space type"); it is
    // built by its parameterless constructor, or with the context by one that takes it ("Space
    // creation is failed" when neither fits).
    static std::shared_ptr<Space> Create(std::type_index type, platform::Instantiator& instantiator,
                                         std::shared_ptr<LiveContext> context = nullptr);
    template <class S>
    static std::shared_ptr<S> Create(platform::Instantiator& instantiator,
                                     std::shared_ptr<LiveContext> context = nullptr) {
        return std::dynamic_pointer_cast<S>(Create(std::type_index(typeid(S)), instantiator, std::move(context)));
    }
    // Runs Showing on the global scheduler. Showing a type whose space exists only enables it.
    static void Show(std::type_index type, platform::Instantiator& instantiator, Callback callback = nullptr);
    template <class S>
    static void Show(platform::Instantiator& instantiator, Callback callback = nullptr) {
        Show(std::type_index(typeid(S)), instantiator, std::move(callback));
    }
    static platform::Routine Showing(std::type_index type, platform::Instantiator* instantiator, Callback callback);
    static platform::Routine Prepare(std::type_index type, platform::Instantiator* instantiator, Callback callback);
    static void Hide(std::type_index type);
    template <class S>
    static void KillAll() {
        for (const auto& space : Snapshot())
            if (std::dynamic_pointer_cast<S>(space)) space->Destroy();
    }
    static void CatchSpace(std::function<bool(const std::shared_ptr<Space>&)> filter);
    template <class S>
    static void BlindCatchSpace(std::function<void(const std::shared_ptr<S>&)> callback) {
        CatchSpace([callback](const std::shared_ptr<Space>& space) {
            auto typed = std::dynamic_pointer_cast<S>(space);
            if (!typed) return false;
            callback(typed);
            return true;
        });
    }
    static bool AnyBusy() { return countOfBusy > 0; }
    static const std::vector<std::shared_ptr<Space>>& all() { return all_; }
    // Forgets every space, the name counter and waiting catchers (a closed game, a test).
    static void ResetAll();

    std::shared_ptr<LiveContext> GetContext() const override { return context_; }
    std::shared_ptr<LiveContext> context() const { return context_; }
    void SetContext(const std::shared_ptr<LiveContext>& value);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsBusy() const { return busy; }
    virtual bool IsActual() const { return !destroyed; }
    bool IsDestroyed() const { return destroyed; }

    void SetTimeScale(float value);
    void SetTimeScaleSmooth(float target, float speed);
    bool TimeScaleChanging() const { return static_cast<bool>(timeScaleChangingLogic); }
    void Pause();
    void Unpause();

    void AddItem(const std::shared_ptr<GameEntity>& entity);
    void RemoveItem(const std::shared_ptr<GameEntity>& entity);
    void Subscribe(const std::shared_ptr<GameEntity>& object);
    void Unsubscribe(const std::shared_ptr<GameEntity>& object);
    template <class J>
    std::shared_ptr<J> GetJob() const {
        for (const auto& job : jobs)
            if (auto typed = std::dynamic_pointer_cast<J>(job)) return typed;
        return nullptr;
    }
    virtual void Destroy();

    // The name the space's context is given ("{0} ({1})" with this name and a counter).
    virtual std::string ShortTypeName() const = 0;

    Clickables clickables;
    std::shared_ptr<CoroutineCore> core = std::make_shared<CoroutineCore>();
    brintel::utilities::QRandom random;
    std::vector<std::shared_ptr<IJob>> jobs;
    platform::Ref<platform::Transform> root;
    std::shared_ptr<SpaceTime> time;
    float targetTimeScale = 1.0f;
    float timeScaleChangingSpeed = 3.0f;
    platform::Event<> onPause;
    platform::Event<> onUnpause;
    platform::Event<> onDestroy;
    platform::Event<GameEntity&> onAddItem;

protected:
    virtual void Initialize();
    virtual platform::Routine Creation();
    virtual platform::Routine Complete() = 0;
    virtual std::vector<std::shared_ptr<IJob>> RegisterJobs();
    virtual void OnDisable();
    virtual void OnEnable();
    virtual void OnUpdate() {}
    virtual void OnAddItemToSpace(GameEntity& entity) = 0;
    // Registers the space under its own run-time type too (SpaceOf does this for a subclass).
    virtual void RegisterOwnType(LiveContext& context) {}

private:
    static std::vector<std::shared_ptr<Space>> Snapshot() { return all_; }
    static platform::Routine SpaceUpdate(std::weak_ptr<Space> space, CoroutineCore::Loop loop);
    // The jobs that run every update, found again only when the job list has changed: the frame
    // asks for them every frame. The list keeps its jobs while an update runs them.
    const std::vector<std::pair<std::shared_ptr<IJob>, IUpdateJob*>>& UpdateJobs();
    platform::Routine TimeScaleChangingRoutine(std::weak_ptr<Space> self);
    void SetBusy(bool value);

    std::shared_ptr<LiveContext> context_;
    std::shared_ptr<LiveContext> pendingContext_;
    bool enabled_ = false;
    bool destroyed = false;
    bool busy = false;
    CoroutineCore::RoutinePtr timeScaleChangingLogic;
    std::vector<std::weak_ptr<GameEntity>> enabledCache;
    std::vector<std::shared_ptr<IJob>> updateJobsOf;  // the job list UpdateJobs was found from
    std::vector<std::pair<std::shared_ptr<IJob>, IUpdateJob*>> updateJobs;

    static inline std::vector<std::shared_ptr<Space>> all_;
    static inline int indexer = 0;
    static inline std::vector<std::function<bool(const std::shared_ptr<Space>&)>> catchers;
    static inline int countOfBusy = 0;
};

// The base of a concrete space: its short name and its registration under its own type.
template <class Derived>
class SpaceOf : public Space {
public:
    using Space::Space;
    std::string ShortTypeName() const override { return Derived::TypeName; }

protected:
    void RegisterOwnType(LiveContext& context) override {
        context.SetArgument<Derived>(std::static_pointer_cast<Derived>(shared_from_this()));
    }
};

}  // namespace ombrix::gameplay::match3
