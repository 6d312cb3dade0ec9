// The chain popup's row: which chain positions its views show before and after a claim, the
// colours they keep through a shift, the close button a current step may hide, the wait a later
// rewarded step writes on its grey button, and the step templates the row is made from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "tests/features/live_events/endless_treasure/EndlessTreasureFixture.h"
#include "tests/ui/UiScene.h"

namespace velmora_test::treasure {
namespace {

// A running six-step treasure, so the six-place popup is the one the rules pick.
constexpr auto kNow = [] { return Utc(2027, 1, 13, 9); };

// The popup of the treasure built on a panel, with the places of the shipped six-step template.
struct Row {
    explicit Row(const live::EndlessTreasureData& six) : rig(kNow()) {
        rig.list->defaultEvent = std::make_shared<live::LiveEventData>(
            live::LiveEventDataKeyToAddressDictionary(), TreasureText({Treasure("Three", "FRPFRP"), six}));
        rig.model->SetNewDefaultData("Six", Unix(Utc(2027, 1, 18, 8)));
        auto& panel = ui.Rect("Panel");
        auto& group = ui.Rect("Steps", &panel);
        close = &ui.Rect("Close", &panel);
        popup = &panel.addComponent<live::EndlessTreasureSixLayoutPopupUI>();
        popup->StepGroupTransform = &group;
        popup->endlessTreasurePopupCloseButtonObject = close;
        for (int i = 0; i <= 6; ++i) popup->StepTransformList.push_back({-300.0f + 120.0f * static_cast<float>(i), 0});
        live::EndlessTreasureViewServices services;
        services.buttons.systemController = rig.sharedRules();
        popup->Construct(services);
    }
    std::vector<int32_t> Orders() const {
        std::vector<int32_t> orders;
        for (const auto& view : popup->stepUIBaseList) orders.push_back(view ? view->StepOrder() : -1);
        return orders;
    }
    // The index of each view's background colour in the treasure's list (its red is a tenth of it).
    std::vector<int> Colours() const {
        std::vector<int> colours;
        for (const auto& view : popup->stepUIBaseList)
            colours.push_back(view ? static_cast<int>(view->stepBg->color().r * 10.0f + 0.5f) : -1);
        return colours;
    }
    // The claim of the current step as the rules raise it, then the whole shift.
    void Claim() {
        rig.model->SetCurrentStepProgress(rig.model->CurrentStepProgress() + 1);
        rig.rules().AfterEndlessTreasureStepClaimed();
        for (int frame = 0; frame < 60 * 20 && popup->Shifting(); ++frame) ui.Step();
        ASSERT_FALSE(popup->Shifting()) << "the shift ends";
    }

    TreasureRig rig;
    UiScene ui;
    platform::GameObject* close = nullptr;
    live::EndlessTreasurePopupUIBase* popup = nullptr;
};

TEST(EndlessTreasureRow, SixStepsShowTheNextSixPositionsAndKeepTheirColoursThroughAShift) {
    Row row(Treasure("Six", "FFRPFFRP", 6));
    EXPECT_EQ(row.Orders(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(row.Colours(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    row.Claim();
    EXPECT_EQ(row.Orders(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6})) << "position 6 grew in at the end";
    EXPECT_EQ(row.Colours(), (std::vector<int>{1, 2, 3, 4, 5, 5})) << "the views keep the colour they were made with";
    EXPECT_TRUE(row.popup->stepUIBaseList.front()->AvailableToClaim()) << "the new first step may be taken";
    for (size_t i = 1; i < row.popup->stepUIBaseList.size(); ++i)
        EXPECT_FALSE(row.popup->stepUIBaseList[i]->AvailableToClaim()) << i;
}

TEST(EndlessTreasureRow, ACurrentStepThatHidesTheCloseButtonHidesItUntilTheShiftPastIt) {
    auto six = Treasure("Six", "FFRPFFRP", 6);
    six.TreasureDataModelList[1].DontShowTheCloseButton = true;
    Row row(six);
    EXPECT_TRUE(row.close->activeSelf()) << "step 0 keeps the close button";
    row.Claim();
    EXPECT_FALSE(row.close->activeSelf()) << "step 1 hides it";
    row.Claim();
    EXPECT_TRUE(row.close->activeSelf()) << "step 2 shows it again";
}

TEST(EndlessTreasureRow, ARewardedStepTwoPlacesAheadWritesItsWholeWaitOnItsGreyButton) {
    auto six = Treasure("Six", "FFRPFFRP", 6);
    six.TreasureDataModelList[2].BeforeItBeginsDuration = Hour;
    Row row(six);
    auto* rewarded = dynamic_cast<live::EndlessTreasureRewardedStepUI*>(row.popup->stepUIBaseList[2].get());
    ASSERT_NE(rewarded, nullptr);
    EXPECT_TRUE(rewarded->greyVideoRewardButton->activeSelf());
    EXPECT_FALSE(rewarded->videoRewardButton->activeSelf());
    EXPECT_EQ(rewarded->timerText->text, "01:00:00");
    EXPECT_FALSE(rewarded->rewardedEndlessTreasureTimer->enabled()) << "a later step's wait is fixed text";
    EXPECT_LT(row.rig.rules().GetRewardedEndlessTreasureDuration(), 1) << "and starts no wait";
}

TEST(EndlessTreasureRow, EachStepTypeHasItsTemplateAndAnyOtherValueTakesThePaidOne) {
    Row row(Treasure("Six", "FFRPFFRP", 6));
    ASSERT_EQ(row.popup->treasurePopupModelList.size(), 3u);
    auto& group = row.ui.Rect("Group");
    const auto made = [&](int type) -> live::EndlessTreasureStepUIBase* {
        const auto* make = row.popup->GetCorrectPopup(static_cast<EndlessTreasureStepType>(type));
        return make ? &(*make)(group, 7, {0.0f, 0.0f}) : nullptr;
    };
    EXPECT_NE(dynamic_cast<live::EndlessTreasureFreeStepUI*>(made(0)), nullptr);
    EXPECT_NE(dynamic_cast<live::EndlessTreasureRewardedStepUI*>(made(1)), nullptr);
    EXPECT_NE(dynamic_cast<live::EndlessTreasureIAPStepUI*>(made(2)), nullptr);
    EXPECT_NE(dynamic_cast<live::EndlessTreasureIAPStepUI*>(made(9)), nullptr) << "an unknown type is paid";
}

}  // namespace
}  // namespace velmora_test::treasure
