/*
 * Decides who is offered the pack and when the map's step may open its popup. The constructor
 * tries to count the run at once, and each later change of the player's progress tries again until
 * one attempt succeeds. Count and popup flag live in the saved model, while `_initForSequence`
 * lasts as long as this object.
 */
#include "offers/welcome_pack/WelcomePackController.h"

#include <stdexcept>

#include "foundation/data/CoreDataModel.h"
#include "offers/welcome_pack/WelcomePackDataModel.h"

namespace ombrix::offers {

namespace {

// The first four counted runs, then every fifth.
constexpr int kEveryRunUpTo = 4;
constexpr int kThenEvery = 5;

}  // namespace

WelcomePackController::WelcomePackController(int startLevel, int finishLevel,
                                             std::shared_ptr<data::CoreDataModel> coreDataModel,
                                             std::shared_ptr<WelcomePackDataModel> welcomePackDataModel)
    : _startLevel(startLevel),
      _finishLevel(finishLevel),
      _coreDataModel(std::move(coreDataModel)),
      _welcomePackDataModel(std::move(welcomePackDataModel)) {
    // Checked before InitForSequence, which dereferences both models.
    if (!_coreDataModel || !_welcomePackDataModel)
        throw std::invalid_argument("the welcome pack needs the player's progress and its own saved schedule");
    InitForSequence();
    progressWatch_ = _coreDataModel->OnChanged().connect(
        [this](data::CoreDataModel&, const data::CoreDataModel&) { InitForSequence(); });
}

bool WelcomePackController::IsInsideWindow() const {
    const int level = _coreDataModel->currentLevel();
    return !_coreDataModel->isBuyer() && _startLevel <= level && level <= _finishLevel;
}

void WelcomePackController::InitForSequence() {
    if (_initForSequence || !IsInsideWindow()) return;
    // Set before the saves below, so a progress change raised by one of their listeners can't
    // count the run twice.
    _initForSequence = true;
    _welcomePackDataModel->SetSessionCount(_welcomePackDataModel->SessionCount() + 1);
    _welcomePackDataModel->SetPopupShown(false);
}

bool WelcomePackController::CanSequencePopupShow() const {
    if (!_initForSequence || _welcomePackDataModel->PopupShown() || !IsInsideWindow()) return false;
    const int count = _welcomePackDataModel->SessionCount();
    // Count 5 gives 1 % 5 and is refused; count 9 gives 5 % 5 = 0 and is allowed.
    return count <= kEveryRunUpTo || (count - kEveryRunUpTo) % kThenEvery == 0;
}

bool WelcomePackController::CanWelcomePackInstantiate() const { return IsInsideWindow(); }

}  // namespace ombrix::offers
