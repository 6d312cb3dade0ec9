// The goal's flying icon goes back to its pool at the end of its own flight, and only once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match3/obstacles/slot_layers/FlyingCollectEffect.h"
#include "platform/scene/GameObject.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Hands out one icon and notes what comes back.
class OneIconPool : public GenericObjectPool {
public:
    explicit OneIconPool(FlyingCollectEffect& icon) : icon(icon) {}
    // Telling the icon it was taken is what makes IsInPool false, the state in which the end of a
    // flight may give it back.
    platform::Ref<SpaceObject> Get() override {
        icon.OnGetFromPool();
        return platform::Ref<SpaceObject>(&icon);
    }
    // Notes the release before passing it on, so a repeated one would show up in the list. The
    // cast covers bodies that are not pooled objects, which are noted only.
    void Release(SpaceObject& body) override {
        released.push_back(&body);
        if (auto* pooled = dynamic_cast<IPooledObject*>(&body)) pooled->OnReleaseToPool();
    }
    // The pool does not own its icon. In the test the game object is declared before the pool and
    // so outlives it.
    FlyingCollectEffect& icon;
    std::vector<SpaceObject*> released;
};

TEST(FlyingCollectEffect, AnIconGoesBackToItsPoolOnlyAtTheEndOfItsOwnFlightAndOnlyOnce) {
    const auto body = platform::GameObject::createDetached("FlyToGoal");
    auto& icon = body->addComponent<FlyingCollectEffect>();
    // Both objects have the same name, so only the identity of the icon can tell the two flights
    // apart.
    const auto other = platform::GameObject::createDetached("FlyToGoal");
    auto& otherIcon = other->addComponent<FlyingCollectEffect>();
    const auto pool = std::make_shared<OneIconPool>(icon);
    icon.SetParentPool(pool);
    (void)pool->Get();
    EXPECT_FALSE(icon.IsInPool());

    icon.DestroyFlying(&otherIcon);
    EXPECT_TRUE(pool->released.empty()) << "another flight's end leaves this icon flying";
    icon.DestroyFlying(&icon);
    ASSERT_EQ(pool->released.size(), 1u);
    EXPECT_EQ(pool->released.front(), &icon);
    EXPECT_TRUE(icon.IsInPool());
    icon.DestroyFlying(&icon);
    EXPECT_EQ(pool->released.size(), 1u) << "an icon already in its pool is not given back again";
}

}  // namespace
}  // namespace velmora_test
