/*
 * Swings an arrow along a curve, turns its position into the multiplier of one of five boxes, and
 * pays the extra coins when an ad succeeds. Construct has to come before start, because start
 * fills the boxes from the config and sets the swing going, and each frame then moves the arrow
 * and rewrites the coin text. The chosen multiplier travels through GameWinRewardedManager: the
 * swing's controller writes it when stopped, and the button reads it back when the ad is answered.
 * The payout goes through a transaction first, and the event and the win's own record follow only
 * if that commits.
 */
#include "gameplay/integration/screens/RewardedMultiplier.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::gameplay::integration {

namespace {

// Default stream formatting drops trailing zeros, so 2.0 gives "2" and 1.5 gives "1.5", where
// std::to_string would give "1.500000".
std::string ShortNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A missing record and a record without the currency both count as 0 coins, so callers need no
// check of their own.
int64_t WinCoins(const data::ConsumableData* rewards) {
    if (!rewards) return 0;
    const auto item = (*rewards)[data::ConsumableItemNames::VirtualCurrency];
    return item ? item->amount() : 0;
}

// Computed in single precision and rounded toward zero.
int64_t MultipliedCoins(int64_t coins, float multiplier) {
    // 25 coins at 1.5 make 37.5 and give 37. A float holds whole numbers exactly only up to
    // 16,777,216, so larger coin counts may be off by a little.
    return static_cast<int64_t>(std::trunc(static_cast<float>(coins) * multiplier));
}

}  // namespace

// The type is read once, here, so a later config change does not reach this flag. The initializer
// may read _rewardedAds because that member is declared, and so initialized, first.
GameWinRewardedManager::GameWinRewardedManager(std::shared_ptr<RewardedAdsRemoteConfigManager> rewardedAds)
    : _rewardedAds(std::move(rewardedAds)),
      _isBarMultiplierRewarded(_rewardedAds && _rewardedAds->GameWinRewardedType() == 2) {}

void GameWinRewardedManager::SendEvents(const std::string& source, const data::ConsumableData& consumableData,
                                        const RewardedEventParameters& parameters) {
    OnGameWinRewardedSuccess.raise(source, consumableData, parameters);
}

RewardedMultiplierContainer::RewardedMultiplierContainer(const RewardedMultiplierContainer& other)
    : Cloneable<RewardedMultiplierContainer>(other), _tmpText(other._tmpText), _multiplier(other._multiplier) {}

// The copy constructor takes the reference as it stands, still naming the source's text; mapping
// it makes the clone write to its own.
void RewardedMultiplierContainer::onCloned(const platform::CloneMap& map) { _tmpText = map.map(_tmpText); }

void RewardedMultiplierContainer::SetMultiplier(float multiplier) {
    _multiplier = multiplier;
    if (_tmpText) _tmpText->text = "x" + ShortNumber(multiplier);
}

// The services, the coin amount and the swing's progress are left out, so a clone begins with
// their defaults and needs its own Construct before it starts.
RewardedMultiplierController::RewardedMultiplierController(const RewardedMultiplierController& other)
    : Cloneable<RewardedMultiplierController>(other),
      _rewardedArrow(other._rewardedArrow),
      startPos(other.startPos),
      centerPos(other.centerPos),
      endPos(other.endPos),
      RewardedMultiplierContainers(other.RewardedMultiplierContainers),
      canPlay(other.canPlay),
      duration(other.duration),
      coinMultipyButtonText(other.coinMultipyButtonText) {}

void RewardedMultiplierController::onCloned(const platform::CloneMap& map) {
    _rewardedArrow = map.map(_rewardedArrow);
    startPos = map.map(startPos);
    centerPos = map.map(centerPos);
    endPos = map.map(endPos);
    for (auto& box : RewardedMultiplierContainers) box = map.map(box);
    coinMultipyButtonText = map.map(coinMultipyButtonText);
}

void RewardedMultiplierController::Construct(std::shared_ptr<RewardedAdsRemoteConfigManager> rewardedAds,
                                             std::shared_ptr<GameWinRewardedManager> rewardedManager,
                                             std::shared_ptr<const data::ConsumableData> gameWinRewards,
                                             std::shared_ptr<audio::AudioController> audioController) {
    _rewardedAds = std::move(rewardedAds);
    _rewardedManager = std::move(rewardedManager);
    _audioController = std::move(audioController);
    // The coins are read once, so later additions to the win's record do not change the amount the
    // button shows.
    _coinAmount = WinCoins(gameWinRewards.get());
}

void RewardedMultiplierController::start() {
    SetContainerValues();
    _elapsed = 0.0f;
    _forward = true;
    _swinging = true;
}

// Values are matched to boxes by index, and an empty slot is skipped without shifting the rest. A
// value below 1 is only warned about and still shown; the payout is where it is kept from costing
// coins.
void RewardedMultiplierController::SetContainerValues() {
    const std::vector<float> values = _rewardedAds ? _rewardedAds->RewardedMultiplies() : std::vector<float>{};
    for (size_t i = 0; i < RewardedMultiplierContainers.size(); ++i) {
        if (!RewardedMultiplierContainers[i]) continue;
        float value = 1.0f;
        if (i < values.size()) {
            value = values[i];
            if (value < 1.0f)
                platform::Log::warning("RewardedMultiplier | box " + std::to_string(i + 1) + " has the multiplier " +
                                       ShortNumber(value) + ", below 1: it pays no extra coins");
        } else {
            platform::Log::warning("RewardedMultiplier | the record has no multiplier for box " +
                                   std::to_string(i + 1) + ": it shows and pays 1");
        }
        RewardedMultiplierContainers[i]->SetMultiplier(value);
    }
}

// Works on the unclamped position, so a step past either end still lands in the first or last box.
// A border belongs to the box after it: 0.33 gives box 2, counted from 0, and 0.5 gives box 2 as
// well.
float RewardedMultiplierController::GetCurrentMultiplier() const {
    const float p = _arrowPosValue;
    size_t box = 0;
    // NaN has to be tested first: every comparison with it is false, so it would otherwise fall
    // through to the last box.
    if (std::isnan(p)) {
        platform::Log::exception("Arrow position cannot calculated return first value Arrow last position value :" +
                                 ShortNumber(p));
    } else if (p < 0.1f) {
        box = 0;
    } else if (p < 0.33f) {
        box = 1;
    } else if (p < 0.68f) {
        box = 2;
    } else if (p < 0.91f) {
        box = 3;
    } else {
        box = 4;
    }
    // A list with too few boxes, or an empty slot, counts as 1, which leaves the level's coins as
    // they are.
    if (box >= RewardedMultiplierContainers.size() || !RewardedMultiplierContainers[box]) return 1.0f;
    return RewardedMultiplierContainers[box]->Mulitplier();
}

// This is the whole amount, not the gain: with 100 coins and 1.5 the button shows 150, while the
// ad adds 50.
int64_t RewardedMultiplierController::GetCoinAmountByArrowPos() const {
    return MultipliedCoins(_coinAmount, GetCurrentMultiplier());
}

void RewardedMultiplierController::SetCoinMultipyButtonText() {
    if (coinMultipyButtonText) coinMultipyButtonText->text = std::to_string(GetCoinAmountByArrowPos());
}

void RewardedMultiplierController::PlayArrowTickSound() {
    if (_audioController) _audioController->PlayOneShot("UISounds", "multiplierArrowTick");
}

// Clearing canPlay does not end the swing by itself. The next Step moves the arrow once more, ends
// the swing and stores the multiplier again, which may by then belong to a neighbouring box.
void RewardedMultiplierController::Stop() {
    canPlay = false;
    // Kept at the tap: an ad that answers before the arrow's next frame multiplies by it too.
    if (_rewardedManager) _rewardedManager->SetRewardedMultiplier(GetCurrentMultiplier());
}

void RewardedMultiplierController::update() {
    if (!_swinging) return;
    const auto* loop = platform::FrameLoop::main();
    // Without a main loop the step is zero and the arrow stays where it is.
    Step(loop ? loop->time().deltaTime() : 0.0f);
}

// _elapsed runs up to duration and back to 0, and the position is its share of duration: 0.275 of
// 0.55 seconds is 0.5. A duration of 0 gives position 1 instead of a division by zero.
void RewardedMultiplierController::Step(float frameTime) {
    _elapsed += _forward ? frameTime : -frameTime;
    _arrowPosValue = duration > 0.0f ? _elapsed / duration : 1.0f;
    if (_rewardedArrow && startPos && centerPos && endPos) {
        // A frame's step may pass an end before the swing turns: the arrow stops at the end.
        const float t = std::clamp(_arrowPosValue, 0.0f, 1.0f);
        const platform::Vector3 a = startPos->localPosition();
        const platform::Vector3 b = centerPos->localPosition();
        const platform::Vector3 c = endPos->localPosition();
        const float u = 1.0f - t;
        // A quadratic Bezier curve: centerPos pulls the path towards itself but is generally not
        // on it. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
        _rewardedArrow->setLocalPosition(
            {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y, 0.0f});
        // The tilt falls evenly from 51 degrees at the start through 0 in the middle to -51 at the
        // end.
        const float angle = t >= 0.0f ? MaxAngle - 2 * MaxAngle * std::min(t, 1.0f) : MaxAngle;
        _rewardedArrow->setLocalEulerAngles({0.0f, 0.0f, angle});
    }
    SetCoinMultipyButtonText();
    // The direction is assigned, not flipped, so a second frame still beyond the end keeps the
    // arrow heading back.
    if (_elapsed >= duration) {
        _forward = false;
        PlayArrowTickSound();
    } else if (_elapsed <= 0.0f) {
        _forward = true;
        PlayArrowTickSound();
    }
    // Checked after the move, so the stored multiplier matches where the arrow comes to rest.
    // Setting canPlay to true again does not resume the swing, since only start sets _swinging.
    if (!canPlay) {
        _swinging = false;
        const float multiplier = GetCurrentMultiplier();
        platform::Log::info("Arrow final pos multiplier " + ShortNumber(multiplier));
        if (_rewardedManager) _rewardedManager->SetRewardedMultiplier(multiplier);
    }
}

// life_ is left out, so its default initializer gives the clone a token of its own instead of
// tying it to the source's lifetime.
RewardedAdGameWinMultiplierButton::RewardedAdGameWinMultiplierButton(const RewardedAdGameWinMultiplierButton& other)
    : Cloneable<RewardedAdGameWinMultiplierButton>(other),
      _rewardedMultiplierController(other._rewardedMultiplierController),
      rewardedButton(other.rewardedButton) {}

void RewardedAdGameWinMultiplierButton::onCloned(const platform::CloneMap& map) {
    _rewardedMultiplierController = map.map(_rewardedMultiplierController);
    rewardedButton = map.map(rewardedButton);
}

void RewardedAdGameWinMultiplierButton::Construct(std::shared_ptr<data::PlayerData> playerData,
                                                  std::shared_ptr<data::ConsumableData> gameWinRewards,
                                                  std::shared_ptr<GameWinRewardedManager> gameWinRewardedManager,
                                                  std::shared_ptr<RewardedButtonController> rewardedButtonController) {
    _playerData = std::move(playerData);
    _gameWinRewards = std::move(gameWinRewards);
    _gameWinRewardedManager = std::move(gameWinRewardedManager);
    _rewardedButtonController = std::move(rewardedButtonController);
    // Each call adds another listener, so Construct should run once per button.
    if (rewardedButton) rewardedButton->onClick.AddListener([this] { ShowRewarded(); });
}

void RewardedAdGameWinMultiplierButton::ShowRewarded() {
    // The multiplier must be stored before the ad is requested, because the success callback may
    // come at once and reads it.
    StopAnimation();
    if (!_rewardedButtonController) return;
    // The callbacks hold only a weak token. Once this component is destroyed the token has
    // expired, and they return without touching the dangling this.
    const std::weak_ptr<int> life = life_;
    _rewardedButtonController->ShowRewarded(
        [this, life] {
            if (!life.expired()) OnRewardedSuccess();
        },
        [this, life] {
            if (!life.expired()) OnRewardedFail();
        },
        AdTag);
}

void RewardedAdGameWinMultiplierButton::StopAnimation() {
    // Disabled before the ad is requested, so further taps do not ask for another.
    if (rewardedButton) rewardedButton->interactable = false;
    // This local is for the log alone; the payout reads the manager's value.
    float multiplier = 0.0f;
    if (_rewardedMultiplierController) {
        _rewardedMultiplierController->Stop();
        multiplier = _rewardedMultiplierController->GetCurrentMultiplier();
    }
    platform::Log::info("Rewarded multiplier " + ShortNumber(multiplier));
}

void RewardedAdGameWinMultiplierButton::OnRewardedSuccess() {
    if (rewardedButton) rewardedButton->gameObject().setActive(false);
    const int64_t coins = WinCoins(_gameWinRewards.get());
    const float multiplier = _gameWinRewardedManager ? _gameWinRewardedManager->CurrentRewardedMultiplier() : 0.0f;
    // A multiplier below 1 would take coins: it pays nothing more.
    const int64_t extra = std::max<int64_t>(0, MultipliedCoins(coins, multiplier) - coins);
    data::ConsumableData changeSet;
    changeSet.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, extra));
    // On failure nothing further happens: no event is raised and the win's record keeps its
    // amount.
    if (!_playerData || !_playerData->consumableData() ||
        !data::Transaction<data::ConsumableData>(*_playerData->consumableData()).AddThenCommit(changeSet)) {
        platform::Log::error("GameWin Video Rewarded Coin | Transaction failed.");
        return;
    }
    RewardedEventParameters parameters;
    parameters.decimals.emplace_back("Multiplier", multiplier);
    if (_gameWinRewardedManager) _gameWinRewardedManager->SendEvents(EarnSource, changeSet, parameters);
    platform::Log::info("GameWin Video Rewarded Coin | Transaction successful");
    // The change set holds the extra alone, so adding it to the level's coins brings the record to
    // the multiplied total.
    if (_gameWinRewards) _gameWinRewards->Add(changeSet);
}

void RewardedAdGameWinMultiplierButton::OnRewardedFail() { platform::Log::info("GameWin Video Rewarded Coin | Fail."); }

}  // namespace ombrix::gameplay::integration
