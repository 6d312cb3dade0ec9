#pragma once
// The ids under which the application container binds its data carriers (one shared carrier
// per id) and under which steps receive them. Which steps fill and read each one is with the
// steps. LevelWinRewardCoinInOutPoolId names no carrier; "IsMPPowerUpsSpawned" is a flag: the
// pre-level power-ups of this level are on the board.
namespace ombrix::signals {

struct DataCarrierIds {
    static constexpr const char* GameWinRewardsId = "GameWinRewards";
    static constexpr const char* CurrentInAppRewardsId = "CurrentInAppRewards";
    static constexpr const char* MenuPlayPowerUpsId = "MenuPlayPowerUps";
    static constexpr const char* ConceptPreviewIndexId = "ConceptPreviewIndex";
    static constexpr const char* ScriptableLevelId = "ScriptableLevel";
    static constexpr const char* LevelEndDataId = "LevelEndData";
    static constexpr const char* GameLoopFieldDataId = "GameLoopFieldData";
    static constexpr const char* MoveModifierData = "MoveModifierData";
    static constexpr const char* LevelWinRewardCoinInOutPoolId = "LevelWinRewardCoinInOutPool";
    static constexpr const char* GameWinBattlePassRewardId = "GameWinBattlePassReward";
    static constexpr const char* LevelReachRewardsId = "LevelReachRewards";
    static constexpr const char* PowerUpCreateId = "PowerUpCreate";
    static constexpr const char* SlotContentDestroyId = "SlotContentDestroy";
    static constexpr const char* DiscoHitId = "DiscoHit";
    static constexpr const char* GameWinPiggyBankRewardId = "GameWinPiggyBankReward";
    static constexpr const char* IsMPPowerUpsSpawnedId = "IsMPPowerUpsSpawned";
};

}  // namespace ombrix::signals
