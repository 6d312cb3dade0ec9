#pragma once
// The seven-level challenge's steps in the level's lists. The win and lose steps must stand
// before their screen steps:
//   TickC7L1DStartActions      (start list) the map button kept after a finish goes away.
//   TickC7L1DWinActions        (win list)   a won level in a run counts: stage + 1, the seventh
//                                           finishes the run.
//   TickC7L1DWinScreenActions  (win list)   while the screens last showed a run, the main screen
//                                           with the jump, then after a finish the win screen; the
//                                           list waits for each to close. The main screen's own
//                                           continue may open the win screen first: the stack
//                                           refuses a second opening, so it shows once.
//   TickC7L1DLoseActions       (lose list)  a lost level in a run loses the run.
//   TickC7L1DLoseScreenActions (lose list)  the main screen with the fall, waited for.
// A screen whose popup cannot be opened (no such popup) ends its step at once, or the list would
// wait for good.
#include <memory>
#include <string>

#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/C7L1DLevelFlow.h"
#include "platform/base/Event.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::loop {

class TickC7L1DStartActions final : public TickBase {
public:
    void Construct(std::shared_ptr<C7L1DLevelFlow> challenge) { _challenge = std::move(challenge); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<C7L1DLevelFlow> _challenge;
};

class TickC7L1DWinActions final : public TickBase {
public:
    void Construct(std::shared_ptr<C7L1DLevelFlow> challenge) { _challenge = std::move(challenge); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<C7L1DLevelFlow> _challenge;
};

class TickC7L1DWinScreenActions final : public TickBase {
public:
    void Construct(std::shared_ptr<C7L1DLevelFlow> challenge, std::shared_ptr<ui::popups::PopupManager> popupManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<C7L1DLevelFlow> _challenge;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class TickC7L1DLoseActions final : public TickBase {
public:
    void Construct(std::shared_ptr<C7L1DLevelFlow> challenge) { _challenge = std::move(challenge); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<C7L1DLevelFlow> _challenge;
};

class TickC7L1DLoseScreenActions final : public TickBase {
public:
    void Construct(std::shared_ptr<C7L1DLevelFlow> challenge, std::shared_ptr<ui::popups::PopupManager> popupManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<C7L1DLevelFlow> _challenge;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    bool _canPass = false;
    platform::Connection _closed;
};

void RegisterChallengeTicks(TickRegistry& registry);

}  // namespace ombrix::gameplay::loop
