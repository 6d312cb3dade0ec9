// How chips look and react: the animator their body answers with, the landing lean and the click
// trigger, the colour's sprite and its highlights, and the overlay's cross-fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PiecesBoard.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/pieces/chips/ContentOverlay.h"
#include "match3/pieces/chips/SimpleChipHighlighter.h"
#include "match3/pieces/chips/SimpleChipIconReferencer.h"
#include "match3/pieces/chips/SpecialChip.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Prefabs.h"
#include "tests/support/TemplateBodies.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using platform::Animator;
using platform::Sprite;
using platform::SpriteRenderer;

Sprite Named(std::string name) { return Sprite{std::move(name)}; }

// The chip body as the game's art lays it out: the animator on the root, the overlay on a child
// of its own, and the icon with the colour's sprites and the lit ones.
void DefineChipBody(platform::Prefabs& prefabs, const std::vector<std::string>& icons) {
    prefabs.define("Chip", [&](platform::GameObject& root) {
        root.addComponent<SlotContentBody>();
        auto& animator = root.addComponent<Animator>();
        for (const char* trigger : {"Left", "Right", "Up", "Down", "_OnClick", "_Hit"}) animator.addTrigger(trigger);
        root.createChild("Overlay").addComponent<ContentOverlay>().gameObject().addComponent<SpriteRenderer>();
        auto& icon = root.createChild("Icon");
        icon.addComponent<SimpleChipIconReferencer>();
        icon.addComponent<SpriteRenderer>();
        auto& repaint = icon.addComponent<SetSpriteRepaint>();
        auto& highlighter = icon.addComponent<SimpleChipHighlighter>();
        for (size_t id = 0; id < icons.size(); ++id) {
            repaint.sprites.push_back({static_cast<int32_t>(id), Named(icons[id])});
            highlighter.tapHighlightedSprites.push_back(Named(icons[id] + "Tap"));
            highlighter.swipeHighlightedSprites.push_back(Named(icons[id] + "Swipe"));
        }
    });
}

struct ChipLooks : PiecesBoard {
    ChipLooks() {
        std::shared_ptr<dataholders::SimpleChipData> record;
        EXPECT_TRUE(container->TryGetData("Chip", record));
        icons = record ? record->Icons : std::vector<std::string>{};
        DefineChipBody(prefabs, icons);
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(
            std::make_shared<TemplateBodies>(prefabs, *scene));
    }

    static platform::GameObject& BodyOf(const SlotContent& content) { return content.body()->gameObject(); }
    static SpriteRenderer& IconRenderer(const SlotContent& content) {
        return *BodyOf(content)
                    .getComponentInChildren<SimpleChipIconReferencer>(true)
                    ->gameObject()
                    .getComponent<SpriteRenderer>();
    }
    static SpriteRenderer& OverlayRenderer(const SlotContent& content) {
        return *BodyOf(content).child(0).getComponent<SpriteRenderer>();
    }
    static Animator& AnimatorOf(const SlotContent& content) { return *BodyOf(content).getComponent<Animator>(); }

    platform::Prefabs prefabs;
    std::vector<std::string> icons;
};

TEST_F(ChipLooks, AChipOnTheBoardWearsItsBodyAndFindsItsLooksOnTheIcon) {
    Build("r g");
    const auto red = ChipAt(0, 0);
    ASSERT_TRUE(red && red->body()) << "the chip's record names the body template";
    EXPECT_EQ(red->_spriteRepaint.get(), BodyOf(*red).child(1).getComponent<SetSpriteRepaint>());
    EXPECT_EQ(red->_chipHighlighter.get(), BodyOf(*red).child(1).getComponent<SimpleChipHighlighter>());
    EXPECT_EQ(red->GetAnimator(), &AnimatorOf(*red));
    // Each chip shows its own colour's sprite from the moment it is on the board.
    ASSERT_GE(icons.size(), 2u);
    EXPECT_EQ(IconRenderer(*red).sprite.name, icons[static_cast<size_t>(red->colorInfo().ID)]);
    const auto green = ChipAt(1, 0);
    ASSERT_TRUE(green && green->body());
    EXPECT_EQ(IconRenderer(*green).sprite.name, icons[static_cast<size_t>(green->colorInfo().ID)]);
    EXPECT_NE(IconRenderer(*red).sprite.name, IconRenderer(*green).sprite.name);
}

TEST_F(ChipLooks, TheAnimatorIsTheHoldersThenTheBodysThenTheFirstBelowAndIsKept) {
    Build("r g b");
    // Three bodies: one whose holder names the icon's animator over the root's own, one with
    // only its own, one whose animator sits on a child.
    auto& held = BodyOf(*ChipAt(0, 0));
    auto& iconAnimator = held.child(1).addComponent<Animator>();
    held.addComponent<AnimatorHolder>().animator = &iconAnimator;
    auto& below = BodyOf(*ChipAt(2, 0));
    scene->destroy(*below.getComponent<Animator>());
    Frame();
    auto& childAnimator = below.child(0).addComponent<Animator>();

    EXPECT_EQ(ChipAt(0, 0)->GetAnimator(), &iconAnimator);
    EXPECT_EQ(ChipAt(1, 0)->GetAnimator(), &AnimatorOf(*ChipAt(1, 0)));
    EXPECT_EQ(ChipAt(2, 0)->GetAnimator(), &childAnimator);

    held.getComponent<AnimatorHolder>()->animator = nullptr;
    EXPECT_EQ(ChipAt(0, 0)->GetAnimator(), &iconAnimator) << "the first answer is kept";
}

TEST_F(ChipLooks, ALandingLeansAwayFromTheSideTheCellIsFedFrom) {
    Build("r");
    const auto chip = ChipAt(0, 0);
    auto& animator = AnimatorOf(*chip);
    struct Case {
        std::vector<Side> incoming;
        std::vector<std::string> triggers;
    };
    const std::vector<Case> cases{
        {{Side::Right}, {"Left"}},
        {{Side::Left}, {"Right"}},
        {{Side::Top}, {"Down"}},
        {{Side::Bottom}, {"Up"}},
        {{Side::TopLeft}, {}},
        {{Side::BottomRight, Side::Top}, {}},  // only the first feed counts
        {{Side::Top, Side::Right}, {"Down"}},
        {{}, {}},
    };
    for (const Case& feed : cases) {
        auto& incoming = SlotAt(0, 0)->incoming;
        incoming = {};
        for (Side side : feed.incoming) incoming.insert_or_assign(side, std::weak_ptr<Slot>());
        animator.clearTriggerRecord();
        chip->OnLand();
        EXPECT_EQ(animator.triggerRecord(), feed.triggers) << feed.incoming.size();
    }
}

// A push bounces the chip's icon off its place and brings it back, and the chip takes pushes again
// once it is still. A push that leaves nothing to spend (a landing chip pushes itself first, from
// its own centre) puts the icon back at once and starts no routine, and the next push bounces.
TEST_F(ChipLooks, APushBouncesTheIconAndOneWithNothingToSpendEndsAtItsStart) {
    Build("r g");
    Play();
    const auto pushed = ChipAt(0, 0);
    const auto spent = ChipAt(1, 0);
    ASSERT_TRUE(pushed && pushed->icon && spent && spent->icon);
    CoroutineCore& routines = *pushed->space->core;
    const size_t idle = routines.Count();

    pushed->AddImpuls({3.0f, 0.0f});
    EXPECT_EQ(routines.Count(), idle + 1) << "the bounce runs";
    EXPECT_GT(pushed->icon->localPosition().x, 0.0f) << "its first step moved the icon";
    ASSERT_TRUE(RunUntil([&] { return !pushed->bouncing; }));
    EXPECT_FLOAT_EQ(pushed->icon->localPosition().sqrMagnitude(), 0.0f);
    Frame();
    EXPECT_EQ(routines.Count(), idle);
    pushed->AddImpuls({0.0f, 3.0f});
    EXPECT_TRUE(pushed->bouncing) << "a still chip bounces again";
    ASSERT_TRUE(RunUntil([&] { return !pushed->bouncing; }));

    spent->icon->setLocalPosition({0.2f, 0.1f, 0.0f});
    spent->AddImpuls({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(spent->icon->localPosition().sqrMagnitude(), 0.0f) << "the icon is back at once";
    Frame();
    EXPECT_EQ(routines.Count(), idle) << "no routine runs for it";
    EXPECT_FALSE(spent->bouncing);
    spent->AddImpuls({3.0f, 0.0f});
    EXPECT_TRUE(spent->bouncing) << "a later push bounces it";
    EXPECT_GT(spent->icon->localPosition().x, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return !spent->bouncing; }));
    EXPECT_FLOAT_EQ(spent->icon->localPosition().sqrMagnitude(), 0.0f);
}

// The bounce holds no share of its chip: a chip let go of while its icon bounces goes at once, and
// the bounce's next step ends it without a touch of the chip gone (the sanitizer build sees one).
TEST_F(ChipLooks, ABounceOfAChipThatIsGoneEndsWithoutTouchingIt) {
    Build("r g");
    Play();
    auto pushed = ChipAt(0, 0);
    ASSERT_TRUE(pushed && pushed->icon);
    CoroutineCore& routines = *pushed->space->core;
    const size_t idle = routines.Count();
    pushed->AddImpuls({3.0f, 0.0f});
    const auto bounce = pushed->bouncing;
    ASSERT_TRUE(bounce);
    ASSERT_TRUE(LetGoOf(pushed)) << "nothing else holds the chip";
    EXPECT_FALSE(bounce->IsComplete());
    Frame();
    EXPECT_TRUE(bounce->IsComplete());
    Frame();
    EXPECT_EQ(routines.Count(), idle);
}

TEST_F(ChipLooks, AChipFallingIntoACellFedFromAboveLandsWithDown) {
    Build(R"(
        r
        _
    )");
    const auto chip = ChipAt(0, 1);
    ASSERT_TRUE(chip);
    Play();
    ASSERT_TRUE(FallAndSettle());
    ASSERT_EQ(ChipAt(0, 0), chip);
    EXPECT_EQ(AnimatorOf(*chip).triggerRecord(), std::vector<std::string>{"Down"});
}

TEST_F(ChipLooks, ATouchBeginningOnAChipsCellFiresOnClickOnItsAnimator) {
    Build("r g");
    Play();
    ASSERT_TRUE(FallAndSettle());
    // The board at the world's origin, so the touch lands on the cell as drawn.
    field->root->setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    field->root->setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    const auto control = gameplay->control;
    ASSERT_TRUE(control);
    auto story = std::make_shared<TouchStory>();
    story->beginTime = static_cast<float>(EngineGameTime());
    story->beginWorldPosition = story->currentWorldPosition = space->clickables.GetWorldPoint(SlotAt(1, 0)->position());
    control->onTouchBegin.raise(story);
    control->onTouch.raise(story);
    Frame();
    EXPECT_EQ(AnimatorOf(*ChipAt(1, 0)).triggerRecord(), std::vector<std::string>{"_OnClick"});
    EXPECT_TRUE(AnimatorOf(*ChipAt(0, 0)).triggerRecord().empty()) << "only the touched chip";
}

TEST_F(ChipLooks, HighlightsShowTheLitSpriteOfTheColourAndClosingShowsItsNormalOne) {
    Build("r y");
    ASSERT_GE(icons.size(), 4u);
    const auto yellow = ChipAt(1, 0);
    auto& renderer = IconRenderer(*yellow);
    yellow->PlayTapHighlight();
    EXPECT_EQ(renderer.sprite.name, icons[3] + "Tap");
    yellow->CloseHighlight();
    EXPECT_EQ(renderer.sprite.name, icons[3]);
    yellow->PlaySwipeHighlight();
    EXPECT_EQ(renderer.sprite.name, icons[3] + "Swipe");
    yellow->CloseHighlight();
    EXPECT_EQ(renderer.sprite.name, icons[3]);
}

TEST_F(ChipLooks, AColourWithoutALitSpriteKeepsTheSpriteItShows) {
    Build("s", {{'s', {velmora_test::Colored("Chip", ItemColorInfo::ByID(7))}}});
    const auto chip = ChipAt(0, 0);
    auto& renderer = IconRenderer(*chip);
    renderer.sprite = Named("Painted");
    chip->PlaySwipeHighlight();
    EXPECT_EQ(renderer.sprite.name, "Painted");
    chip->CloseHighlight();
    EXPECT_EQ(renderer.sprite.name, "") << "colour 7 has no normal sprite either";
}

TEST_F(ChipLooks, ASpecialChipPutsBackTheSpriteItEnteredWith) {
    Build("_");
    // A special body is a chip body whose icon shows its own art.
    prefabs.define("Special", [&](platform::GameObject& root) {
        root.addComponent<SlotContentBody>();
        auto& icon = root.createChild("Icon");
        icon.addComponent<SimpleChipIconReferencer>();
        icon.addComponent<SpriteRenderer>().sprite = Named("Gift");
        auto& highlighter = icon.addComponent<SimpleChipHighlighter>();
        highlighter.swipeHighlightedSprites.assign(6, Named("Lit"));
        highlighter.swipeHighlightedSprites[SpecialChip::SpecialColorID] = Named("GiftLit");
        // It enters as the colour it was placed with, so that colour shows its art too.
        icon.addComponent<SetSpriteRepaint>().sprites = {{1, Named("Gift")}, {4, Named("Colour4")}};
    });
    auto special = std::make_shared<SpecialChip>();
    std::shared_ptr<dataholders::LevelContentData> record;
    ASSERT_TRUE(container->TryGetData("Chip", record));
    special->LoadData(record);
    special->bodyName = "Special";
    special->SetColorInfo(ItemColorInfo::ByID(1));
    special->SetPosition(SlotAt(0, 0)->position());
    field->AddContent(special);
    SlotAt(0, 0)->AddContent(special, false);
    ASSERT_TRUE(special->body());
    auto& renderer = IconRenderer(*special);
    EXPECT_EQ(special->defaultSprite.name, "Gift");

    special->PlaySwipeHighlight();
    EXPECT_EQ(renderer.sprite.name, "GiftLit") << "the lit sprite of colour 4";
    special->CloseHighlight();
    EXPECT_EQ(renderer.sprite.name, "Gift") << "not the sprite of colour 4";
}

TEST_F(ChipLooks, ClearingTheOverlayFadesItOutAtOneUnitPerSecondAndLeavesTheRendererEmpty) {
    Build("r");
    const auto chip = ChipAt(0, 0);
    auto& renderer = OverlayRenderer(*chip);
    auto& overlay = *BodyOf(*chip).child(0).getComponent<ContentOverlay>();
    EXPECT_EQ(renderer.sprite.name, "") << "in play overlays stay hidden";
    EXPECT_FLOAT_EQ(renderer.color.a, 0.0f);

    chip->SetOverlay(Named("Frost"));
    ASSERT_TRUE(RunUntil([&] { return !overlay.spriteChanger; }, 60));
    EXPECT_EQ(renderer.sprite.name, "Frost");
    EXPECT_FLOAT_EQ(renderer.color.a, 0.5f);

    // Slowed game time does not slow the fade.
    loop.time().setTimeScale(0.25f);
    chip->SetOverlay(Sprite{});
    std::vector<float> opacity;
    for (int frame = 0; frame < 40 && overlay.spriteChanger; ++frame) {
        Frame();
        opacity.push_back(renderer.color.a);
    }
    ASSERT_FALSE(overlay.spriteChanger) << "the fade ends";
    // 0.5 at 0.02 a frame: 25 frames down to nothing, one more to empty the renderer.
    ASSERT_EQ(opacity.size(), 26u);
    for (size_t frame = 0; frame < 25; ++frame)
        EXPECT_NEAR(opacity[frame], 0.5f - 0.02f * static_cast<float>(frame + 1), 1e-5f) << frame;
    EXPECT_FLOAT_EQ(renderer.color.a, 0.0f);
    EXPECT_EQ(renderer.sprite.name, "");
}

TEST_F(ChipLooks, AnOverlaySetDuringTheFadeBecomesItsNewTarget) {
    Build("r");
    const auto chip = ChipAt(0, 0);
    auto& renderer = OverlayRenderer(*chip);
    auto& overlay = *BodyOf(*chip).child(0).getComponent<ContentOverlay>();
    chip->SetOverlay(Named("Frost"));
    ASSERT_TRUE(RunUntil([&] { return !overlay.spriteChanger; }, 60));

    // Half-way out, another overlay: the old one goes on fading, then the new one fades in.
    chip->SetOverlay(Sprite{});
    Frames(10);
    EXPECT_NEAR(renderer.color.a, 0.3f, 1e-5f);
    chip->SetOverlay(Named("Sparkle"));
    float last = renderer.color.a;
    bool fell = true;
    int framesToSwap = 0;
    while (renderer.sprite.name == "Frost" && framesToSwap < 30) {
        Frame();
        ++framesToSwap;
        if (renderer.sprite.name != "Frost") break;
        fell = fell && renderer.color.a < last;
        last = renderer.color.a;
    }
    EXPECT_TRUE(fell) << "the old overlay only fades";
    EXPECT_EQ(framesToSwap, 16) << "15 frames to nothing, then the swap";
    EXPECT_EQ(renderer.sprite.name, "Sparkle");
    EXPECT_NEAR(renderer.color.a, 0.02f, 1e-5f) << "the new one starts fading in with the swap";
    ASSERT_TRUE(RunUntil([&] { return !overlay.spriteChanger; }, 40));
    EXPECT_FLOAT_EQ(renderer.color.a, 0.5f);

    // Fading out and back to the same overlay: it comes back in without a swap.
    chip->SetOverlay(Sprite{});
    Frames(5);
    chip->SetOverlay(Named("Sparkle"));
    ASSERT_TRUE(RunUntil([&] { return !overlay.spriteChanger; }, 40));
    EXPECT_EQ(renderer.sprite.name, "Sparkle");
    EXPECT_FLOAT_EQ(renderer.color.a, 0.5f);
}

TEST_F(ChipLooks, AnOverlayWhoseObjectIsSwitchedOffForgetsItsFadeAndShowsNothing) {
    Build("r");
    const auto chip = ChipAt(0, 0);
    auto& renderer = OverlayRenderer(*chip);
    auto& overlay = *BodyOf(*chip).child(0).getComponent<ContentOverlay>();
    chip->SetOverlay(Named("Frost"));
    Frames(5);
    BodyOf(*chip).child(0).setActive(false);
    EXPECT_FALSE(overlay.spriteChanger);
    EXPECT_EQ(overlay.sprite.name, "");
    EXPECT_EQ(renderer.sprite.name, "");
    EXPECT_FLOAT_EQ(renderer.color.a, 0.0f);
    BodyOf(*chip).child(0).setActive(true);
    EXPECT_EQ(renderer.sprite.name, "");
    EXPECT_FLOAT_EQ(renderer.color.a, 0.0f);
}

}  // namespace
}  // namespace velmora_test
