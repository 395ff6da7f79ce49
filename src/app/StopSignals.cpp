#include "app/StopSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t received = 0;

void Note(int signal)
{
    // The first one counts: a second Ctrl-C during the final save does not cut it short.
    if (received == 0)
        received = signal;
}

}

void StopSignals::Install()
{
    struct sigaction action { };
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and waits of other threads go on instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

const char* StopSignals::Received()
{
    switch (received) {
    case 0:
        return nullptr;
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGTERM";
    }
}
