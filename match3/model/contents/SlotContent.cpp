/*
 * Carries a board piece from joining a space to its end under hits. Joining gives it a slot
 * module, sounds, haptics and a colour; leaving gives up the cell and the haptic subscriptions.
 * Hit either takes off one layer and returns, or starts the destruction routine, which waits,
 * plays sound, animation and effect, leaves the cell, tells the board and kills the piece. The
 * flags destroyed and destroying_ are shared by these paths and keep a second hit or a second
 * routine out. The interfaces asked for during hits are located once per class and then kept per
 * content.
 */
#include "match3/model/contents/SlotContent.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "core/geometry/QMath.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/LevelContentAnimator.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/SlotContentData.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/ColorSettings.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipFixTime.h"
#include "match3/model/ports/chips/IChipImpulse.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/runtime/anim/Repaint.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Clock.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

SlotContent::SlotContent() : lastInteractionTime(platform::ambientClock().wallMicros()) {}
SlotContent::~SlotContent() = default;

void SlotContent::Construct(std::shared_ptr<EffectCreator> creator,
                            std::shared_ptr<GameplayHapticController> hapticController) {
    effectCreator = std::move(creator);
    gameplayHapticController = std::move(hapticController);
}

namespace {

// Where each kind sits in a content of one class, as distances from the content's pointer; the
// answers of a class are kept together, so a content made in play finds all of them at once.
struct KindPlaces {
    // Zero cannot stand for a missing kind, because a base placed at the content's own address has
    // distance 0.
    static constexpr std::ptrdiff_t none = PTRDIFF_MIN;
    std::ptrdiff_t chip, motion, fixTime, impulse, colored, destroyable, layered, powerUp, nearHitDestroyable;
};

// The distance in bytes from the content to its T part. With a content at address 1000 whose T
// part lies at 1048 this gives 48, and At adds the 48 to another content of the same class.
template <class T>
std::ptrdiff_t PlaceOf(SlotContent* self) {
    T* cast = dynamic_cast<T*>(self);
    return cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(self) : KindPlaces::none;
}

template <class T>
T* At(SlotContent* self, std::ptrdiff_t place) {
    return place == KindPlaces::none ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(self) + place);
}

// The table stands for the content's class, and contents of one class have one layout, so the
// distances measured on the first content serve the later ones without a cast.
const KindPlaces& PlacesOf(SlotContent* self) {
    // Per thread, as the content's casts are (see CachedCast.h).
    thread_local std::unordered_map<const void*, KindPlaces> known;
    const void* table = cached_cast_detail::TableOf(self);
    if (const auto found = known.find(table); found != known.end()) return found->second;
    // These must follow the member order of KindPlaces. The members are all the same integer type,
    // so two swapped entries would still compile and At would hand out pointers of the wrong kind.
    const KindPlaces places{PlaceOf<match3::Chip>(self),       PlaceOf<IChipMotion>(self),
                            PlaceOf<IChipFixTime>(self),       PlaceOf<IChipImpulse>(self),
                            PlaceOf<IColored>(self),           PlaceOf<IDestroyable>(self),
                            PlaceOf<ILayered>(self),           PlaceOf<match3::BombChipBase>(self),
                            PlaceOf<INearHitDestroyable>(self)};
    // An unordered_map keeps references to its elements valid when it grows, so the result
    // survives later insertions.
    return known.emplace(table, places).first->second;
}

}  // namespace

// Fills the mutable cache behind kinds(). The answers are never looked up again, so the first ask
// must come after construction: inside a base constructor the casts see only the base, and nulls
// would be kept for kinds the finished content has.
void SlotContent::FindKinds() const {
    auto* self = const_cast<SlotContent*>(this);
    const KindPlaces& places = PlacesOf(self);
    kinds_ = Kinds{At<match3::Chip>(self, places.chip),
                   At<IChipMotion>(self, places.motion),
                   At<IChipFixTime>(self, places.fixTime),
                   At<IChipImpulse>(self, places.impulse),
                   At<IColored>(self, places.colored),
                   At<IDestroyable>(self, places.destroyable),
                   At<ILayered>(self, places.layered),
                   At<match3::BombChipBase>(self, places.powerUp),
                   At<INearHitDestroyable>(self, places.nearHitDestroyable)};
    kindsKnown = true;
}

// A default rating of 10 with a multiplier of 1.5 gives 15 in a mission and 10 outside it.
// MissionMultiplier starts at 0, so until a record is loaded the mission rating is 0.
int32_t SlotContent::GetRating(bool inMission) const {
    const float multiplier = inMission ? MissionMultiplier : 1.0f;
    return brintel::QMath::RoundToInt(static_cast<float>(DefaultRating()) * multiplier);
}

std::shared_ptr<Slot> SlotContent::currentSlot() const {
    const SlotModule* module = slotModule();
    return module ? module->Slot() : nullptr;
}

Slot* SlotContent::currentCell() const {
    const SlotModule* module = slotModule();
    // This check must precede the comparison below: singleModule_ is null for a big content, and
    // two nulls would compare equal and then be dereferenced. During a trial swap the temporary
    // module normally differs from singleModule_, and the cell is read through Slot().
    if (module == nullptr) return nullptr;
    if (module == singleModule_) return singleModule_->Held();
    // Another module kind names its cell through handles; the share taken here ends at once, and
    // the board keeps the cell.
    return module->Slot().get();
}

platform::Vector2 SlotContent::localPosition() const {
    // Every module places the content by its centre cell, and by the origin without one.
    const Slot* cell = currentCell();
    // The cell's own position, without the virtual call of its clickable face.
    return cell ? position() - cell->LevelContent::position() : position();
}

// The value is an offset from the module's position: with the module at (3, 4), an offset of (0.5,
// 0) puts the content at (3.5, 4). Without a cell the call does nothing, whereas localPosition()
// then answers with the plain position.
void SlotContent::SetLocalPosition(platform::Vector2 value) {
    const SlotModule* module = slotModule();
    if (module == nullptr || !module->Slot()) return;
    SetPosition(value + module->Position());
}

// The module is kept as a bare pointer, so it must live until TurnOffTempSwap. _slotModule is left
// alone and answers again once the swap is off. PlaceChanged comes after both fields are set, so
// whoever reads the place from there sees the new one.
void SlotContent::TurnOnTempSwap(SlotModule& module) {
    _isTempSwapOn = true;
    _tempModule = &module;
    PlaceChanged();
}

void SlotContent::TurnOffTempSwap() {
    _isTempSwapOn = false;
    _tempModule = nullptr;
    PlaceChanged();
}

// The removal goes through the module now in force. It needs a shared owner of the content, since
// shared_from_this throws without one, as it would in a destructor.
void SlotContent::BreakParent(bool fromHintCalculation) {
    SlotModule* module = slotModule();
    if (module == nullptr) return;
    module->RemoveContent(std::static_pointer_cast<SlotContent>(shared_from_this()), fromHintCalculation);
}

void SlotContent::OnChangeSlot() {
    // Every hand-on of a falling chip comes here, and most contents have no one listening: the
    // cell's share is taken only for a raise that calls someone. One that calls nobody still runs,
    // for the disconnected handlers it lets go of.
    if (OnChangedSlot.empty()) {
        static const std::shared_ptr<Slot> unread;
        OnChangedSlot.raise(unread);
        return;
    }
    // Handlers receive null when the content stands in no cell.
    OnChangedSlot.raise(currentSlot());
}

void SlotContent::InitializeColor() {
    auto* shown = body();
    const bool colored = kinds().colored != nullptr;
    const auto board = gameplay.lock();
    // A random colour is settled here once the board has a strategy. The choice is stored before
    // colorInfo() is read again below, so the body is painted with the chosen colour.
    if (colored && colorInfo().type == ItemColor::KnownRandom && board && board->ChipColorStrategy)
        SetColorInfo(board->ChipColorStrategy->ColorOnEntry(*this, colorInfo()));
    if (colored && colorInfo().IsKnown()) {
        // The body shows the sprites of its colour id. The palette's tint of the body is the
        // match rules' (they own the palette).
        if (shown != nullptr) SetSpriteRepaint::Repaint(shown->gameObject(), colorInfo().ID);
        return;
    }
    // Contents without a colour kind, or whose colour is still not known, take the plain tint from
    // their record, white by default.
    if (shown != nullptr) RepaintExtensions::Repaint(shown->gameObject(), color);
}

// One hit for each remaining layer: a content with layer 3 counts 3, one without layers counts 1.
int32_t SlotContent::GetHitOrdersCount() const {
    if (const auto* layered = dynamic_cast<const ILayered*>(this)) return layered->layer();
    return 1;
}

// Hit remembers the id of the last mix that struck, so a mix reaching the same content twice
// counts once: after id 7, another 7 is refused and 8 is taken. An invisible content refuses every
// hit here.
bool SlotContent::CanBeHit(const HitContext& hit) const {
    if (hit.IsNodeBombAndBombMix && hit.nodeBombAndBombMixId == lastHitFromNodeBombAndBombMixId) return false;
    return visible();
}

void SlotContent::OnNearHit(const std::shared_ptr<HitContext>& hit) {
    if (hit && CanBeHit(*hit)) Hit(hit);
}

// Each refusal returns 0 and leaves the layer and hitContext as they were. A content that is not
// destroyable takes no hits at all.
int32_t SlotContent::Hit(const std::shared_ptr<HitContext>& hit) {
    auto* destroyable = kinds().destroyable;
    if (!hit || isKilled() || destroyable == nullptr || destroying() || destroyed) return 0;
    // A hit may change what the board's checks see before anything leaves a cell.
    BoardChanged();
    // A content marked with a solution takes only the Matching hit of that solution. With
    // solutionID 5, a hit of solution 5 for another reason earns 0, while hits of other solutions
    // go on. Zero means the content is unmarked.
    if (solutionID != 0 && solutionID == hit->solutionID && hit->reason != HitReason::Matching) return 0;
    if (!CanBeHit(*hit)) return 0;

    // Stored before the routine starts, because the destruction sequence passes it to
    // onStartDestroying; OnKill lets it go.
    hitContext = hit;
    if (hit->IsNodeBombAndBombMix) lastHitFromNodeBombAndBombMixId = hit->nodeBombAndBombMixId;

    if (auto* layered = kinds().layered) {
        // Layer 3 becomes 2: the content stays, plays its break and earns layerScoreReward. Layer
        // 1 becomes 0 and falls through to the destruction below, which earns scoreReward instead.
        layered->SetLayer(layered->layer() - 1);
        if (layered->layer() > 0) {
            LayerTriggerFinder::Trigger(layered->LayerTriggers(), body() ? &body()->gameObject() : nullptr,
                                        layered->layer(), false);
            auto board = field.lock();
            if (effectCreator && board)
                effectCreator->Emit(*board, layered->layerDownEffect(), position(),
                                    {std::make_shared<RepaintEffectLogicProvider::Callback>(colorInfo())});
            layered->OnChangeLayer(layered->layer());
            PlayBreakSound();
            // The break haptic hangs on this event, so it plays only while the subscription made
            // in OnAddToSpace stands.
            OnObjectBreak.raise();
            return layered->layerScoreReward();
        }
    }
    if (SlotContentSoundContainer && SlotContentSoundContainer->playBreakSoundOnDestroy) PlayBreakSound();
    PlayCloseSound();
    RunRoutine(DestroyingBase(true, hit->willMakePowerUp));
    return destroyable->scoreReward();
}

platform::Routine SlotContent::DestroyingBase(bool invokeCollectEvent, bool fromMergeForPowerUp) {
    return Destruction(std::static_pointer_cast<SlotContent>(shared_from_this()), invokeCollectEvent,
                       fromMergeForPowerUp);
}

// The sequence holds its content, so the content outlives the routine's frames even when the
// board lets go of it meanwhile.
platform::Routine SlotContent::Destruction(std::shared_ptr<SlotContent> self, bool invokeCollectEvent,
                                           bool fromMergeForPowerUp) {
    IDestroyable* destroyable = self->kinds().destroyable;
    // Repeated from Hit because DestroyingBase can be called directly, and because two routines
    // may be made before either has run this far.
    if (destroyable == nullptr || self->destroying() || self->destroyed) co_return;
    // Both flags go up before the first yield, so a hit that arrives during the delay or the show
    // gets 0 and cannot start a second sequence.
    self->destroying_ = true;
    self->destroyed = true;
    self->BoardChanged();
    // The hold lives in the routine's frame, so it spans every yield below and ends after Kill, or
    // earlier if the routine is dropped midway.
    const LevelGameplay::DestroyingHold hold(self->gameplay.lock());
    self->OnStartDestroyingBeforeDelay();

    // With the default 0.2 the routine waits that long on the space's clock. If the simulation
    // forbids waiting, or there is no clock, a single empty yield takes the place of the wait; a
    // delay of 0 skips both.
    if (self->destroyingDelay > 0.0f) {
        SpaceTime* clock = self->time();
        if (self->simulation && self->simulation->AllowToWait() && clock != nullptr) {
            auto delay = clock->Wait(self->destroyingDelay);
            co_yield delay;
        } else {
            co_yield nullptr;
        }
    }
    self->StopAnimations();
    self->OnStartDestroying();
    co_yield nullptr;

    // The hit is null when the sequence was started without one, so handlers must allow for that.
    if (invokeCollectEvent && self->events) self->events->onStartDestroying(*self, self->hitContext.get());

    // Stopped a second time, since OnStartDestroying, the yield or the event's handlers may have
    // started animations after the first stop.
    self->StopAnimations();
    self->OnObjectDestroyed.raise();
    self->TryPlayDestroySound(fromMergeForPowerUp);

    // The inner routine knows the content only by this and a reference, so self in this frame has
    // to outlast it.
    auto show = GlobalCoroutine::Run(self->TryPlayDestroyAnimAndParticle(fromMergeForPowerUp, *destroyable));
    co_yield show;

    self->OnEndDestroying();
    // The sequence keeps the content in its cell until the show is over. The events follow the
    // removal, so their handlers find the cell already left, and precede Kill, so the content they
    // are given is not yet killed.
    self->BreakParent(false);
    if (self->events) {
        self->events->onSlotContentDestroyed(*self);
        self->events->onSomeContentDestroyed();
    }
    self->Kill();
}

// The class's own animation runs to its end first, then the effect is emitted without being waited
// for.
platform::Routine SlotContent::TryPlayDestroyAnimAndParticle(bool, IDestroyable& destroyable) {
    if (auto own = destroyable.Destroying()) co_yield own;
    const bool effects = simulation && simulation->AllowEffects();
    // The board is taken after the animation, not before, because it may have gone while the
    // routine waited.
    auto board = field.lock();
    if (!effects || destroyingEffect().empty() || !Alive(board) || !effectCreator) co_return;
    if (auto effect = effectCreator->Emit(*board, destroyingEffect(), position(), GetDestroyingEffectCallbacks()))
        OnCreateDestroyingEffect(effect);
}

EffectCreator::Callbacks SlotContent::GetDestroyingEffectCallbacks() const {
    return {std::make_shared<RepaintEffectLogicProvider::Callback>(colorInfo())};
}

void SlotContent::OnKill() {
    hitContext.reset();
    LevelContent::OnKill();
}

// The flag goes up before the content leaves its cell, so a hit set off by the removal gets 0.
// This path itself plays no destroy sound and raises no destruction event.
void SlotContent::HideAndKill() {
    destroyed = true;
    BoardChanged();
    BreakParent(false);
    LevelContent::HideAndKill();
}

void SlotContent::PlaySound(const std::string& name) {
    if (name.find_first_not_of(" \t\r\n") == std::string::npos || !AudioController) return;
    AudioController->PlayOneShot("GamePlaySounds", name);
}

void SlotContent::PlayBreakSound() {
    if (SlotContentSoundContainer) PlaySound(SlotContentSoundContainer->breakSound);
}

void SlotContent::PlayDestroySound() {
    if (SlotContentSoundContainer) PlaySound(SlotContentSoundContainer->destroySound);
}

void SlotContent::PlayCloseSound() {
    if (SlotContentSoundContainer) PlaySound(SlotContentSoundContainer->closeSound);
}

// The merge flag changes nothing here; it is there for overrides.
void SlotContent::TryPlayDestroySound(bool) { PlayDestroySound(); }

std::string SlotContent::OnClickSound() const {
    return SlotContentSoundContainer ? SlotContentSoundContainer->onClickSound : std::string();
}

void SlotContent::PlaySoundOnClick() {
    if (CanPlayOnClickSound()) PlaySound(OnClickSound());
}

void SlotContent::StartLayer(AnimationLayer& layer, const std::string& open, const std::string& loop,
                             const std::string& close, int priority) {
    // The handle doubles as the running mark: a second Flashing or OnSelect while the layer is
    // held does not restart it.
    if (layer || !lcAnimator) return;
    layer = lcAnimator->PlayOpenLoopClose(open, loop, close, priority);
}

void SlotContent::StopLayer(AnimationLayer& layer) {
    if (!layer) return;
    if (lcAnimator) lcAnimator->Stop(layer);
    // Let go even without an animator, or StartLayer would take the layer for a running one and
    // refuse to start it again.
    layer.reset();
}

void SlotContent::Flashing() { StartLayer(flashingAnimationLayer, "", "Flashing", "", 2); }
void SlotContent::StopFlashing() { StopLayer(flashingAnimationLayer); }
void SlotContent::OnSelect() { StartLayer(selectionAnimationLayer, "OnSelect", "Selected", "OnUnselect", 1); }
void SlotContent::OnUnselect() { StopLayer(selectionAnimationLayer); }

void SlotContent::Interact() { lastInteractionTime = platform::ambientClock().wallMicros(); }

void SlotContent::StopAnimations() {
    if (lcAnimator) lcAnimator->StopAllImmediate();
}

void SlotContent::PlayOnClickHaptic() {
    if (gameplayHapticController)
        gameplayHapticController->StartConstant(OnClickGameHapticSo, GameplayHapticSource::IGameplayOnClickHaptic);
}

void SlotContent::PlayBreakHaptic() {
    if (gameplayHapticController && !BreakGameHapticSo.empty())
        gameplayHapticController->StartConstant(BreakGameHapticSo, GameplayHapticSource::ItemBreakHapticData);
}

void SlotContent::PlayDestroyHaptic() {
    if (gameplayHapticController && !DestroyGameHapticSo.empty())
        gameplayHapticController->StartConstant(DestroyGameHapticSo, GameplayHapticSource::ItemDestroyHapticData);
}

void SlotContent::SubscribeToBreakHaptic() {
    breakHaptic = OnObjectBreak.connect([this] { PlayBreakHaptic(); });
}
void SlotContent::UnSubscribeToBreakHaptic() { breakHaptic.disconnect(); }
void SlotContent::SubscribeToDestroyHaptic() {
    destroyHaptic = OnObjectDestroyed.connect([this] { PlayDestroyHaptic(); });
}
void SlotContent::UnSubscribeToDestroyHaptic() { destroyHaptic.disconnect(); }

void SlotContent::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& record) {
    LevelContent::LoadData(record);
    // If the record is refused, the base has already loaded its part, while the fields below keep
    // their earlier values.
    if (!ValidateData(record, _slotContentData)) return;
    const auto& own = *_slotContentData;
    if (own.OnClickHapticData) LoadOnClickHapticData(*this, *own.OnClickHapticData);
    if (own.ItemDestroyHapticData) LoadItemDestroyHapticData(*this, *own.ItemDestroyHapticData);
    if (own.ItemBreakHapticData) LoadItemBreakHapticData(*this, *own.ItemBreakHapticData);
    shortName = own.ShortName;
    miniIcon = own.MiniIcon;
    flyingEffect = own.FlyingEffectPrefabName;
    SetDefaultRating(own.DefaultRating);
    MissionMultiplier = own.MissionMultiplier;
    color = own.Color;
}

std::vector<VariableType> SlotContent::GetVariblesTypes() const {
    auto kinds = LevelContent::GetVariblesTypes();
    if (dynamic_cast<const IColored*>(this) != nullptr) kinds.push_back(VariableType::Of<ColoredVariable>());
    // A single layer leaves nothing to choose, so the variable is offered from two layers up.
    if (const auto* layered = dynamic_cast<const ILayered*>(this); layered && layered->layersCount() > 1)
        kinds.push_back(VariableType::Of<LayeredVariable>());
    if (dynamic_cast<const ISourceObject*>(this) != nullptr) kinds.push_back(VariableType::Of<SourceVariable>());
    if (dynamic_cast<const IConveyorItem*>(this) != nullptr)
        kinds.push_back(VariableType::Of<dataholders::Groupblock_ConveyorVariable>());
    if (dynamic_cast<const IGroupblock_Divided*>(this) != nullptr)
        kinds.push_back(VariableType::Of<dataholders::Groupblock_DividedVariable>());
    if (dynamic_cast<const ISourceObjectChild*>(this) != nullptr)
        kinds.push_back(VariableType::Of<SourceChildVariable>());
    if (dynamic_cast<const IGroupblock*>(this) != nullptr) kinds.push_back(VariableType::Of<GroupIDContentInfo>());
    if (dynamic_cast<const ICollector*>(this) != nullptr) kinds.push_back(VariableType::Of<CollectorVariable>());
    // Covers and open-close items name their own kinds, which the game lists before this one;
    // neither is a custom big block, so no content sees the two swapped.
    if (dynamic_cast<const ICustomBigBlock*>(this) != nullptr)
        kinds.push_back(VariableType::Of<CustomBigSimpleBlockVariable>());
    return kinds;
}

// Contents are set up as they are made, chips in the middle of play among them: both the
// variable's kind and the content's are read through what is kept for their classes.
void SlotContent::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    LevelContent::SetupVariable(variable);
    ContentInfoVariable* given = variable.get();
    if (given == nullptr) return;
    // The chain goes by the variable's class and takes the first that fits. A variable whose kind
    // the content lacks is dropped silently, so a layer count given to an unlayered content has no
    // effect.
    if (const auto* colored = CachedCast<ColoredVariable>(given)) {
        if (auto* target = kinds().colored) target->SetColorInfo(colored->info);
    } else if (const auto* layers = CachedCast<LayeredVariable>(given)) {
        // An unreadable count means all layers: for a content of 5 layers, a readable count of 2
        // sets 2, an unreadable one sets 5.
        if (auto* target = kinds().layered) target->SetLayer(layers->readable ? layers->count : target->layersCount());
    } else if (const auto* source = CachedCast<SourceVariable>(given)) {
        if (auto* target = CachedCast<ISourceObject>(this)) target->SetSourceId(source->sourceId);
    } else if (const auto* child = CachedCast<SourceChildVariable>(given)) {
        if (auto* target = CachedCast<ISourceObjectChild>(this)) {
            target->SetSourceParentID(child->sourceParentId);
            target->SetSideID(child->sideId);
        }
    } else if (const auto* divided = CachedCast<dataholders::Groupblock_DividedVariable>(given)) {
        if (auto* target = CachedCast<IGroupblock_Divided>(this)) target->SetShelfId(divided->shelfId);
    } else if (const auto* conveyor = CachedCast<dataholders::Groupblock_ConveyorVariable>(given)) {
        if (auto* target = CachedCast<IConveyorItem>(this)) {
            target->SetGroupId(conveyor->groupId);
            target->SetConveyorSide(conveyor->ConveyorSide);
            target->SetIsMainObject(conveyor->isMainObject);
        }
    } else if (const auto* group = CachedCast<GroupIDContentInfo>(given)) {
        if (auto* target = CachedCast<IGroupblock>(this)) target->SetGroupID(group->GroupID);
    } else if (const auto* collector = CachedCast<CollectorVariable>(given)) {
        if (auto* target = CachedCast<ICollector>(this)) target->SetCollectorID(collector->CollectorID);
    }
}

void SlotContent::OnEmitBody(SpaceObject& emitted) {
    // Without the base call the content gets no body, so code here must test body() before using
    // it.
    if (simulation && !simulation->AllowBodies()) return;
    LevelContent::OnEmitBody(emitted);
}

void SlotContent::OnSetBody() {
    LevelContent::OnSetBody();
    // Asked at every emission, of the few body classes a board has: the cast is kept per class.
    if (auto* shown = CachedCast<SlotContentBody>(body()))
        shown->SetSlotContent(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

void SlotContent::OnAddToSpace(Space& joined) {
    LevelContent::OnAddToSpace(joined);
    SubscribeToBreakHaptic();
    SubscribeToDestroyHaptic();
    if (auto* layered = kinds().layered) {
        // The list that Trigger returns is kept, and Hit hands it back at each layer that is lost.
        layered->LayerTriggers() = LayerTriggerFinder::Trigger(
            layered->LayerTriggers(), body() ? &body()->gameObject() : nullptr, layered->layer(), true);
    }
    if (auto* shown = body())
        SlotContentSoundContainer = shown->gameObject().getComponent<match3::SlotContentSoundContainer>();
    // A big content gets the module for several cells and a null singleModule_, which sends
    // currentCell through the general path. Both pointers must change together, as that path
    // compares them.
    if (CachedCast<IBigSlotContent>(this) != nullptr) {
        _slotModule = &AddModule<MultipleSlotModule>();
        singleModule_ = nullptr;
    } else {
        singleModule_ = &AddModule<SingleSlotModule>();
        _slotModule = singleModule_;
    }
    // Comes last, so the colour strategy and any override find the module and the sound container
    // already set.
    InitializeColor();
}

void SlotContent::OnRemoveFromSpace(Space& left) {
    // The cell is given up first, while the content still belongs to its space; the base's part of
    // leaving comes last.
    BreakParent(false);
    UnSubscribeToBreakHaptic();
    UnSubscribeToDestroyHaptic();
    LevelContent::OnRemoveFromSpace(left);
}

}  // namespace ombrix::gameplay::match3
