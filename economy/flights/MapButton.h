#pragma once
// The base of the map's feature buttons. A feature button that has news from a finished level
// (won keys, won coins ...) starts its pop-in from `CheckInOut` and answers true; the base has
// nothing to show, answers false and plays nothing.
#include <functional>

#include "economy/flights/IHasInOut.h"
#include "economy/flights/MapButtonInOut.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::economy::flights {

class MapButton : public platform::Component, public IHasInOut {
public:
    float GetInOutTime() override { return MapButtonInOut ? MapButtonInOut->GetInOutTime() : 0.0f; }
    bool CheckInOut(std::function<void()> inoutFinished) override { return false; }

    platform::Ref<flights::MapButtonInOut> MapButtonInOut;
};

}  // namespace ombrix::economy::flights
