/*
 * Keeps running totals of piece events in three shared carriers and reads four of them back for
 * reporting. A field-changed signal moves the holder to that board's hub, replacing the count
 * objects first when the index is 0; hub callbacks and the bus's spawn signal then raise the
 * totals until the win signal cuts them off. The keys put in by PrepareCounts act as the filter: a
 * type without an entry changes nothing. The reader looks up the same type keys, so both sides
 * share the accessors below.
 */
#include "analytics/level/LevelStatistics.h"

#include <string>
#include <typeinfo>

#include "foundation/signals/GameSignals.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"

namespace ombanalytics {

namespace m3 = ombrix::gameplay::match3;

namespace {

// The power-up pieces counted, in the order their keys are made.
const std::type_index& DiscoType() {
    // The static lives until the program ends, so callers may keep its address, as PrepareCounts
    // does.
    static const std::type_index type(typeid(m3::Disco));
    return type;
}
const std::type_index& BombType() {
    static const std::type_index type(typeid(m3::Bomb));
    return type;
}
const std::type_index& PropellerType() {
    static const std::type_index type(typeid(m3::Propeller));
    return type;
}
const std::type_index& RocketType() {
    static const std::type_index type(typeid(m3::Rocket));
    return type;
}
const std::type_index& SimpleChipType() {
    static const std::type_index type(typeid(m3::SimpleChip));
    return type;
}

}  // namespace

LevelDataHolderBase::LevelDataHolderBase(std::shared_ptr<PowerUpCreateCarrier> powerUpCreateData,
                                         std::shared_ptr<SlotContentDestroyCarrier> slotContentDestroyData,
                                         std::shared_ptr<DiscoHitCarrier> discoHitData,
                                         std::shared_ptr<platform::SignalBus> signalBus)
    : _signalBus(std::move(signalBus)),
      _powerUpCreateData(std::move(powerUpCreateData)),
      _slotContentDestroyData(std::move(slotContentDestroyData)),
      _discoHitData(std::move(discoHitData)) {
    // PrepareCounts can't be called here: it is pure virtual in this class and the derived part
    // doesn't exist yet. The maps therefore stay without keys until the derived constructor adds
    // them.
    _powerUpCreateData->Data = std::make_shared<PowerUpCreateMap>();
    _slotContentDestroyData->Data = std::make_shared<SlotContentDestroyMap>();
    _discoHitData->Data = std::make_shared<ItemBreakData>();
    // Both callbacks hold a bare `this`, so neither may run once the holder is gone.
    fieldChanged_ = _signalBus->Subscribe<ombrix::signals::OmbSignalOnFieldChanged>(
        [this](const ombrix::signals::OmbSignalOnFieldChanged& changed) { GetLevelEvents(changed.newFieldIndex); });
    fieldWin_ = _signalBus->Subscribe<ombrix::signals::OmbSignalOnFieldWin>([this] { UnSubscribedToEvents(); });
}

// Ends only the two board signals; connections made for the board in play are left as they are.
void LevelDataHolderBase::Dispose() {
    fieldChanged_.unsubscribe();
    fieldWin_.unsubscribe();
}

void LevelDataHolderBase::ResetCounts() {
    // New objects are swapped in rather than the old ones cleared, so a reader has to go through
    // the carrier's Data each time; a kept pointer would still show the earlier level.
    // PrepareCounts comes last because it writes its keys into these new objects.
    _powerUpCreateData->Data = std::make_shared<PowerUpCreateMap>();
    _slotContentDestroyData->Data = std::make_shared<SlotContentDestroyMap>();
    _discoHitData->Data = std::make_shared<ItemBreakData>();
    PrepareCounts();
}

// Three bombs on board 0 and two on board 1 leave a count of 5; the next level's board 0 brings it
// back to 0.
void LevelDataHolderBase::GetLevelEvents(int32_t newFieldIndex) {
    // A level's first board begins its counts; its later boards add to them.
    if (newFieldIndex == 0) ResetCounts();
    const auto space = m3::PuzzleSpace::Current();
    const auto field = space ? m3::PuzzleSpace::CurrentField() : nullptr;
    // Without a field or hub the previous board's connections are dropped before its hub is
    // released. Totals gathered so far remain, unless index 0 has just reset them.
    if (!field || !field->events) {
        UnSubscribedToEvents();
        Events.reset();
        platform::Log::error("Field is null. Level events can not reachable.");
        return;
    }
    // Has to be set before SubscribedToEvents, which takes the hub from this member.
    Events = field->events;
    SubscribedToEvents();
}

NormalLevelDataHolder::NormalLevelDataHolder(std::shared_ptr<PowerUpCreateCarrier> powerUpCreateData,
                                             std::shared_ptr<SlotContentDestroyCarrier> slotContentDestroyData,
                                             std::shared_ptr<DiscoHitCarrier> discoHitData,
                                             std::shared_ptr<platform::SignalBus> signalBus)
    : LevelDataHolderBase(std::move(powerUpCreateData), std::move(slotContentDestroyData), std::move(discoHitData),
                          std::move(signalBus)) {
    // The base constructor has finished, so the virtual call now reaches this class and fills the
    // empty maps.
    PrepareCounts();
}

void NormalLevelDataHolder::PrepareCounts() {
    auto& created = *_powerUpCreateData->Data;
    // Assigning an empty value both creates the key and zeroes it. Another power-up is counted
    // only if its type is added to this list.
    for (const auto* type : {&DiscoType(), &BombType(), &PropellerType(), &RocketType()}) created[*type] = {};
    (*_slotContentDestroyData->Data)[SimpleChipType()] = {};
    // Disco hits are kept as one sum under the "no colour" key.
    _discoHitData->Data->BreakDataDictionary[m3::ItemColorInfo::None()] = 0;
}

void NormalLevelDataHolder::SubscribedToEvents() {
    // A second board's hub replaces the first one's.
    emitBomb_ = Events->onEmitBomb.Add([this](m3::Chip& chip, m3::Slot& slot) { TrySetPowerUpCreateData(chip, slot); });
    contentDestroyed_ =
        Events->onSlotContentDestroyed.Add([this](m3::SlotContent& content) { SetSlotContentDestroyedData(content); });
    discoHit_ = Events->OnDiscoHit.Add([this](int32_t amount) { SetDiscoHitData(amount); });
    // Spawned power-ups are announced on the bus, not on the board's hub, and end in the same
    // CountCreated as emitted ones.
    powerUpSpawn_ = _signalBus->Subscribe<ombrix::signals::IPowerUpSpawnerEvents::OnPowerUpSpawn>(
        [this](const ombrix::signals::IPowerUpSpawnerEvents::OnPowerUpSpawn& spawn) { OnPowerUpSpawn(spawn.Type); });
}

// Also runs when nothing was connected, as when the very first board is missing.
void NormalLevelDataHolder::UnSubscribedToEvents() {
    emitBomb_.disconnect();
    contentDestroyed_.disconnect();
    discoHit_.disconnect();
    powerUpSpawn_.unsubscribe();
}

void NormalLevelDataHolder::CountCreated(const std::type_index& type) {
    auto& created = *_powerUpCreateData->Data;
    // A plain find instead of operator[], which would add an entry for whatever type came along.
    if (const auto entry = created.find(type); entry != created.end()) ++entry->second.breakCount;
}

void NormalLevelDataHolder::TrySetPowerUpCreateData(m3::Chip& chip, m3::Slot&) {
    // typeid on a reference to a polymorphic class yields the object's real class, so a Bomb
    // passed as Chip& raises the Bomb entry.
    CountCreated(std::type_index(typeid(chip)));
}

void NormalLevelDataHolder::OnPowerUpSpawn(const std::string& type) {
    for (const auto& [key, count] : *_powerUpCreateData->Data) {
        // The names are derived from the keys themselves, so a signal must spell the class as
        // readableTypeName does; any other text counts nothing.
        if (platform::readableTypeName(key) != type) continue;
        CountCreated(key);
        return;
    }
}

void NormalLevelDataHolder::SetSlotContentDestroyedData(m3::SlotContent& content) {
    auto& destroyed = *_slotContentDestroyData->Data;
    // The content's exact class picks the entry, then its colour picks the count inside it.
    // Content that isn't a SimpleChip finds no entry.
    const auto entry = destroyed.find(std::type_index(typeid(content)));
    if (entry != destroyed.end()) entry->second.TryIncreaseBreakCount(content.colorInfo());
}

void NormalLevelDataHolder::SetDiscoHitData(int32_t amount) {
    auto& hits = _discoHitData->Data->BreakDataDictionary;
    // Adds the amount, not one per call: hits of 4 and 6 give 10.
    if (const auto entry = hits.find(m3::ItemColorInfo::None()); entry != hits.end()) entry->second += amount;
}

int32_t DailyEventLevelDesignEvent::CreatedOf(const std::type_index& type) const {
    // The carrier itself must exist; only its Data may be null, which reads as 0.
    const auto& created = powerUpCreateData_->Data;
    if (!created) return 0;
    const auto entry = created->find(type);
    return entry == created->end() ? 0 : entry->second.breakCount;
}

int32_t DailyEventLevelDesignEvent::RedChipCollected() const {
    const auto& destroyed = slotContentDestroyData_->Data;
    if (!destroyed) return 0;
    const auto chips = destroyed->find(SimpleChipType());
    if (chips == destroyed->end()) return 0;
    const auto& colours = chips->second.BreakDataDictionary;
    // Three lookups in a row (map, chip type, colour), and a gap at any of them gives 0. A level
    // that destroyed no chip of this colour may simply have no entry for it.
    const auto red = colours.find(m3::ItemColorInfo::ByID(0));
    return red == colours.end() ? 0 : red->second;
}

int32_t DailyEventLevelDesignEvent::BombCreated() const { return CreatedOf(BombType()); }
int32_t DailyEventLevelDesignEvent::RocketCreated() const { return CreatedOf(RocketType()); }
int32_t DailyEventLevelDesignEvent::PropellerCreated() const { return CreatedOf(PropellerType()); }

}  // namespace ombanalytics
