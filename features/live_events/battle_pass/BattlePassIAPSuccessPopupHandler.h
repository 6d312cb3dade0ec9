#pragma once
// What the player sees after buying the paid pass from one of its popups. The buy button arms the
// handler with where the purchase was made, just before the purchase starts; the pass's own
// rules have already owned the pass and paid its first step when the success arrives here.
//   "playon"            the lost level waiting on play-on resumes (no popup changes);
//   "finished_reminder" every popup closes, then the unclaimed-rewards screen opens, which now
//                       lists the paid rewards too;
//   any other source    every popup closes, then the purchase-confirmation screen opens.
// Only the pass's product answers an armed handler: a purchase of something else (a banner
// bought while the pass's purchase waited for a connection) neither follows up nor disarms.
// Arming again before a result only changes the source. A failure of the pass disarms.
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "store/IAPStore.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

class BattlePassController;

class BattlePassIAPSuccessPopupHandler {
public:
    static constexpr const char* PlayOnSource = "playon";
    static constexpr const char* FinishedReminderSource = "finished_reminder";

    // The popup stack is optional (a scene without popups only resumes play-on); the runner is
    // the scene's long-lived one, so the follow-up outlives the popup whose button armed it.
    BattlePassIAPSuccessPopupHandler(std::shared_ptr<store::IAPStore> iapController,
                                     std::shared_ptr<const BattlePassController> battlePassController,
                                     std::shared_ptr<ui::popups::PopupManager> popupManager,
                                     utilities::common::CoroutineRunner* coroutineRunner,
                                     std::shared_ptr<platform::SignalBus> signalBus);

    void SetSource(const std::string& source);
    bool IsArmed() const { return armed_; }
    const std::string& source() const { return _source; }

private:
    void OnPurchaseSuccess(const store::IAPStore::ProductPtr& product);
    void OnPurchaseFailed(const store::IAPStore::ProductPtr& product);
    bool IsPassProduct(const store::IAPStore::ProductPtr& product) const;
    void Disarm();
    platform::Routine ShowFollowUp(std::string source);

    std::string _source;
    bool armed_ = false;
    std::shared_ptr<store::IAPStore> _iapController;
    std::shared_ptr<const BattlePassController> _battlePassController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    utilities::common::CoroutineRunner* _coroutineRunner;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::Connection succeeded_;
    platform::Connection failed_;
};

}  // namespace ombrix::features::liveevents
