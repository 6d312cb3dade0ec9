// The shuffle booster's cover as the game shows it: a body of the cover's pool put under the
// board's slots body, its mask built over every cell, and given back to its pool when the cover
// comes off; no pool or no mask on the body makes no cover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PresentationScene.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/presentation/tutorial/TutorialMaskCover.h"
#include "match3/presentation/tutorial/TutorialMaskRenderer.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

class StillSlotsBody : public SlotsBody {
public:
    void Rebuild(const std::vector<int2>&) override {}
    platform::Enumerator Hide() override { return {}; }
};

// One pool, of the cover's template, whose single body holds a mask unless told otherwise.
class CoverPools final : public LevelContentObjectPoolContainers,
                         public GenericObjectPool,
                         public std::enable_shared_from_this<CoverPools> {
public:
    CoverPools(platform::Scene& scene, bool withMask) {
        auto& object = scene.createGameObject("TutorialBlackMask");
        body = &object.addComponent<SpaceObject>();
        if (withMask) mask = &object.createChild("Mask").addComponent<TutorialMaskRenderer>();
    }
    std::shared_ptr<GenericObjectPool> GetOrCreatePool(const std::string& poolId, const std::string&) override {
        asked.push_back(poolId);
        return poolId == "TutorialBlackMask" ? shared_from_this() : nullptr;
    }
    platform::Ref<SpaceObject> Get() override { return body; }
    void Release(SpaceObject& released) override { releases += &released == body ? 1 : 100; }

    SpaceObject* body = nullptr;
    TutorialMaskRenderer* mask = nullptr;
    std::vector<std::string> asked;
    int releases = 0;
};

struct MaskCover : PresentationScene {
    StillSlotsBody& slotsBody = scene.createGameObject("SlotsBody").addComponent<StillSlotsBody>();
    const std::vector<int2> cells{{0, 0}, {1, 0}, {0, 1}};
};

TEST_F(MaskCover, TheCoverIsAPooledMaskUnderTheSlotsBodyOverEveryCellAndGoesBackWhenRemoved) {
    const auto pools = std::make_shared<CoverPools>(scene, true);
    TutorialMaskCover maker(pools);
    const auto cover = maker.Cover("TutorialBlackMask", &slotsBody, cells);
    ASSERT_TRUE(cover);
    EXPECT_EQ(pools->asked, std::vector<std::string>{"TutorialBlackMask"});
    EXPECT_EQ(pools->body->gameObject().transform().parent(), &slotsBody.gameObject().transform());
    loop.step(0.02f);
    ASSERT_TRUE(pools->mask->builder);
    EXPECT_FALSE(pools->mask->builder->vertices.empty()) << "the mask is drawn over the cells";
    cover->Remove();
    cover->Remove();
    EXPECT_EQ(pools->releases, 1) << "the body goes back to its pool once";
}

TEST_F(MaskCover, NoPoolNoSlotsBodyOrNoMaskMakesNoCover) {
    const auto plain = std::make_shared<CoverPools>(scene, false);
    EXPECT_FALSE(TutorialMaskCover(plain).Cover("TutorialBlackMask", &slotsBody, cells));
    EXPECT_EQ(plain->releases, 1) << "a body without a mask is given back at once";
    const auto pools = std::make_shared<CoverPools>(scene, true);
    EXPECT_FALSE(TutorialMaskCover(pools).Cover("Elsewhere", &slotsBody, cells));
    EXPECT_FALSE(TutorialMaskCover(pools).Cover("TutorialBlackMask", nullptr, cells));
    EXPECT_FALSE(TutorialMaskCover(nullptr).Cover("TutorialBlackMask", &slotsBody, cells));
    EXPECT_EQ(pools->releases, 0);
}

}  // namespace
}  // namespace velmora_test
