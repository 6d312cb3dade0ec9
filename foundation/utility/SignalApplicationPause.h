#pragma once
// The signal that the application goes to the background (PauseStatus true) or comes back
// (false). It travels on the application's signal bus, which the start-up declares it on;
// OnApplicationPauseListener fires it and the local notifications hear it.
namespace ombrix::utility {

struct SignalApplicationPause {
    bool PauseStatus = false;
};

}  // namespace ombrix::utility
