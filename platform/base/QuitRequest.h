#pragma once
// The game's own request to end, as the player closing the window makes one: the window's main
// loop closes on it and the headless run ends on it with status 0. Nothing ends at the call: the
// frame that asked finishes, and whoever owns the main loop stops it.
namespace platform {

class QuitRequest {
public:
    static void Request();
    static bool Requested();
    // A new run in the same process (the tests' runs) starts with no request pending.
    static void Clear();
};

}  // namespace platform
