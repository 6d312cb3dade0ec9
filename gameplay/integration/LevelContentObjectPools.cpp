/*
 * Registers one object pool per template name and fills the registry with pools for power-ups,
 * chips and their effects. The creator reads most names from content records and asks the registry
 * for a pool of each. Lookups go through a hashed index that points into the ordered map owning
 * the rows, so both change together. CreatePersistentPools needs Construct first, and has to run
 * before a board asks for the same names, because the first pool made for an id stays.
 */
#include "gameplay/integration/LevelContentObjectPools.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/dataholders/LevelContentData.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;
namespace dh = ombrix::gameplay::match3::dataholders;
using utilities::pooling::PoolPersistence;

namespace {

// A pool made on demand holds one object: enough for the one board object that asked.
constexpr int32_t OnDemandCapacity = 1;

// The run-long pool sizes: what a busy board shows at once of each.
constexpr int32_t PowerUpCapacity = 20;
constexpr int32_t DiscoCapacity = 2;
constexpr int32_t DiscoTrailCapacity = 15;
constexpr int32_t DiscoDiscoCapacity = 1;
constexpr int32_t ChipCapacity = 60;
constexpr int32_t ChipParticleCapacity = 20;

// Used as pool ids as they stand, not read from the chip's record, so a renamed template has to be
// renamed here too.
constexpr const char* ChipParticles[] = {"MainChips_Destroy_Particle_Red",  "MainChips_Destroy_Particle_Green",
                                         "MainChips_Destroy_Particle_Blue", "MainChips_Destroy_Particle_Yellow",
                                         "MainChips_Destroy_Particle_Pink", "MainChips_Destroy_Particle_Orange"};

// The name is empty when the data has no destroyable part or no record; the creator's CreatePool
// skips empty names, so callers pass the result on unchecked.
std::string DestroyingEffect(const dh::LevelContentData& data) {
    const auto* destroyable = dynamic_cast<const dh::IHasDestroyableData*>(&data);
    const auto record = destroyable ? destroyable->GetDestroyableData() : nullptr;
    return record ? record->DestroyingEffectName : std::string();
}

}  // namespace

LevelContentObjectPoolContainers::LevelContentObjectPoolContainers(std::shared_ptr<IPoolTemplateSource> templates,
                                                                   systems::SceneLoader* sceneLoader)
    : templates_(std::move(templates)) {
    // The handler captures this, so the connection must be cut before the object goes, which the
    // destructor does through Dispose. Without a loader, temporary pools stay until OnSceneLoaded
    // is called directly.
    if (sceneLoader)
        sceneLoaded_ =
            sceneLoader->OnSceneLoaded.connect([this](const systems::SceneLoadEventArgs&) { OnSceneLoaded(); });
}

std::shared_ptr<m3::GenericObjectPool> LevelContentObjectPoolContainers::GetOrCreatePool(const std::string& poolId,
                                                                                         const std::string&) {
    if (poolId.empty()) {
        platform::Log::exception("EXCEPTION! poolId is null or empty!");
        return nullptr;
    }
    if (const auto found = byId_.find(poolId); found != byId_.end()) return found->second->pool;
    if (templates_ && templates_->HasTemplate(poolId))
        return CreatePool(poolId, OnDemandCapacity, PoolPersistence::Temp);
    platform::Log::exception("EXCEPTION! Could not find prefab with given id: '" + poolId + "'");
    return nullptr;
}

std::shared_ptr<m3::GenericObjectPool> LevelContentObjectPoolContainers::CreatePool(const std::string& poolId,
                                                                                    int32_t initialCapacity,
                                                                                    PoolPersistence poolPersistence) {
    // The id is looked up before anything else is checked, so the first registration decides: a
    // pool made on demand with capacity 1 stays a temporary pool of 1 even if 20 persistent
    // objects are asked for later.
    if (const auto found = _poolContainers.find(poolId); found != _poolContainers.end()) {
        platform::Log::info("Tried to create pool with id '" + poolId +
                            "' but that pool already exists! Returning the pool...");
        return found->second.pool;
    }
    if (poolPersistence != PoolPersistence::Temp && poolPersistence != PoolPersistence::Persistent)
        throw std::out_of_range("poolPersistence");
    // Unlike GetOrCreatePool, a missing template gives null here without a log line.
    if (!templates_ || !templates_->HasTemplate(poolId)) return nullptr;
    LevelContentPoolEntry entry{poolId, initialCapacity, poolPersistence, nullptr};
    entry.pool = templates_->MakePool(poolId, initialCapacity, true, poolPersistence);
    // The index views the key stored in the map, not the poolId argument, which may die after the
    // call. Map nodes keep their address when other rows come or go, so both the key view and the
    // row pointer hold until this row is erased.
    const auto& [id, made] = *_poolContainers.emplace(poolId, std::move(entry)).first;
    byId_.emplace(id, &made);
    return made.pool;
}

void LevelContentObjectPoolContainers::OnSceneLoaded() {
    std::erase_if(_poolContainers, [this](const auto& row) {
        // A row without a pool goes even if it is persistent, so a later request can try to make
        // it again.
        const bool forgotten = !row.second.pool || row.second.persistence != PoolPersistence::Persistent;
        // The index entry has to go while the row still stands, because its key views the row's
        // string.
        if (forgotten) byId_.erase(row.first);
        return forgotten;
    });
}

void LevelContentObjectPoolsCreator::Construct(std::shared_ptr<LevelContentObjectPoolContainers> objectPoolContainers,
                                               std::shared_ptr<m3::GameplayPrefabsContainer> gameplayPrefabsContainer) {
    _objectPoolContainers = std::move(objectPoolContainers);
    _gameplayPrefabsContainer = std::move(gameplayPrefabsContainer);
}

void LevelContentObjectPoolsCreator::CreatePool(const std::string& id, int32_t count, PoolPersistence poolPersistence) {
    if (id.empty() || !_objectPoolContainers) return;
    _objectPoolContainers->CreatePool(id, count, poolPersistence);
}

void LevelContentObjectPoolsCreator::CreatePersistentPools() {
    if (!_gameplayPrefabsContainer) return;
    // A name shared by two records yields one pool: if both rockets named the same effect, it
    // would be made for 20 objects, not 40, and the second request would only log.
    const auto make = [this](const std::string& name, int32_t count) {
        CreatePool(name, count, PoolPersistence::Persistent);
    };
    const auto record = [this](const char* id) {
        std::shared_ptr<dh::LevelContentData> data;
        _gameplayPrefabsContainer->TryGetData(id, data);
        return data;
    };
    for (const char* id : {"Bomb", "RocketH", "RocketV"})
        if (const auto data = record(id)) {
            make(data->BodyPrefabName, PowerUpCapacity);
            make(DestroyingEffect(*data), PowerUpCapacity);
        }
    if (const auto data = record("Propeller")) {
        make(data->BodyPrefabName, PowerUpCapacity);
        if (const auto* jumping = dynamic_cast<const dh::JumpingBombData*>(data.get())) {
            make(jumping->JumpingEffectPrefabName, PowerUpCapacity);
            make(jumping->JumpingExplosionEffectPrefabName, PowerUpCapacity);
            make(jumping->HitEffectPrefabName, PowerUpCapacity);
        }
        make(DestroyingEffect(*data), PowerUpCapacity);
    }
    if (const auto data = record("Disco")) {
        make(data->BodyPrefabName, DiscoCapacity);
        make(DestroyingEffect(*data), DiscoCapacity);
        if (const auto* disco = dynamic_cast<const dh::NodeBombBaseData*>(data.get())) {
            if (disco->Hit) {
                make(disco->Hit->DiscoTrailEffectName, DiscoTrailCapacity);
                make(disco->Hit->DiscoChipEffectName, DiscoTrailCapacity);
            }
            make(disco->DiscoEffectPrefabName, DiscoCapacity);
            make(disco->DiscoDiscoAnimationEffectPrefabName, DiscoDiscoCapacity);
        }
    }
    if (const auto data = record("Chip")) {
        make(data->BodyPrefabName, ChipCapacity);
        // Six particle names at 20 each ask for 120 prewarmed objects.
        for (const char* particle : ChipParticles) make(particle, ChipParticleCapacity);
    }
}

}  // namespace ombrix::gameplay::integration
