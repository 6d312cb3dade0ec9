/*
 * Counts the callbacks a Transform makes to its PlaceWatcher. A table of named writes runs first,
 * each on its own scene, object and counter, so no row can pass on another's count. A second part
 * then uses one object and one counter for the cases that must stay silent: scaling, copying and
 * moving the copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Scene.h"

namespace velmora_test {

using namespace platform;

namespace {

class CountingWatcher final : public PlaceWatcher {
public:
    void OnPlaceWritten() override { ++writes; }
    int writes = 0;
};

}  // namespace

// The watcher hears every setting of the local place or rotation, however it is reached, even
// one to the value held; the scale is no place. A copy of the object is watched by no one.
TEST(Transform, ItsWatcherHearsEveryPlaceWriteAndACopyHasNone) {
    const std::vector<std::pair<const char*, std::function<void(Scene&, Transform&)>>> writes = {
        {"local place",
         [](Scene&, Transform& t) {
             t.setLocalPosition({1.0f, 2.0f, 0.0f});
         }},
        {"the place it holds", [](Scene&, Transform& t) { t.setLocalPosition(t.localPosition()); }},
        {"local rotation", [](Scene&, Transform& t) { t.setLocalRotation(Quaternion::Euler(0.0f, 0.0f, 30.0f)); }},
        {"local angles",
         [](Scene&, Transform& t) {
             t.setLocalEulerAngles({0.0f, 0.0f, 40.0f});
         }},
        {"world place",
         [](Scene&, Transform& t) {
             t.setPosition({3.0f, 4.0f, 0.0f});
         }},
        {"world rotation", [](Scene&, Transform& t) { t.setRotation(Quaternion::Euler(0.0f, 0.0f, 50.0f)); }},
        {"new parent keeping the world place",
         [](Scene& scene, Transform& t) {
             GameObject& holder = scene.createGameObject("holder");
             holder.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
             // The holder stands off the origin so that keeping the world place takes a new local
             // one: an object at world x 0 needs local x -10 under a holder at 10.
             t.setParent(&holder.transform(), true);
         }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        Scene scene;
        GameObject& object = scene.createGameObject("watched");
        CountingWatcher watcher;
        object.transform().setPlaceWatcher(&watcher);
        write(scene, object.transform());
        // At least one, not exactly one: a setter may report more than once.
        EXPECT_GE(watcher.writes, 1);
    }

    Scene scene;
    GameObject& object = scene.createGameObject("watched");
    CountingWatcher watcher;
    object.transform().setPlaceWatcher(&watcher);
    object.transform().setLocalScale({2.0f, 2.0f, 2.0f});
    EXPECT_EQ(watcher.writes, 0);
    GameObject& copy = scene.instantiate(object);
    EXPECT_EQ(copy.transform().placeWatcher(), nullptr);
    copy.transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    // The count was never reset, so zero here covers the copying as well as the copy's move.
    EXPECT_EQ(watcher.writes, 0);
    // Copying must not detach the original, which would also leave the count at zero.
    EXPECT_EQ(object.transform().placeWatcher(), &watcher);
}

}  // namespace velmora_test
