/*
 * Manages the life of game spaces: creating, showing, hiding, updating and destroying them,
 * together with their jobs and entities. Create wires a space to its context, jobs and scene root,
 * lists it in the shared `all_` and starts one global routine per loop phase. Those routines step
 * the space's own core, then its update jobs, but only while it is enabled. Showing reuses a
 * listed space or prepares a new one before enabling it, and Destroy undoes the wiring in a fixed
 * order.
 */
#include "match3/runtime/space/Space.h"

#include <algorithm>
#include <stdexcept>

#include "core/utilities/Utils.h"
#include "match3/runtime/context/RuntimeModule.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/ui/IUIRefresh.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "platform/base/Mathf.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

namespace {

float unscaledFrameDelta() {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledDeltaTime() : 0.0f;
}

// Compares the exact dynamic type, so a space of a derived class does not match its base.
bool isOfType(const Space& space, std::type_index type) { return std::type_index(typeid(space)) == type; }

}  // namespace

Space::Space() = default;

// The context is only parked here: SetContext needs shared_from_this, which does not work until a
// shared_ptr owns the object. Create picks it up afterwards.
Space::Space(std::shared_ptr<LiveContext> context) : pendingContext_(std::move(context)) {}

Space::~Space() = default;

std::shared_ptr<Space> Space::Create(std::type_index type, platform::Instantiator& instantiator,
                                     std::shared_ptr<LiveContext> context) {
    if (!instantiator.derivesFrom<Space>(type)) throw std::invalid_argument("Wrong Space type");
    std::shared_ptr<Space> space;
    if (instantiator.hasConstructor(type, {}))
        space = instantiator.instantiate<Space>(type);
    else if (context && instantiator.hasConstructor(type, {std::type_index(typeid(std::shared_ptr<LiveContext>))}))
        space = instantiator.instantiate<Space>(type, {context});
    else
        throw std::runtime_error("Space creation is failed");

    // A context passed in wins over one parked by the constructor; only when both are absent is a
    // new one made, and only then does the index in its name advance.
    if (!context) context = space->pendingContext_;
    if (!context) context = LiveContext::Create(space->ShortTypeName() + " (" + std::to_string(++indexer) + ")");
    space->pendingContext_.reset();
    // Must come before RegisterJobs, which hands `context_` to each job.
    space->SetContext(context);
    space->random = brintel::utilities::QRandom();
    space->jobs = space->RegisterJobs();
    if (auto scene = instantiator.tryResolve<platform::Scene>()) {
        platform::GameObject& root = scene->createGameObject("ROOT: " + context->Name());
        root.setActive(false);
        space->root = root.transform();
    }
    all_.push_back(space);
    for (const auto loop :
         {CoroutineCore::Loop::Update, CoroutineCore::Loop::FixedUpdate, CoroutineCore::Loop::LateUpdate})
        GlobalCoroutine::Run(SpaceUpdate(space, loop), CoroutineOptions::Default, loop, 0);
    space->Initialize();
    for (const auto& job : space->jobs)
        if (auto* catching = dynamic_cast<ICatchJob*>(job.get())) catching->CatchInSpace(*space);
    if (auto* refresh = dynamic_cast<IUIRefresh*>(space.get())) UIRefresh::Add(refresh);
    // Each waiting filter sees the finished space, and one that accepts it is removed, so a
    // catcher succeeds at most once.
    std::erase_if(catchers, [&](const auto& filter) { return filter(space); });
    return space;
}

void Space::SetContext(const std::shared_ptr<LiveContext>& value) {
    if (value == context_) return;
    const auto self = shared_from_this();
    if (context_) context_->RemoveArgument(self);
    context_ = value;
    if (!context_) return;
    context_->SetArgument<Space>(self);
    RegisterOwnType(*context_);
}

void Space::Initialize() {
    time = std::make_shared<SpaceTime>();
    context_->SetArgument<SpaceTime>(time);
    context_->SetArgument<CoroutineCore>(core);
    context_->SetArgument<Space>(shared_from_this());
    // The clock's routine runs on the space's own core, which SpaceUpdate leaves unstepped while
    // the space is disabled.
    core->Run(time->Updating(), CoroutineOptions::Default, CoroutineCore::Loop::Update, 0);
}

platform::Routine Space::Creation() {
    platform::Routine completing = Complete();
    co_yield completing;
}

std::vector<std::shared_ptr<IJob>> Space::RegisterJobs() {
    std::vector<std::shared_ptr<IJob>> made;
    for (auto& job : JobUtility::Emit<IJob>(JobUtility::Inheritors<ISpaceJob>(JobUtility::AllJobs()))) {
        auto* spaceJob = dynamic_cast<ISpaceJob*>(job.get());
        if (!spaceJob) continue;
        job->SetContext(context_);
        spaceJob->SetSpace(this);
        made.push_back(std::move(job));
    }
    // Higher priorities come first and equal ones keep the order they were emitted in.
    std::stable_sort(made.begin(), made.end(),
                     [](const auto& a, const auto& b) { return a->GetPriority() > b->GetPriority(); });
    return made;
}

// Asked by each of the three loops' updates every frame, where it is written out: nearly always
// the list has not changed and the answer is the one kept.
[[gnu::always_inline]] inline const std::vector<std::pair<std::shared_ptr<IJob>, IUpdateJob*>>& Space::UpdateJobs() {
    // Compares the job pointers one by one against the kept copy, so adding, removing or
    // reordering jobs triggers a rebuild. The pairs own their job, which keeps the raw IUpdateJob
    // pointer beside it valid.
    if (updateJobsOf == jobs) [[likely]]
        return updateJobs;
    updateJobsOf = jobs;
    updateJobs.clear();
    for (const auto& job : jobs)
        if (auto* update = dynamic_cast<IUpdateJob*>(job.get())) updateJobs.emplace_back(job, update);
    return updateJobs;
}

// Holds the space weakly between steps. The inner block ends before the yield, so the suspended
// routine does not keep a dropped space alive. A disabled space is skipped but still polled, and a
// destroyed one ends the routine.
platform::Routine Space::SpaceUpdate(std::weak_ptr<Space> weak, CoroutineCore::Loop loop) {
    for (;;) {
        {
            const auto space = weak.lock();
            if (!space || space->destroyed) co_return;
            if (space->enabled_) {
                space->core->Update(loop);
                for (const auto& [job, update] : space->UpdateJobs()) update->Do();
                space->OnUpdate();
            }
        }
        co_yield nullptr;
    }
}

void Space::Show(std::type_index type, platform::Instantiator& instantiator, Callback callback) {
    GlobalCoroutine::Run(Showing(type, &instantiator, std::move(callback)), CoroutineOptions::Default,
                         CoroutineCore::Loop::Update, 0);
}

platform::Routine Space::Showing(std::type_index type, platform::Instantiator* instantiator, Callback callback) {
    std::shared_ptr<Space> found;
    for (const auto& space : all_)
        if (isOfType(*space, type)) {
            found = space;
            break;
        }
    // Done after the search loop because Destroy erases the space from `all_`, which would
    // invalidate the iteration.
    if (found && !found->IsActual()) {
        found->Destroy();
        found.reset();
    }
    if (!found) {
        // Built before the yield: g++ 12 destroys temporaries of a co_yield operand twice.
        Callback record = [&found, callback](const std::shared_ptr<Space>& made) {
            // Capturing `found` by reference works because it lives in this coroutine's frame,
            // which stays suspended here until the preparation has ended.
            found = made;
            if (callback) callback(made);
        };
        platform::Routine preparing = Prepare(type, instantiator, std::move(record));
        co_yield preparing;
    }
    if (found) found->SetEnabled(true);
}

platform::Routine Space::Prepare(std::type_index type, platform::Instantiator* instantiator, Callback callback) {
    if (!instantiator || !instantiator->derivesFrom<Space>(type)) throw std::invalid_argument("Wrong Space type");
    const auto space = Create(type, *instantiator);
    if (!space) co_return;
    // The callback gets the space before its creation routine has run, and Showing enables it only
    // after that routine has ended.
    if (callback) callback(space);
    space->SetBusy(true);
    platform::Routine creation = space->Creation();
    co_yield creation;
    space->SetBusy(false);
    if (dynamic_cast<IUIRefresh*>(space.get())) UIRefresh::Invoke();
}

// Only a real change touches the shared counter, so a space destroyed while being prepared is not
// subtracted twice.
void Space::SetBusy(bool value) {
    if (busy == value) return;
    busy = value;
    countOfBusy += value ? 1 : -1;
}

void Space::Hide(std::type_index type) {
    for (const auto& space : all_) {
        if (!isOfType(*space, type)) continue;
        space->SetEnabled(false);
        return;
    }
}

void Space::CatchSpace(std::function<bool(const std::shared_ptr<Space>&)> filter) {
    // Existing spaces are offered first; the filter is stored for future ones only if none of them
    // is accepted. The snapshot lets a filter change the list of spaces.
    for (const auto& space : Snapshot())
        if (filter(space)) return;
    catchers.push_back(std::move(filter));
}

void Space::ResetAll() {
    for (const auto& space : Snapshot()) space->Destroy();
    all_.clear();
    indexer = 0;
    catchers.clear();
    countOfBusy = 0;
}

void Space::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (value)
        OnEnable();
    else
        OnDisable();
}

// Remembers, weakly, just the entities that were enabled. If one of three was already off, two are
// cached and OnEnable turns on those two, leaving the third as it was.
void Space::OnDisable() {
    if (root) root->gameObject().setActive(false);
    enabled_ = false;
    enabledCache.clear();
    for (const auto& entity : context_->GetAll<GameEntity>())
        if (entity->enabled()) enabledCache.push_back(entity);
    for (const auto& weak : enabledCache)
        if (auto entity = weak.lock()) entity->SetEnabled(false);
}

void Space::OnEnable() {
    enabled_ = true;
    if (root) root->gameObject().setActive(true);
    for (const auto& weak : enabledCache)
        if (auto entity = weak.lock()) entity->SetEnabled(true);
    enabledCache.clear();
}

void Space::SetTimeScale(float value) { time->SetScale(value < 0.0f ? 0.0f : value); }

void Space::SetTimeScaleSmooth(float target, float speed) {
    targetTimeScale = target;
    timeScaleChangingSpeed = speed;
    if (!timeScaleChangingLogic) timeScaleChangingLogic = core->Run(TimeScaleChangingRoutine(weak_from_this()));
}

platform::Routine Space::TimeScaleChangingRoutine(std::weak_ptr<Space> self) {
    for (;;) {
        {
            const auto space = self.lock();
            if (!space) co_return;
            if (space->time->Scale() == space->targetTimeScale) {
                space->SetTimeScale(space->targetTimeScale);
                space->timeScaleChangingLogic.reset();
                co_return;
            }
            space->SetTimeScale(space->time->Scale());
        }
        co_yield nullptr;
        const auto space = self.lock();
        if (!space) co_return;
        // The step uses the loop's unscaled delta, so its size does not depend on the time scale.
        // At speed 3 and 0.1 second frames, a scale of 1 going to 0 passes 0.7, 0.4 and 0.1.
        space->time->SetScale(platform::Mathf::MoveTowards(space->time->Scale(), space->targetTimeScale,
                                                           unscaledFrameDelta() * space->timeScaleChangingSpeed));
    }
}

// The event is raised at once, while the scale may still be on its way to 0.
void Space::Pause() {
    SetTimeScaleSmooth(0.0f, 3.0f);
    onPause.raise();
}

void Space::Unpause() {
    SetTimeScaleSmooth(1.0f, 3.0f);
    onUnpause.raise();
}

void Space::AddItem(const std::shared_ptr<GameEntity>& entity) {
    if (!entity || !context_->Add(entity, true)) return;
    // The owner is set before the hooks and the event, so they can already reach the space;
    // enabling comes last, once the entity is fully added.
    entity->space = this;
    OnAddItemToSpace(*entity);
    entity->OnAddToSpace(*this);
    onAddItem.raise(*entity);
    if (!entity->enabled()) entity->SetEnabled(true);
}

void Space::RemoveItem(const std::shared_ptr<GameEntity>& entity) {
    if (!entity || entity->space != this) return;
    // Mirrors AddItem in reverse: the entity is disabled and its hook runs while it still belongs
    // to the context and the space.
    if (entity->enabled()) entity->SetEnabled(false);
    entity->OnRemoveFromSpace(*this);
    context_->Remove(entity.get());
    entity->space = nullptr;
}

void Space::Subscribe(const std::shared_ptr<GameEntity>& object) {
    for (const auto& job : jobs)
        if (job->IsSuitable(*object)) job->Subscribe(object);
}

void Space::Unsubscribe(const std::shared_ptr<GameEntity>& object) {
    // Unlike Subscribe, this does not ask IsSuitable, so a job may be told to drop an object it
    // was never given.
    for (const auto& job : jobs) job->Unsubscribe(object);
}

void Space::Destroy() {
    if (destroyed) return;
    // Set first so that a handler calling Destroy again returns at once and SpaceUpdate ends at
    // its next step.
    destroyed = true;
    // The space may be held by `all` alone; it must live to the end of its own teardown.
    const auto self = shared_from_this();
    if (auto* refresh = dynamic_cast<IUIRefresh*>(this)) UIRefresh::Remove(refresh);
    onDestroy.raise();
    core->Clear();
    SetBusy(false);
    // Entities leave before the context is destroyed because RemoveItem still works through it;
    // `onDestroy` handlers have run by then and saw the space with its entities.
    for (const auto& entity : context_->GetAll<GameEntity>()) RemoveItem(entity);
    context_->Destroy();
    std::erase(all_, self);
    if (root) root->gameObject().destroy();
}

std::vector<const brintel::utilities::TypeInfo*> JobUtility::AllJobs() {
    RuntimeModule();
    auto& registry = brintel::utilities::TypeRegistry::Instance();
    static uint64_t builtAt = 0;
    static std::vector<const TypeInfo*> allJobs;
    // The type search is repeated only when the registry's generation has changed; otherwise
    // callers get a copy of the kept list.
    if (builtAt != registry.Generation()) {
        allJobs = brintel::utilities::Utils::FindInheritorTypes<IJob>(true);
        builtAt = registry.Generation();
    }
    return allJobs;
}

}  // namespace ombrix::gameplay::match3
