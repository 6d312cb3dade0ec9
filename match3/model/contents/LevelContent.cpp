#include "match3/model/contents/LevelContent.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/random/QRandom.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoVariable.h"
#include "match3/model/contents/LevelContentAnimator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/BlockPool.h"
#include "platform/base/TypeName.h"

namespace ombrix::gameplay::match3 {

std::string ContentTypeFullName(const std::type_info& type) {
    // The game's classes live in these namespaces; the diagnostics name them as designers know them.
    static const std::pair<std::string_view, std::string_view> namespaces[] = {
        {"ombrix::gameplay::match3::dataholders::", "Ombrix.Gameplay.Match3.DataHolders."},
        {"ombrix::gameplay::match3::", "Ombrix.Gameplay.Match3."},
    };
    std::string name = platform::readableTypeName(type);
    for (const auto& [cpp, cs] : namespaces) {
        if (name.starts_with(cpp)) return std::string(cs) + name.substr(cpp.size());
    }
    return name;
}

LevelContent::LevelContent() = default;
LevelContent::~LevelContent() = default;

namespace {

std::shared_ptr<LevelContentStorage>& sharedStorage() {
    static std::shared_ptr<LevelContentStorage> instance;
    return instance;
}

}  // namespace

LevelContentStorage& LevelContent::storage() {
    auto& instance = sharedStorage();
    if (!instance) instance = std::make_shared<LevelContentStorage>(nullptr);
    return *instance;
}

void LevelContent::SetStorage(std::shared_ptr<LevelContentStorage> value) {
    if (!value) throw std::invalid_argument("value");
    sharedStorage() = std::move(value);
    ++storageGeneration_;
}

std::shared_ptr<LevelContentStorage> LevelContent::CurrentStorage() { return sharedStorage(); }

void LevelContent::ResetStorage() {
    sharedStorage().reset();
    ++storageGeneration_;
}

void LevelContent::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                             std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                             std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                             std::shared_ptr<match3::AudioController> audioController) {
    Instantiator = std::move(instantiator);
    GameplayPrefabsContainer = std::move(prefabsContainer);
    GameplayItemCreator = std::move(itemCreator);
    AudioController = std::move(audioController);
}

void LevelContent::OnChangeSimulation(const std::shared_ptr<PuzzleSimulation>& value) {
    simulation = value;
    if (lcAnimator) lcAnimator->simulation = value;
}

CoroutineCore& LevelContent::scheduler() const {
    if (const auto board = field.lock()) return board->core();
    return GlobalCoroutine::GetCore();
}

CoroutineCore::RoutinePtr LevelContent::RunRoutine(platform::Enumerator routine) const {
    return scheduler().Run(std::move(routine), CoroutineOptions::Default, CoroutineCore::Loop::Update, 0);
}

void LevelContent::OnAddToSpace(Space& target) {
    WakeBlinks();
    if (const auto owner = context()) {
        events = owner->GetArgument<LevelEvents>();
        // The first gameplay among the context's items.
        gameplay = owner->Get<LevelGameplay>();
    }
    SpacePhysicalItem::OnAddToSpace(target);
    // Every chip made in play gets one: it comes from the block pool.
    lcAnimator = std::allocate_shared<LevelContentAnimator>(platform::PoolAllocator<LevelContentAnimator>{}, *this);
    lcAnimator->simulation = simulation;
}

void LevelContent::OnEnable() {
    SpacePhysicalItem::OnEnable();
    WakeBlinks();
    if (body() && Alive(field.lock())) {
        blinks_.push_back(RunRoutine(Blinking(std::static_pointer_cast<LevelContent>(shared_from_this()))));
    }
}

void LevelContent::OnDisable() {
    SpacePhysicalItem::OnDisable();
    WakeBlinks();
}

void LevelContent::OnRemoveFromSpace(Space& space) {
    SpacePhysicalItem::OnRemoveFromSpace(space);
    WakeBlinks();
}

void LevelContent::OnKill() {
    if (const auto board = field.lock()) board->RemoveContent(*this);
    SpacePhysicalItem::OnKill();
    WakeBlinks();
}

void LevelContent::WakeBlinks() {
    std::erase_if(blinks_, [](const std::weak_ptr<CoroutineCore::Routine>& handle) {
        const auto blink = handle.lock();
        if (!blink || blink->IsComplete()) return true;
        blink->Wake();
        return false;
    });
}

void LevelContent::Show() { SetEnabled(true); }

void LevelContent::Hide() {
    if (!enabled()) return;
    RunRoutine(Hiding());
}

void LevelContent::HideAndKill() { RunRoutine(HidingAndKill()); }

platform::Routine LevelContent::HidingAndKill() {
    const auto self = shared_from_this();
    auto hiding = Hiding();
    co_yield hiding;
    self->Kill();
}

platform::Routine LevelContent::Hiding() {
    const auto self = shared_from_this();
    if (self->IsAlive()) self->SetEnabled(false);
    co_return;
}

namespace {

// What a blink waits on between two draws. Every content on a board blinks and most frames find
// each one still waiting: the scheduler leaves it paused until the wait's end, and asks BlinkIdle
// in place of the step when the content woke it. The blink holds no share of its content between
// steps: a content nobody else holds goes at once, and its blink ends at its next step.
struct BlinkWait {
    const std::weak_ptr<LevelContent>* self;
    const LevelContent* content;
    const SpaceTime* clock;
    float end;
};

const SpaceTime* BlinkClockOf(const LevelContent& content) {
    return content.space ? content.space->time.get() : nullptr;
}

bool BlinkShown(const LevelContent* content) { return content && content->IsAlive() && content->enabled(); }

// The clock belongs to the space: it is only read while the content is in it.
bool BlinkWaits(const LevelContent* content, const BlinkWait& wait) {
    return BlinkShown(content) && BlinkClockOf(*content) == wait.clock && !(wait.clock->AbsoluteTime >= wait.end);
}

// True exactly when the blink's next step would go through its checks and pause again: its
// content still exists, lives, is shown, is in the same space, and the time has not come.
bool BlinkIdle(const void* state) {
    const auto& wait = *static_cast<const BlinkWait*>(state);
    return !wait.self->expired() && BlinkWaits(wait.content, wait);
}

}  // namespace

// The body leaves its loops through their conditions, never by a co_return from inside them:
// clang 14 (the sanitizer build) compiled that shape so that the co_return of a blink whose
// content had left its space went back to the draw, and the blink drew forever.
platform::Routine LevelContent::Blinking(std::weak_ptr<LevelContent> weak) {
    std::shared_ptr<LevelContent> self = weak.lock();
    BlinkWait wait{&weak, self.get(), nullptr, 0.0f};
    // The clock the pause names: kept while the blink waits on it, even past its space.
    std::shared_ptr<const SpaceTime> clockKept;
    while (BlinkShown(self.get())) {
        const float duration = brintel::utilities::QRandom::main().Range(2.0f, 6.0f);
        SpaceTime* const clock = self->time();
        if (!clock) break;
        clockKept = self->space->time;
        wait.clock = clock;
        wait.end = clock->AbsoluteTime + duration;
        while (BlinkWaits(self.get(), wait)) {
            self.reset();
            co_yield platform::IdleWhile{&BlinkIdle, &wait, &clock->AbsoluteTime, wait.end};
            self = weak.lock();
        }
    }
}

void LevelContent::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    // A missing record keeps the id the content had, so the report can name it.
    if (data) SetID(data->ID);
    _data = data;
    if (!data) {
        LogException("LevelContent.LoadData", "Scriptable data is null for given id: '" + ID() + "'");
        return;
    }
    bodyName = data->BodyPrefabName;
}

void LevelContent::ReportMissingData() { LogException("LevelContent.ValidateData", "Given data is null!"); }

void LevelContent::ReportCastFailure(const std::string& declared, const std::string& wanted) {
    LogException("LevelContent.ValidateData",
                 fmt::format("Could not cast given type '{0}' to '{1}' !!", declared, wanted));
}

std::vector<std::shared_ptr<ContentInfoVariable>> LevelContent::EmitVariables() const {
    std::vector<std::shared_ptr<ContentInfoVariable>> made;
    for (const VariableType& type : GetVariblesTypes()) {
        if (auto variable = type.create ? type.create() : nullptr) made.push_back(std::move(variable));
    }
    return made;
}

void LevelContent::ApplyDesign(const ContentInfo& info) {
    for (const auto& variable : info.Variables()) SetupVariable(variable);
}

}  // namespace ombrix::gameplay::match3
