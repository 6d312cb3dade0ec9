#pragma once
// One of the two hidden buttons whose presses open the testers' panel: a press is recorded on the
// scene's panel with this button's index (1 or 2); without a panel it does nothing.
#include "platform/scene/Component.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::devtools {

class TestPopupActivationButtonListener final
    : public platform::Cloneable<TestPopupActivationButtonListener, ui::AbstractButtonListener> {
public:
    int _testButtonIndex = 1;

    void OnClickListener() override;
};

}  // namespace ombrix::devtools
