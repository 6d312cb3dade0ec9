#pragma once
// The watch-ad buttons of the counted placements: a button shows itself only while its placement
// may be watched, asks the ads service itself on a click (hiding when the offer went away in the
// meantime) and, after the ad, hands the outcome to the placement and looks again. It is never
// shown again by a later load: a capped, switched-off or unready offer stays hidden.
//   RewardedAdGameWinCoinButton   the win screen's extra coins ("LevelWin"); its timer image fills
//                                 over `videoLifeTime` seconds and the offer then goes;
//   RewardedAdPlayOnStep1Button   the play-on without coins ("PlayOn").
#include <memory>
#include <string>

#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Log.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "store/ads/RewardedPlacements.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::store::ads {

template <class T>
class RewardedAdButtonBase : public ui::AbstractButtonListener {
public:
    RewardedAdButtonBase() = default;
    // A copy shares the services; its object is its own.
    RewardedAdButtonBase(const RewardedAdButtonBase& other)
        : AbstractButtonListener(other), _adsController(other._adsController), _rewardedAd(other._rewardedAd) {}

    void Construct(std::shared_ptr<gameplay::loop::AdsController> adsController, std::shared_ptr<T> rewardedAd) {
        _adsController = std::move(adsController);
        _rewardedAd = std::move(rewardedAd);
    }

    virtual std::string _rewardedAdTag() const = 0;

    void OnClickListener() override {
        if (!CanWatch()) {
            SetShown(false);
            return;
        }
        const std::weak_ptr<int> life = life_;
        _adsController->ShowRewardedAds(
            [this, life] {
                if (!life.expired()) OnSuccessCallback();
            },
            [this, life] {
                if (!life.expired()) OnFailedCallback();
            },
            {}, _rewardedAdTag());
    }

    virtual void OnSuccessCallback() {
        if (!Ready("OnSuccessCallback")) return;
        try {
            _rewardedAd->RewardedAdSuccessActions();
            SetShown(_rewardedAd->CanWatchAd());
        } catch (const std::exception& e) {
            platform::Log::error(std::string("Exception (RewardedAdButtonBase) | Something is null but what? : ") +
                                 e.what());
        }
    }

    virtual void OnFailedCallback() {
        platform::Log::info("RewardedAdButtonBase | Watching rewarded ad failed!");
        if (!Ready("OnFailedCallback")) return;
        SetShown(_rewardedAd->CanWatchAd());
        _rewardedAd->RewardedAdFailActions();
    }

protected:
    void start() override {
        _gameObjectCache = platform::Ref<platform::GameObject>(&gameObject());
        AbstractButtonListener::start();
        platform::Log::info("RewardedAdButtonBase | " + _rewardedAdTag() + " button created");
        SetShown(CanWatch());
    }

    void onEnable() override { platform::Log::info("RewardedAdButtonBase | " + _rewardedAdTag() + " button enabled"); }

    void SetShown(bool shown) {
        if (_gameObjectCache) _gameObjectCache->setActive(shown);
    }

    std::shared_ptr<gameplay::loop::AdsController> _adsController;
    std::shared_ptr<T> _rewardedAd;
    platform::Ref<platform::GameObject> _gameObjectCache;

private:
    bool CanWatch() const { return _adsController && _rewardedAd && _rewardedAd->CanWatchAd(); }

    // A step after the ad needs the placement and the button's object.
    bool Ready(const char* step) const {
        if (!_rewardedAd) platform::Log::error(std::string("RewardedAdButtonBase | ") + step + ": no placement");
        if (!_gameObjectCache)
            platform::Log::error(std::string("RewardedAdButtonBase | ") + step + ": no button object");
        return _rewardedAd && _gameObjectCache;
    }

    // The ads service may answer after the button's screen is gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class RewardedAdGameWinCoinButton final
    : public platform::Cloneable<RewardedAdGameWinCoinButton, RewardedAdButtonBase<RewardedAdGameWinCoin>> {
public:
    static constexpr const char* Tag = "LevelWin";

    RewardedAdGameWinCoinButton() = default;
    RewardedAdGameWinCoinButton(const RewardedAdGameWinCoinButton& other)
        : Cloneable(other), videoLifeTime(other.videoLifeTime), timerImage(other.timerImage) {}
    void onCloned(const platform::CloneMap& map) override;

    std::string _rewardedAdTag() const override { return Tag; }

    // How long the offer stands, in seconds.
    float videoLifeTime = 5.0f;
    platform::Ref<platform::Image> timerImage;

protected:
    void start() override;
    void update() override;

private:
    float elapsed_ = 0.0f;
    bool timing_ = false;
};

class RewardedAdPlayOnStep1Button final
    : public platform::Cloneable<RewardedAdPlayOnStep1Button, RewardedAdButtonBase<RewardedAdPlayOnStep1>> {
public:
    static constexpr const char* Tag = "PlayOn";
    std::string _rewardedAdTag() const override { return Tag; }
};

}  // namespace ombrix::store::ads
