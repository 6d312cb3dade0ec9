// What a touch on a chip-like obstacle plays: the "_OnClick" trigger of its animator when its
// body has one, then its tap sound from the board's bank when the name is not blank, each
// without the other.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChipLikeBoard.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/anim/Animator.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;

// A body with a tap sound of that name and, when asked, an animator that knows "_OnClick".
DescribedBodies::Describe Body(std::string tapSound, bool animated) {
    return [tapSound, animated](platform::GameObject& root) {
        root.addComponent<SlotContentSoundContainer>().onClickSound = tapSound;
        if (animated) root.createChild("Look").addComponent<platform::Animator>().addTrigger("_OnClick");
    };
}

struct TapFeedback : ChipLikeBoard {
    TapFeedback() {
        bodies->descriptions["C_Match3"] = Body("JarTap", true);
        bodies->descriptions["Match1"] = Body(" \t", true);
        bodies->descriptions["Match2"] = Body("ItemTap", false);
    }
    void Start() {
        ASSERT_NO_FATAL_FAILURE(
            Build("J Q S", {{'J', {ColourJar(0, 2)}}, {'Q', {Id("Match1")}}, {'S', {WithLayers("Match2", 2)}}}));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        // The board unscaled at the world's origin, so the touch lands on the cell as drawn.
        field->root->setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
        field->root->setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        audio->played.clear();
    }
    void Touch(int x, int y) {
        auto story = std::make_shared<TouchStory>();
        story->beginTime = static_cast<float>(EngineGameTime());
        story->beginWorldPosition = story->currentWorldPosition =
            space->clickables.GetWorldPoint(SlotAt(x, y)->position());
        gameplay->control->onTouchBegin.raise(story);
        gameplay->control->onTouch.raise(story);
        Frame();
    }
    std::vector<std::string> Clicks(int x, int y) const {
        const auto* animator = ContentAt(x, y)->body()->gameObject().getComponentInChildren<platform::Animator>();
        return animator ? animator->triggerRecord() : std::vector<std::string>{};
    }
};

TEST_F(TapFeedback, ATouchedJarPlaysItsClickAnimationAndItsTapSound) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Touch(0, 0);
    EXPECT_EQ(Clicks(0, 0), std::vector<std::string>{"_OnClick"});
    EXPECT_EQ(audio->played, std::vector<std::string>{"GamePlaySounds/JarTap"});
}

TEST_F(TapFeedback, ABlankTapSoundPlaysNothingButTheAnimationStillPlays) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Touch(1, 0);
    EXPECT_EQ(Clicks(1, 0), std::vector<std::string>{"_OnClick"});
    EXPECT_TRUE(audio->played.empty());
}

TEST_F(TapFeedback, ABodyWithoutAnAnimatorPlaysNoAnimationButItsSoundStillPlays) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Touch(2, 0);
    EXPECT_TRUE(Clicks(2, 0).empty());
    EXPECT_EQ(audio->played, std::vector<std::string>{"GamePlaySounds/ItemTap"});
    EXPECT_TRUE(Clicks(0, 0).empty()) << "only the touched item";
}

}  // namespace

}  // namespace velmora_test
