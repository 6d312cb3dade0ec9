#pragma once
// A scene component that, when it is a piece of refreshable UI, is a member of the repaint
// service for its whole life.
#include "match3/runtime/behaviours/BaseBehaviour.h"

namespace ombrix::gameplay::match3 {

class Behaviour : public BaseBehaviour {
protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace ombrix::gameplay::match3
