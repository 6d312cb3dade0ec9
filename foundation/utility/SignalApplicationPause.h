#pragma once
// The game-wide signal that the application goes to the background (PauseStatus true) or comes
// back (false). ApplicationPauseSignal is the channel it travels on until the signal bus carries
// it; OnApplicationPauseListener fires it and the local notifications hear it.
#include "platform/base/Event.h"

namespace ombrix::utility {

struct SignalApplicationPause {
    bool PauseStatus = false;
};

using ApplicationPauseSignal = platform::Event<const SignalApplicationPause&>;

}  // namespace ombrix::utility
