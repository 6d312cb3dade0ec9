#pragma once
// What the seven-level challenge's screens tell the UI haptics: on the main screen an avatar
// landed on the next platform or a losing avatar fell; on the lobby the shown count of joined
// players grew. The screens themselves belong to the challenge feature above.
#include "platform/base/Event.h"

namespace ombrix::ui::haptics {

class IChallengeMainScreenEvents {
public:
    virtual ~IChallengeMainScreenEvents() = default;
    virtual platform::Event<>& OnPlayerJump() = 0;
    virtual platform::Event<>& OnLoserFall() = 0;
};

class IChallengeLobbyEvents {
public:
    virtual ~IChallengeLobbyEvents() = default;
    virtual platform::Event<>& OnLobbyCountIncremented() = 0;
};

}  // namespace ombrix::ui::haptics
