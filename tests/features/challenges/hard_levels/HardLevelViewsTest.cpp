// The level's mark where the player meets it: the badge the level-play popups and the level's top
// bar carry, restyled by the shipped lists when it is shown (level 9 hard, 24 super-hard, 10
// normal), and the view components' rules on their own (a state not read keeps every look).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/challenges/hard_levels/HardLevelScreens.h"
#include "features/challenges/hard_levels/HardLevelViews.h"
#include "features/challenges/hard_levels/HardLevelsBaseSO.h"
#include "features/challenges/hard_levels/HardLevelsInstaller.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"

namespace velmora_test {
namespace {

namespace ch = ombrix::features::challenges;
namespace gl = ombrix::gameplay::loop;
using Parts = ch::HardLevelScreenParts;

// The game's container with the shipped lists, at a level of the test's choice.
struct HardLevelViewsRig {
    // The shipped English texts, loaded afresh for the rig and forgotten after it.
    platform::ScopedResources resources{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
    platform::DiContainer project;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    platform::Scene scene{"Game"};

    HardLevelViewsRig() {
        project.bindInstance(core);
        ombrix::localization::LocalizationEditorClasses::Unload();
        ch::HardLevelsInstaller(platform::ContentStore::shipped()).InstallBindings(project);
    }
    ~HardLevelViewsRig() { ombrix::localization::LocalizationEditorClasses::Unload(); }
};

struct BadgeLook {
    std::string ribbon;
    std::string mark;
    std::string key;
    std::string text;
    std::string font;
};

BadgeLook LookOf(platform::GameObject& shown) {
    BadgeLook look;
    for (const char* ribbon : {Parts::NormalRibbon, Parts::HardRibbon, Parts::SuperHardRibbon, Parts::Ribbon})
        if (FindActiveNamedObject(shown, ribbon)) look.ribbon += std::string(look.ribbon.empty() ? "" : "+") + ribbon;
    if (const auto* mark = FindNamedObject(shown, Parts::Mark))
        look.mark = mark->getComponent<platform::Image>()->sprite.name;
    if (const auto* label = FindNamedObject(shown, Parts::Label)) {
        look.key = label->getComponent<ombrix::localization::Localization>()->LocalizedTextKey();
        look.text = label->getComponent<platform::UIText>()->text;
        look.font = label->getComponent<platform::UIText>()->material->name;
    }
    return look;
}

TEST(HardLevelViewsTest, TheBadgeShowsTheMarkOfTheLevelOnEveryPlayFormAndInTheLevel) {
    struct Case {
        int level;
        BadgeLook look;
    };
    const Case cases[] = {
        {9, {Parts::HardRibbon, "LevelMark_Hard", Parts::HardKey, "Hard Level", "LevelBadgeFont_Hard"}},
        {24,
         {Parts::SuperHardRibbon, "LevelMark_SuperHard", Parts::SuperHardKey, "Super Hard Level",
          "LevelBadgeFont_SuperHard"}},
        {10, {Parts::NormalRibbon, "LevelMark_Normal", Parts::NormalKey, "Normal Level", "LevelBadgeFont_Normal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        HardLevelViewsRig rig;
        rig.core->SetCurrentLevel(c.level);
        ombrix::ui::popups::PopupCatalog catalog;
        for (const auto& form : ombrix::systems::levels::LevelPlayPopupNames())
            ombrix::systems::levels::AddLevelPlayScreen(catalog, form, c.level);
        ch::AddHardLevelPlayParts(catalog, rig.project);
        for (const auto& form : ombrix::systems::levels::LevelPlayPopupNames()) {
            SCOPED_TRACE(form);
            auto& shown = rig.scene.instantiate(*catalog.LoadPopup(form)->ContentTemplate());
            const BadgeLook look = LookOf(shown);
            EXPECT_EQ(look.ribbon, c.look.ribbon);
            EXPECT_EQ(look.mark, c.look.mark);
            EXPECT_EQ(look.key, c.look.key);
            // The translation of the mark's key, not of the key the label was made with.
            EXPECT_EQ(look.text, c.look.text);
            EXPECT_EQ(look.font, c.look.font);
        }
        auto& bar = rig.scene.createGameObject("TopBar");
        bar.addComponent<platform::RectTransform>();
        ch::AddHardLevelGameParts(bar, rig.project);
        const BadgeLook inLevel = LookOf(bar);
        EXPECT_EQ(inLevel.ribbon, c.look.ribbon);
        EXPECT_EQ(inLevel.text, c.look.text);
    }
}

// A text, a colour and an object by the state the lists give; state 0 stands for lists that were
// never read, whose every look stays as it was.
TEST(HardLevelViewsTest, EachViewAppliesTheValueOfItsStateAndKeepsItsLookWithoutOne) {
    HardLevelViewsRig rig;
    const std::shared_ptr<const gl::HardLevelsBaseSO> lists = rig.project.resolve<gl::HardLevelsBaseSO>();
    auto made = platform::GameObject::createDetached("Views");
    auto& keys = made->addComponent<ch::HardText>();
    keys.normal = "N";
    keys.hard = "H";
    keys.super = "S";
    auto& text = made->addComponent<platform::UIText>();
    text.text = "before";
    text.setColor({0.1f, 0.1f, 0.1f, 1.0f});
    auto& written = made->addComponent<ch::HardLevelText>();
    written.text = &keys;
    written.currentText = &text;
    auto& ink = made->addComponent<ch::HardLevelTextColor>();
    ink.color = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}};
    ink.textColor = &text;
    auto& kept = made->addComponent<ch::HardLevelColor>();
    kept.color = ink.color;
    kept.currentColor = {0.2f, 0.2f, 0.2f, 1.0f};
    auto& objects = made->addComponent<ch::HardLevelGameObject>();
    objects.gameobject = {&made->createChild("normal"), &made->createChild("hard"), &made->createChild("super")};
    objects.currentGO = &made->createChild("default");

    // No lists: nothing read, every look kept; the object view still hides the default one.
    auto& unread = rig.scene.instantiate(*made);
    EXPECT_EQ(unread.getComponent<platform::UIText>()->text, "before");
    EXPECT_FLOAT_EQ(unread.getComponent<platform::UIText>()->color().r, 0.1f);
    EXPECT_FLOAT_EQ(unread.getComponent<ch::HardLevelColor>()->currentColor.r, 0.2f);
    EXPECT_TRUE(FindActiveNamedObject(unread, "normal"));
    EXPECT_FALSE(FindActiveNamedObject(unread, "default"));

    written.Construct(lists);
    ink.Construct(lists);
    kept.Construct(lists);
    objects.Construct(lists);
    struct Case {
        int level;
        const char* key;
        float red;
        const char* object;
    };
    for (const Case c : {Case{19, "H", 1.0f, "hard"}, Case{33, "S", 0.5f, "super"}, Case{1, "N", 0.0f, "normal"}}) {
        SCOPED_TRACE(c.level);
        rig.core->SetCurrentLevel(c.level);
        auto& shown = rig.scene.instantiate(*made);
        // Without a Localization on its object the raw key is what the text holds.
        EXPECT_EQ(shown.getComponent<platform::UIText>()->text, c.key);
        EXPECT_FLOAT_EQ(shown.getComponent<platform::UIText>()->color().r, c.red);
        EXPECT_FLOAT_EQ(shown.getComponent<ch::HardLevelColor>()->currentColor.r, c.red);
        for (const char* name : {"normal", "hard", "super", "default"})
            EXPECT_EQ(FindActiveNamedObject(shown, name) != nullptr, std::string(name) == c.object) << name;
    }
}

TEST(HardLevelViewsTest, AVariantKeepsTheNameItIsGivenUntilItReadsTheState) {
    HardLevelViewsRig rig;
    rig.core->SetCurrentLevel(24);
    gl::HardLevelPlayOnVariant playOn(rig.project.resolve<gl::HardLevelsBaseSO>());
    const gl::IHardLevelVariant& asked = playOn;
    EXPECT_EQ(asked.VariantAction("Bar_GameLitePlayOn", "h", "s", "n"), "Bar_GameLitePlayOn");
    EXPECT_EQ(playOn.SetLevelString(), "Bar_PlayOn_SuperHard");
    EXPECT_EQ(asked.VariantAction("x", "h", "s", "n"), "s");
}

}  // namespace
}  // namespace velmora_test
