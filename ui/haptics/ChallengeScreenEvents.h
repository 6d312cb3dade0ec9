#pragma once
// What the seven-level challenge's main screen tells the UI haptics: an avatar landed on the next
// platform, or a losing avatar fell. The screen itself belongs to the challenge feature above.
#include "platform/base/Event.h"

namespace ombrix::ui::haptics {

class IChallengeMainScreenEvents {
public:
    virtual ~IChallengeMainScreenEvents() = default;
    virtual platform::Event<>& OnPlayerJump() = 0;
    virtual platform::Event<>& OnLoserFall() = 0;
};

}  // namespace ombrix::ui::haptics
