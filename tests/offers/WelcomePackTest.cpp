// The welcome pack's rules and views over the player's progress: which runs are counted, when the
// map's step may show the popup, where the map button and the store banner show, and the popup's
// texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "offers/welcome_pack/WelcomePackController.h"
#include "offers/welcome_pack/WelcomePackDataModel.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "offers/welcome_pack/WelcomePackViews.h"
#include "platform/canvas/UIText.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using namespace ombrix::offers;

// One run of the game with the pack's real rules. The controller is built in the initializer list
// from core and file->Model, and members are set up in the order they are declared, so both must
// stay above it.
struct PackRun {
    explicit PackRun(std::shared_ptr<ombrix::data::CoreDataModel> progress)
        : core(std::move(progress)),
          controller(std::make_shared<WelcomePackController>(WelcomePackHelper::StartLevel,
                                                             WelcomePackHelper::FinishLevel, core, file->Model)) {}
    std::shared_ptr<ombrix::data::CoreDataModel> core;
    std::shared_ptr<WelcomePackDataProvider> file = std::make_shared<WelcomePackDataProvider>();
    std::shared_ptr<WelcomePackController> controller;
};

// Level and buyer flag are set before any controller sees the progress, so a run starts with them
// and hears no change on the way.
std::shared_ptr<ombrix::data::CoreDataModel> Progress(int level, bool buyer = false) {
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(level);
    core->SetIsBuyer(buyer);
    return core;
}

TEST(WelcomePack, ARunIsCountedOnceInsideTheWindowEvenWhenThePlayerWinsTheirWayIn) {
    // The folder must come before the first PackRun and outlive the last, since each one loads and
    // saves its model there.
    TempDataFolder folder;
    {
        PackRun run(Progress(6));
        EXPECT_EQ(run.file->Model->SessionCount(), 0) << "level 6 is before the window";
        EXPECT_FALSE(run.controller->CanSequencePopupShow());
        EXPECT_FALSE(run.controller->CanWelcomePackInstantiate());
        // The level changes under a living controller. The run is counted at the step from 6 to 7,
        // not only when a run begins inside the window.
        run.core->SetCurrentLevel(7);
        EXPECT_EQ(run.file->Model->SessionCount(), 1);
        EXPECT_TRUE(run.controller->CanSequencePopupShow());
        run.core->SetCurrentLevel(8);
        EXPECT_EQ(run.file->Model->SessionCount(), 1) << "a run counts once";
        // The popup itself isn't open here, so the test sets the flag that marks it as shown.
        run.file->Model->SetPopupShown(true);
        EXPECT_FALSE(run.controller->CanSequencePopupShow()) << "once in a counted run";
    }
    const auto saved = ReadModelFileJson(folder.path() / "PD" / "welpdm.json");
    EXPECT_EQ(saved["_sessionCount"], 1);
    EXPECT_EQ(saved["_popupShown"], true);
    // This run begins inside the window, so it is counted as it is built: the saved 1 becomes 2,
    // and the saved flag is cleared with it.
    PackRun next(Progress(8));
    EXPECT_EQ(next.file->Model->SessionCount(), 2);
    EXPECT_FALSE(next.file->Model->PopupShown()) << "a counted run clears the flag";
}

TEST(WelcomePack, ThePopupIsOfferedOnCountedRunsOneToFourThenEveryFifth) {
    TempDataFolder folder;
    std::string offered;
    // Each round is a new run over the same folder, so the count grows by one each time. Runs 5 to
    // 8 are passed over, then every fifth run after 4 is taken: 9, 14 and 19.
    for (int runNumber = 1; runNumber <= 19; ++runNumber) {
        PackRun run(Progress(7));
        ASSERT_EQ(run.file->Model->SessionCount(), runNumber);
        // The question alone doesn't use up the offer, and no round marks the popup as shown, so
        // the answer depends on the count only.
        if (run.controller->CanSequencePopupShow()) offered += std::to_string(runNumber) + " ";
    }
    EXPECT_EQ(offered, "1 2 3 4 9 14 19 ");
}

TEST(WelcomePack, TheWindowsEndsAndABuyerHideEverything) {
    TempDataFolder folder;
    UiScene ui;
    struct Case {
        const char* what;
        int level;
        bool buyer;
        bool inside;  // the popup, the store's question and the map button
        bool banner;  // the store banner keeps itself
    };
    // Level 7 is the first inside and 99 the last, with 100 just outside. The banner parts from
    // the others at 99, where it is already gone while the popup and button remain.
    for (const Case& c : {Case{"first level", 7, false, true, true}, Case{"last level", 99, false, true, false},
                          Case{"past the window", 100, false, false, false}, Case{"a buyer", 20, true, false, false}}) {
        // The cases share one folder, so the counted runs add up: level 7 is run 1 and level 99 is
        // run 2. Both fall in the first four, where the popup is allowed; more cases inside the
        // window could reach run 5 and fail.
        PackRun run(Progress(c.level, c.buyer));
        EXPECT_EQ(run.controller->CanSequencePopupShow(), c.inside) << c.what;
        EXPECT_EQ(run.controller->CanWelcomePackInstantiate(), c.inside) << c.what;

        auto& parent = ui.Rect(std::string("Parent ") + c.what);
        auto& holder = ui.Rect(std::string("Holder ") + c.what);
        // The component sits on the holder and switches a separate parent object, so it stays
        // active itself while the button is hidden.
        auto& button = holder.addComponent<WelcomePackMapButtonController>();
        button.welcomePackMapButtonParent = platform::Ref<platform::GameObject>(&parent);
        button.Construct(run.core, run.controller);
        EXPECT_EQ(parent.activeSelf(), c.inside) << c.what;

        auto& banner = ui.Rect(std::string("Banner ") + c.what);
        // Kept inactive until Construct has run, so the component has its progress before its
        // object is first switched on.
        banner.setActive(false);
        banner.addComponent<WelcomePackBannerDestroyer>().Construct(run.core);
        banner.setActive(true);
        EXPECT_EQ(banner.activeSelf(), c.banner) << c.what;
    }

    // Buying hides the button and the banner at once; the banner never comes back.
    PackRun run(Progress(20));
    auto& parent = ui.Rect("Parent");
    auto& button = ui.Rect("Holder").addComponent<WelcomePackMapButtonController>();
    button.welcomePackMapButtonParent = platform::Ref<platform::GameObject>(&parent);
    button.Construct(run.core, run.controller);
    auto& banner = ui.Rect("Banner");
    banner.setActive(false);
    banner.addComponent<WelcomePackBannerDestroyer>().Construct(run.core);
    banner.setActive(true);
    ASSERT_TRUE(parent.activeSelf());
    ASSERT_TRUE(banner.activeSelf());
    // Both views are already built and shown, so the change must reach them through the progress
    // they were given.
    run.core->SetIsBuyer(true);
    EXPECT_FALSE(parent.activeSelf());
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_FALSE(run.controller->CanWelcomePackInstantiate());
    run.core->SetIsBuyer(false);
    EXPECT_TRUE(parent.activeSelf()) << "the button follows the progress";
    EXPECT_FALSE(banner.activeSelf()) << "the banner only ever hides itself";
}

TEST(WelcomePack, TheSourceAndTheBadgeText) {
    TempDataFolder folder;
    PackRun run(Progress(7));
    std::string opened;
    // The connection is kept in a variable so that it still stands when the event is sent below.
    auto heard =
        run.controller->OnWelcomePackPopupOpenAction.connect([&](const std::string& source) { opened = source; });
    // The source has to be set before the event: it is joined to the pack's own prefix, which
    // turns "map" into "welcomepack_map".
    run.controller->SetSource("map");
    run.controller->SendPopupOpenEvent();
    EXPECT_EQ(opened, "welcomepack_map");
    // Without a localized text the key itself is filled in.
    EXPECT_EQ(WelcomePackPopupUI::BadgeText(), "%90 Off");
}

}  // namespace
}  // namespace velmora_test
