#pragma once

// SIGTERM and SIGINT end a run as quitting does: the frame loop stops, the progress is saved once
// more and the status is that of any quit. In the window and headless alike, and whether or not
// audio is open (SDL is told to leave these signals alone).
class StopSignals {
public:
    static void Install();
    // The name of the signal that asked the run to stop, or nullptr while none has.
    static const char* Received();
};
