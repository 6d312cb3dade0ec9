#include "devtools/test_panel/CheatCommand.h"

#include <algorithm>

#include "devtools/test_panel/TestPopupManager.h"

namespace ombrix::devtools {

namespace {

struct CheatEntry {
    const char* name;
    // The field the cheat reads; null for a cheat that reads none.
    std::string TestPopupManager::*field;
    void (TestPopupManager::*handler)();
};

const std::vector<CheatEntry>& Cheats() {
    using P = TestPopupManager;
    static const std::vector<CheatEntry> cheats = {
        {"GameWin", nullptr, &P::GameWin},
        {"GameLose", nullptr, &P::GameLose},
        {"NoPossibleMoves", nullptr, &P::NoPossibleMoves},
        {"SetRemainingMoves", &P::coinInputField, &P::SetRemainingMoves},
        {"SetRemainingMovesTo1", nullptr, &P::SetRemainingMovesTo1},
        {"SetCoin", &P::coinInputField, &P::SetCoin},
        {"SetStar", &P::completeLevelInputField, &P::SetStar},
        {"CompleteXLevels", &P::completeLevelInputField, &P::CompleteXLevels},
        {"AddUnlimitedLife", &P::lifeInputField, &P::AddUnlimitedLife},
        {"AddSingleLife", nullptr, &P::AddSingleLife},
        {"SpendSingleLife", nullptr, &P::SpendSingleLife},
        {"ResetUnlimitedLife", nullptr, &P::ResetUnlimitedLife},
        {"SetDifficulty", &P::levelDifficultyInputField, &P::SetDifficulty},
        {"IncreaseDifficulty", nullptr, &P::IncreaseDifficulty},
        {"DecreaseDifficulty", nullptr, &P::DecreaseDifficulty},
        {"ResetDifficulty", nullptr, &P::ResetDifficulty},
        {"ToggleNetworkDeviceTime", nullptr, &P::ToggleNetworkDeviceTime},
        {"SetTestAdsStatus", nullptr, &P::SetTestAdsStatus},
        {"SetGameTimeSpent", &P::interstitialInputField, &P::SetGameTimeSpent},
        {"SetShownInterstitialCount", &P::interstitialInputField, &P::SetShownInterstitialCount},
        {"SetRemoveAdsFalse", nullptr, &P::SetRemoveAdsFalse},
        {"SetIsBuyerFalse", nullptr, &P::SetIsBuyerFalse},
        {"ResetDailyRewardIndex", nullptr, &P::ResetDailyRewardIndex},
        {"SetDailyRewardIndex", &P::dailyRewardInputField, &P::SetDailyRewardIndex},
        {"SetCrownStage", &P::crownStageInputField, &P::SetCrownStage},
        {"ResetCrownStage", nullptr, &P::ResetCrownStage},
        {"BattlePassSetKeyCount", &P::battlePassInputField, &P::BattlePassSetKeyCount},
        {"BattlePassAddKey", &P::battlePassInputField, &P::BattlePassAddKey},
        {"PiggyBankSetStep", &P::piggyBankInputField, &P::PiggyBankSetStep},
        {"PiggyBankSetProgress", &P::piggyBankInputField, &P::PiggyBankSetProgress},
        {"SetDailyEventStep", &P::dailyEventInputField, &P::SetDailyEventStep},
        {"SetDailyEventProgress", &P::dailyEventInputField, &P::SetDailyEventProgress},
        {"DailyEventResetData", nullptr, &P::DailyEventResetData},
        {"SetDailyStepToLast", nullptr, &P::SetDailyStepToLast},
        {"SetEndlessTreasureProgress", &P::endlessTreasureStepProgressInputField, &P::SetEndlessTreasureProgress},
        {"SetWinStreakProgress", &P::winStreakStepProgressInputField, &P::SetWinStreakProgress},
        {"SetWinStreakLife", &P::winStreakLifeInputField, &P::SetWinStreakLife},
        {"ResetWinStreakDataAndUIData", nullptr, &P::ResetWinStreakDataAndUIData},
        {"X1Set", nullptr, &P::X1Set},
        {"X5Set", nullptr, &P::X5Set},
        {"X10Set", nullptr, &P::X10Set},
        {"X20Set", nullptr, &P::X20Set},
        {"X100Set", nullptr, &P::X100Set},
        {"TE1DProgressBarSetIndex", &P::te1dProgressBarInputField, &P::TE1DProgressBarSetIndex},
        {"Tournament2DEndlessAddCup", &P::tournament2dEndlessInputField, &P::Tournament2DEndlessAddCup},
        {"Tournament15LevelUnlimitedLevelUp", &P::tournament15LevelInputField, &P::Tournament15LevelUnlimitedLevelUp},
        {"ResetC7L1D", nullptr, &P::ResetC7L1D},
        {"SetC7L1DStage", &P::c7L1DStageInputField, &P::SetC7L1DStage},
        {"ShopRewardsResetClaimData", nullptr, &P::ShopRewardsResetClaimData},
        {"ClearDeviceData", nullptr, &P::ClearDeviceData},
        {"CloseTestUser", nullptr, &P::CloseTestUser},
        {"CloseTests", nullptr, &P::CloseTests},
    };
    return cheats;
}

const CheatEntry* Find(std::string_view name) {
    const auto& cheats = Cheats();
    const auto found = std::find_if(cheats.begin(), cheats.end(), [&](const CheatEntry& c) { return c.name == name; });
    return found == cheats.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<std::string>& CheatCommand::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& cheat : Cheats()) all.emplace_back(cheat.name);
        return all;
    }();
    return names;
}

std::optional<CheatCommand> CheatCommand::Parse(std::string_view text, std::string& error) {
    constexpr size_t MaxValueLength = 256;
    const auto equals = text.find('=');
    CheatCommand cheat{std::string(text.substr(0, equals)), std::nullopt};
    if (equals != std::string_view::npos) cheat.value = std::string(text.substr(equals + 1));
    const CheatEntry* entry = Find(cheat.name);
    if (!entry) {
        error = "--cheat names no cheat \"" + cheat.name + "\"";
        return std::nullopt;
    }
    if (cheat.value && !entry->field) {
        error = "--cheat " + cheat.name + " takes no value";
        return std::nullopt;
    }
    if (cheat.value && cheat.value->size() > MaxValueLength) {
        error =
            "--cheat " + cheat.name + ": the value is longer than " + std::to_string(MaxValueLength) + " characters";
        return std::nullopt;
    }
    return cheat;
}

std::string RunCheat(TestPopupManager& panel, const CheatCommand& cheat, const std::string& password) {
    const CheatEntry* entry = Find(cheat.name);
    if (!entry) return "cheat: " + cheat.name + ": no such cheat";
    if (!panel.passwordActive()) {
        for (const int press : panel.buttonSequenceExpected()) panel.PressTestButton(press);
        if (!panel.IsOpenButtonShown()) return "cheat: " + cheat.name + ": the panel's press sequence is not set";
        panel.OpenPopup();
        panel.passwordInput = password;
        panel.ActiveTest();
        if (!panel.passwordActive()) return "cheat: " + cheat.name + ": the password was refused";
    }
    if (entry->field) panel.*(entry->field) = cheat.value.value_or("");
    (panel.*(entry->handler))();
    std::string line = "cheat: " + cheat.name + " done";
    if (entry->field && !(panel.*(entry->field)).empty()) line += " (" + panel.*(entry->field) + ")";
    return line;
}

}  // namespace ombrix::devtools
