#pragma once
// The obstacle board with the settings records of the chip-like obstacles and the colour jar
// (the shipped settings list none of them yet).
// Effects are noted by name, the hits the tests give are made here, and a kind's body can be
// described for the board to make when it places that kind.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/ObjectPools.h"
#include "platform/scene/GameObject.h"
#include "tests/match3/obstacles/ObstacleBoard.h"
#include "tests/support/NamedEffects.h"

namespace velmora_test {

// Bodies built fresh by the description given for their template name; a name without one
// gets no body.
class DescribedBodies final : public m3::LevelContentObjectPoolContainers {
public:
    using Describe = std::function<void(platform::GameObject&)>;

    struct Pool final : m3::GenericObjectPool {
        platform::Ref<m3::SpaceObject> Get() override {
            auto& made = scene->createGameObject(name);
            auto& body = made.addComponent<m3::SlotContentBody>();
            describe(made);
            body.OnGetFromPool();
            return platform::Ref<m3::SpaceObject>(&body);
        }
        void Release(m3::SpaceObject& released) override {
            dynamic_cast<m3::SlotContentBody&>(released).OnReleaseToPool();
        }
        platform::Scene* scene = nullptr;
        std::string name;
        Describe describe;
    };

    explicit DescribedBodies(platform::Scene& scene) : scene_(scene) {}
    std::shared_ptr<m3::GenericObjectPool> GetOrCreatePool(const std::string&, const std::string& name) override {
        const auto found = descriptions.find(name);
        if (found == descriptions.end()) return nullptr;
        auto pool = std::make_shared<Pool>();
        pool->scene = &scene_;
        pool->name = name;
        pool->describe = found->second;
        pools_.push_back(pool);
        return pool;
    }

    std::map<std::string, Describe> descriptions;

private:
    platform::Scene& scene_;
    std::vector<std::shared_ptr<Pool>> pools_;
};

// The destroying effects and rewards the records below give.
inline constexpr int32_t ItemScore = 30;

// A colour jar of that colour with these layers, as a level places it.
inline m3::ContentInfoData ColourJar(int32_t colorId, int32_t layers) {
    m3::ContentInfoData placed = WithLayers("C_Match3", layers);
    m3::ColoredVariable colour;
    colour.info = m3::ItemColorInfo::ByID(colorId);
    placed.variablesData.insert(placed.variablesData.begin(), colour.SaveData());
    return placed;
}

struct ChipLikeBoard : ObstacleBoard {
    ChipLikeBoard() {
        Describe(AddRecord<m3::dataholders::Match1Data>(), 0);
        Describe(AddRecord<m3::dataholders::Match2Data>(), 2);
        Describe(AddRecord<m3::dataholders::B_Match3Data>(), 2);
        Describe(AddRecord<m3::dataholders::BS_Match2Data>(), 2);
        Describe(AddRecord<m3::dataholders::C_Match3Data>(), 2);
        sceneContainer.rebindInstance<m3::EffectCreator>(effects);
        sceneContainer.rebindInstance<m3::LevelContentObjectPoolContainers>(bodies);
    }

    // The record's reward and effects, named after its id, and its body of the same name (none
    // unless a test describes one); layered when it has layers.
    template <class Record>
    static void Describe(const std::shared_ptr<Record>& record, int32_t layersCount) {
        const std::string& id = record->ID;
        record->BodyPrefabName = id;
        record->DestroyableData = std::make_shared<m3::dataholders::DestroyableData>();
        record->DestroyableData->DestroyingEffectName = id + "Burst";
        record->DestroyableData->ScoreReward = ItemScore;
        if constexpr (requires { record->LayeredData; }) {
            record->LayeredData = std::make_shared<m3::dataholders::LayeredData>();
            record->LayeredData->LayersCount = layersCount;
            record->LayeredData->LayerScoreReward = LayerScore;
            record->LayeredData->LayerDownEffectPrefabName = id + "Crack";
        }
    }

    // A hit of that reason and colour on the cell, as a match or a blast makes it.
    std::shared_ptr<m3::HitContext> HitOn(int x, int y, m3::HitReason reason, int32_t colorId = 0) {
        auto hit = HitOf(x, y, reason);
        hit->colorInfo = m3::ItemColorInfo::ByID(colorId);
        return hit;
    }

    // The item above the middle of a red row that matches at once, beside it a piece of the
    // test's choosing (a green chip unless given): the board is played until the match is gone
    // and the item has fallen into the row. The item there, if it came.
    template <class Kind>
    std::shared_ptr<Kind> StartAboveAMatch(const m3::ContentInfoData& item,
                                           const m3::ContentInfoData& beside = Colored("Chip",
                                                                                       m3::ItemColorInfo::ByID(1))) {
        Build("L K b\nr r r", {{'K', {item}}, {'L', {beside}}});
        Play();
        RunUntil([&] { return ContentAt<Kind>(1, 0) && Settled(); }, 300);
        return ContentAt<Kind>(1, 0);
    }

    std::shared_ptr<NamedEffects> effects = [] {
        auto named = std::make_shared<NamedEffects>();
        named->skipEmptyNames = true;
        return named;
    }();
    std::shared_ptr<DescribedBodies> bodies = std::make_shared<DescribedBodies>(*scene);
};

}  // namespace velmora_test
