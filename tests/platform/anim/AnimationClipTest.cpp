/*
 * Checks that a clip keeps its events ordered by time whatever order they are added in, and that
 * sampling hands both target and time to the sampler callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/AnimationClip.h"

namespace velmora_test {
using namespace platform;
namespace {

AnimationEvent named(float time, std::string name) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(name);
    return e;
}

TEST(AnimationClip, EventsStaySortedByTimeAndKeepTheirOrderOnTies) {
    AnimationClip clip("Awake", 1.0f, WrapMode::Loop);
    EXPECT_FALSE(clip.hasEvents());
    clip.addEvent(named(0.5f, "b"));
    clip.addEvent(named(0.1f, "a"));
    // This ties with "b" at 0.5, so the expected a, b, c holds only if a new event goes behind
    // those of equal time.
    clip.addEvent(named(0.5f, "c"));
    std::vector<std::string> names;
    for (const auto& e : clip.events()) names.push_back(e.functionName);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(clip.hasEvents());
}

TEST(AnimationClip, SamplingHandsTheTimeToTheClipsCurves) {
    AnimationClip clip("Hide", 2.0f);
    clip.sampleAnimation(nullptr, 1.0f);  // a clip without curves shows nothing
    std::vector<float> shown;
    clip.sampler = [&](GameObject* target, float t) {
        // The null target must arrive unchanged, so this sampler never dereferences it.
        EXPECT_EQ(target, nullptr);
        shown.push_back(t);
    };
    clip.sampleAnimation(nullptr, 0.25f);
    clip.sampleAnimation(nullptr, 2.0f);
    EXPECT_EQ(shown, (std::vector<float>{0.25f, 2.0f}));
}

}  // namespace
}  // namespace velmora_test
