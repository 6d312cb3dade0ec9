/*
 * Runs the test panel's cheats by name, as if someone had opened the panel, filled its fields and
 * pressed a button. One table, built on first use, ties a cheat's name to the panel field it
 * reads, the handler it calls and the scene it belongs to; listing, parsing and running all look
 * there. Text is first parsed into a name and an optional value, with bad input refused before a
 * panel is involved. Running then unlocks the panel if needed, writes the fields, calls the
 * handler and answers with one line of text.
 */
#include "devtools/test_panel/CheatCommand.h"

#include <algorithm>
#include <iterator>

#include "devtools/test_panel/TestPopupManager.h"

namespace ombrix::devtools {

// The table is made once and not changed afterwards, so references and pointers into it stay good
// for the rest of the run. Its order is the order in which the names are listed.
const std::vector<CheatControl>& CheatControls() {
    using P = TestPopupManager;
    // A null field marks a cheat that takes no value, and Parse refuses one for it. Several cheats
    // share a field, such as SetCoin and SetRemainingMoves, so a field's text belongs to whichever
    // cheat ran last. Names must differ, because a lookup stops at the first match and a repeated
    // name would never be reached.
    static const std::vector<CheatControl> cheats = {
        {"GameWin", nullptr, &P::GameWin, 0},
        {"GameLose", nullptr, &P::GameLose, 0},
        {"NoPossibleMoves", nullptr, &P::NoPossibleMoves, 0},
        {"SetRemainingMoves", &P::coinInputField, &P::SetRemainingMoves, 0},
        {"SetRemainingMovesTo1", nullptr, &P::SetRemainingMovesTo1, 0},
        {"SetCoin", &P::coinInputField, &P::SetCoin, 1},
        {"SetStar", &P::completeLevelInputField, &P::SetStar, 1},
        {"CompleteXLevels", &P::completeLevelInputField, &P::CompleteXLevels, 1},
        {"AddUnlimitedLife", &P::lifeInputField, &P::AddUnlimitedLife, 2},
        {"AddSingleLife", nullptr, &P::AddSingleLife, 2},
        {"SpendSingleLife", nullptr, &P::SpendSingleLife, 2},
        {"ResetUnlimitedLife", nullptr, &P::ResetUnlimitedLife, 2},
        {"ResetTutorialProgress", nullptr, &P::ResetTutorialProgress, 1},
        {"SetLanguage", &P::languageDropdown, &P::SetLanguageFromDropdown, 1},
        {"SetDifficulty", &P::levelDifficultyInputField, &P::SetDifficulty, 3},
        {"IncreaseDifficulty", nullptr, &P::IncreaseDifficulty, 3},
        {"DecreaseDifficulty", nullptr, &P::DecreaseDifficulty, 3},
        {"ResetDifficulty", nullptr, &P::ResetDifficulty, 3},
        {"ToggleNetworkDeviceTime", nullptr, &P::ToggleNetworkDeviceTime, 4},
        {"SetTestAdsStatus", nullptr, &P::SetTestAdsStatus, 4},
        {"SetGameTimeSpent", &P::interstitialInputField, &P::SetGameTimeSpent, 4},
        {"SetShownInterstitialCount", &P::interstitialInputField, &P::SetShownInterstitialCount, 4},
        {"SetRemoveAdsFalse", nullptr, &P::SetRemoveAdsFalse, 4},
        {"SetIsBuyerFalse", nullptr, &P::SetIsBuyerFalse, 4},
        {"OpenMorningRewardedCampaign", nullptr, &P::OpenMorningRewardedCampaign, 4},
        {"OpenAfternoonRewardedCampaign", nullptr, &P::OpenAfternoonRewardedCampaign, 4},
        {"OpenNightRewardedCampaign", nullptr, &P::OpenNightRewardedCampaign, 4},
        {"OpenMondayAfternoonRewardedCampaign", nullptr, &P::OpenMondayAfternoonRewardedCampaign, 4},
        {"OpenMondayNightRewardedCampaign", nullptr, &P::OpenMondayNightRewardedCampaign, 4},
        {"OpenNewWeekRewardedCampaign", nullptr, &P::OpenNewWeekRewardedCampaign, 4},
        {"OpenRemoveAdsCampaignPopup1", nullptr, &P::OpenRemoveAdsCampaignPopup1, 4},
        {"OpenRemoveAdsCampaignPopup2", nullptr, &P::OpenRemoveAdsCampaignPopup2, 4},
        {"OpenRemoveAdsCampaignPopup3", nullptr, &P::OpenRemoveAdsCampaignPopup3, 4},
        {"OpenRemoveAdsCampaignPopup4", nullptr, &P::OpenRemoveAdsCampaignPopup4, 4},
        {"ResetBattlePass", nullptr, &P::ResetBattlePass, 5},
        {"ResetPiggyBank", nullptr, &P::ResetPiggyBank, 5},
        {"SetNextEndlessTreasure", nullptr, &P::SetNextEndlessTreasure, 5},
        {"ResetDailyRewardIndex", nullptr, &P::ResetDailyRewardIndex, 5},
        {"SetDailyRewardIndex", &P::dailyRewardInputField, &P::SetDailyRewardIndex, 5},
        {"SetCrownStage", &P::crownStageInputField, &P::SetCrownStage, 7},
        {"ResetCrownStage", nullptr, &P::ResetCrownStage, 7},
        {"BattlePassSetKeyCount", &P::battlePassInputField, &P::BattlePassSetKeyCount, 5},
        {"BattlePassAddKey", &P::battlePassInputField, &P::BattlePassAddKey, 5},
        {"PiggyBankSetStep", &P::piggyBankInputField, &P::PiggyBankSetStep, 5},
        {"PiggyBankSetProgress", &P::piggyBankInputField, &P::PiggyBankSetProgress, 5},
        {"SetDailyEventStep", &P::dailyEventInputField, &P::SetDailyEventStep, 5},
        {"SetDailyEventProgress", &P::dailyEventInputField, &P::SetDailyEventProgress, 5},
        {"DailyEventResetData", nullptr, &P::DailyEventResetData, 5},
        {"SetDailyStepToLast", nullptr, &P::SetDailyStepToLast, 5},
        {"SetEndlessTreasureProgress", &P::endlessTreasureStepProgressInputField, &P::SetEndlessTreasureProgress, 5},
        {"SetWinStreakProgress", &P::winStreakStepProgressInputField, &P::SetWinStreakProgress, 5},
        {"SetWinStreakLife", &P::winStreakLifeInputField, &P::SetWinStreakLife, 5},
        {"ResetWinStreakDataAndUIData", nullptr, &P::ResetWinStreakDataAndUIData, 5},
        {"X1Set", nullptr, &P::X1Set, 6},
        {"X5Set", nullptr, &P::X5Set, 6},
        {"X10Set", nullptr, &P::X10Set, 6},
        {"X20Set", nullptr, &P::X20Set, 6},
        {"X100Set", nullptr, &P::X100Set, 6},
        {"TE1DProgressBarSetIndex", &P::te1dProgressBarInputField, &P::TE1DProgressBarSetIndex, 6},
        {"Tournament2DEndlessAddCup", &P::tournament2dEndlessInputField, &P::Tournament2DEndlessAddCup, 6},
        {"Tournament15LevelUnlimitedLevelUp", &P::tournament15LevelInputField, &P::Tournament15LevelUnlimitedLevelUp,
         6},
        {"CloseCrown", nullptr, &P::CloseCrown, 7},
        {"ResetC7L1D", nullptr, &P::ResetC7L1D, 7},
        {"SetC7L1DStage", &P::c7L1DStageInputField, &P::SetC7L1DStage, 7},
        {"ShopRewardsResetClaimData", nullptr, &P::ShopRewardsResetClaimData, 7},
        {"ClearDeviceData", nullptr, &P::ClearDeviceData, 8},
        {"DeleteNakamaAllData", nullptr, &P::DeleteNakamaAllData, 8, {}, CheatScene::Map},
        {"CloseTestUser", nullptr, &P::CloseTestUser, 8},
        {"CloseTests", nullptr, &P::CloseTests, 8},
        {"ShopRewardsReset", nullptr, &P::ShopRewardsReset, 7},
        {"OpenTE1DSampleBoard", nullptr, &P::OpenTE1DSampleBoard, 6, {}, CheatScene::Map},
        {"SpriteRendererMaterialFinder",
         &P::materialFinderInputField,
         &P::FindSpriteRenderersWithMaterial,
         8,
         {},
         CheatScene::Map},
        {"DisableTutorials", &P::disableTutorialsToggle, &P::DisableTutorialsFromToggle, 1},
        {"SetVibrationValues",
         &P::vibrationAmplitude,
         &P::SetVibrationValues,
         1,
         {&P::vibrationFreq, &P::vibrationDuration}},
        {"AddBombToBoard", &P::boardCellInputField, &P::AddBombToBoard, 9},
        {"AddDiscoToBoard", &P::boardCellInputField, &P::AddDiscoToBoard, 9},
        {"AddHorizontalRocketToBoard", &P::boardCellInputField, &P::AddHorizontalRocketToBoard, 9},
        {"AddVerticalRocketToBoard", &P::boardCellInputField, &P::AddVerticalRocketToBoard, 9},
        {"AddMissileToBoard", &P::boardCellInputField, &P::AddMissileToBoard, 9},
        {"CameraZoomInOut", nullptr, &P::CameraZoomInOut, 9},
        {"ToggleRightClicker", nullptr, &P::ToggleRightClicker, 9},
        {"CompleteRoom", nullptr, &P::CompleteRoom, 10, {}, CheatScene::Map},
        {"SetConcept", &P::roomInputField, &P::SetConcept, 10, {}, CheatScene::Map},
        {"CompleteQuest", nullptr, &P::CompleteQuest, 10, {}, CheatScene::Map},
        {"ResetRoom", nullptr, &P::ResetRoom, 10, {}, CheatScene::Map},
        {"ResetAllRoomData", nullptr, &P::ResetAllRoomData, 10, {}, CheatScene::Map},
        {"SetNormalLowBanner", nullptr, &P::SetNormalLowBanner, 11, {}, CheatScene::Map},
        {"SetNormalBigBanner", nullptr, &P::SetNormalBigBanner, 11, {}, CheatScene::Map},
        {"SetHardLevelLowBanner", nullptr, &P::SetHardLevelLowBanner, 11, {}, CheatScene::Map},
        {"SetHardLevelBigBanner", nullptr, &P::SetHardLevelBigBanner, 11, {}, CheatScene::Map},
        {"SetVeryHardLevelLowBanner", nullptr, &P::SetVeryHardLevelLowBanner, 11, {}, CheatScene::Map},
        {"SetVeryHardLevelBigBanner", nullptr, &P::SetVeryHardLevelBigBanner, 11, {}, CheatScene::Map},
    };
    // The chip buttons, one per board colour, and the offer buttons, one per offer kind.
    static const std::vector<CheatControl> all = [] {
        // The fixed table comes first and the generated controls follow it. It is a static, so the
        // lambda can use it without a capture, and it is already built because it is initialised
        // above.
        std::vector<CheatControl> controls = cheats;
        static constexpr const char* chips[] = {"AddChipToBoard:0", "AddChipToBoard:1", "AddChipToBoard:2",
                                                "AddChipToBoard:3", "AddChipToBoard:4", "AddChipToBoard:5"};
        // The position in the list is the colour passed to the panel, so the digit in a name has
        // to equal its index: "AddChipToBoard:2" calls AddChipToBoard(2). The colour is captured
        // by value since the handler runs long after the loop has ended.
        for (int32_t colour = 0; colour < static_cast<int32_t>(std::size(chips)); ++colour)
            controls.push_back(
                {chips[colour], &P::boardCellInputField, [colour](P& panel) { panel.AddChipToBoard(colour); }, 9});
        static constexpr const char* kinds[] = {"BuyOneGetTwoController",  "ChooseOneController",
                                                "EnchantedPathController", "GrowingController",
                                                "PickOneBuyAllController", "TraditionalController"};
        // These names are put together at run time, so they are kept in a static vector for the
        // character pointers handed out below to stay valid. The vector is complete before the
        // first pointer is taken; growing it later could move the strings and leave those pointers
        // dangling.
        static const std::vector<std::string> names = [] {
            std::vector<std::string> made;
            for (const char* kind : kinds) made.push_back(std::string("SetCurrentOffer:") + kind);
            return made;
        }();
        // The handler owns a copy of the kind, so "SetCurrentOffer:GrowingController" calls
        // SetCurrentOffer with "GrowingController". The prefix is part of the cheat's name only
        // and does not reach the panel.
        for (size_t i = 0; i < std::size(kinds); ++i)
            controls.push_back({names[i].c_str(),
                                &P::offersTierInputField,
                                [kind = std::string(kinds[i])](P& panel) { panel.SetCurrentOffer(kind); },
                                11,
                                {},
                                CheatScene::Map});
        return controls;
    }();
    return all;
}

namespace {

// The match is exact, including case and any suffix after a colon: "AddChipToBoard" alone finds
// nothing. The pointer leads into the static table, so callers may keep it and must not free it.
const CheatControl* Find(std::string_view name) {
    const auto& cheats = CheatControls();
    const auto found =
        std::find_if(cheats.begin(), cheats.end(), [&](const CheatControl& c) { return c.name == name; });
    return found == cheats.end() ? nullptr : &*found;
}

}  // namespace

// Copied from the table once, so a cheat added there shows up here without a second list to
// maintain.
const std::vector<std::string>& CheatCommand::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& cheat : CheatControls()) all.emplace_back(cheat.name);
        return all;
    }();
    return names;
}

// On failure the result is empty and the error holds the reason; on success the error is left
// untouched, so callers should judge by the result and not by the text.
std::optional<CheatCommand> CheatCommand::Parse(std::string_view text, std::string& error) {
    constexpr size_t MaxValueLength = 256;
    const auto equals = text.find('=');
    // Only the first equals sign splits: "SetCoin=500" gives the value "500", and "SetConcept=a=b"
    // gives "a=b". With no sign, substr takes the whole text as the name and the value stays
    // absent. "SetCoin=" is different from "SetCoin": its value is present but empty.
    CheatCommand cheat{std::string(text.substr(0, equals)), std::nullopt};
    if (equals != std::string_view::npos) cheat.value = std::string(text.substr(equals + 1));
    const CheatControl* entry = Find(cheat.name);
    if (!entry) {
        error = "--cheat names no cheat \"" + cheat.name + "\"";
        return std::nullopt;
    }
    // Presence counts here, not length, so "GameWin=" is refused as well.
    if (cheat.value && !entry->field) {
        error = "--cheat " + cheat.name + " takes no value";
        return std::nullopt;
    }
    // The size is counted in bytes: 256 pass and 257 do not. What the value says is not checked
    // here; it goes to the panel as it was written.
    if (cheat.value && cheat.value->size() > MaxValueLength) {
        error =
            "--cheat " + cheat.name + ": the value is longer than " + std::to_string(MaxValueLength) + " characters";
        return std::nullopt;
    }
    return cheat;
}

// An unknown name falls back to Level instead of failing; RunCheat is what reports it.
CheatScene SceneOf(const std::string& name) {
    const CheatControl* entry = Find(name);
    return entry ? entry->scene : CheatScene::Level;
}

// Every failure returns its own line before a field is written or the handler is called, so a
// refused cheat does not run.
std::string RunCheat(TestPopupManager& panel, const CheatCommand& cheat, const std::string& password) {
    const CheatControl* entry = Find(cheat.name);
    if (!entry) return "cheat: " + cheat.name + ": no such cheat";
    // A panel that is already unlocked skips this, so of several cheats run on one panel only the
    // first needs the password to be accepted.
    if (!panel.passwordActive()) {
        // The presses come from the panel's own expected sequence, so a changed sequence needs no
        // change here. If they do not bring up the open button, the popup is left closed.
        for (const int press : panel.buttonSequenceExpected()) panel.PressTestButton(press);
        if (!panel.IsOpenButtonShown()) return "cheat: " + cheat.name + ": the panel's press sequence is not set";
        panel.OpenPopup();
        // Filled in before ActiveTest is called; passwordActive is then asked again, as that is
        // how a refusal shows.
        panel.passwordInput = password;
        panel.ActiveTest();
        if (!panel.passwordActive()) return "cheat: " + cheat.name + ": the password was refused";
    }
    if (entry->field) {
        // A cheat run without a value clears its field, so text left by an earlier cheat that
        // shares the field is not used by mistake.
        const std::string value = cheat.value.value_or("");
        if (entry->moreFields.empty()) {
            // A single field takes the value whole, commas included, so "3,4" for AddBombToBoard
            // arrives as one text.
            panel.*(entry->field) = value;
        } else {
            // One value for each field in order, split at the commas; missing ones are empty.
            std::vector<std::string TestPopupManager::*> fields{entry->field};
            // The main field takes the first part and the others follow in table order: for
            // SetVibrationValues amplitude, then frequency, then duration.
            fields.insert(fields.end(), entry->moreFields.begin(), entry->moreFields.end());
            size_t start = 0;
            for (auto field : fields) {
                // Once start is npos the text is used up and the remaining fields become empty.
                // "200,,50" gives "200", an empty text and "50"; "200" alone leaves the last two
                // empty. Parts beyond the last field are dropped, so a fourth one has no effect.
                const size_t comma = start == std::string::npos ? std::string::npos : value.find(',', start);
                // Without a further comma the length is npos minus start, which is at least what
                // remains, and substr stops at the end of the text. After a trailing comma start
                // equals the size, which substr accepts and answers with an empty text.
                panel.*field = start == std::string::npos ? std::string() : value.substr(start, comma - start);
                start = comma == std::string::npos ? std::string::npos : comma + 1;
            }
        }
    }
    // Runs last because the handler takes its input from the panel's fields. Its outcome is not
    // looked at: "done" says only that it returned.
    entry->handler(panel);
    std::string line = "cheat: " + cheat.name + " done";
    // Read after the handler, so the line shows what the field holds now, which may differ from
    // the value given. Only the first field is shown: "200,10,50" for SetVibrationValues ends in
    // "(200)" if the handler leaves that field alone.
    if (entry->field && !(panel.*(entry->field)).empty()) line += " (" + panel.*(entry->field) + ")";
    return line;
}

}  // namespace ombrix::devtools
