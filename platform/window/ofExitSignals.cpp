#include "ofExitSignals.h"

#include <atomic>
#include <csignal>

namespace {

// Any thread of the process may take the signal, so the note is an atomic
// that needs no lock, the only kind a handler may touch.
std::atomic<int> pendingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal note must be lock-free");

void noteSignal(int signal) {
    if (pendingSignal.exchange(signal) != 0) {
        // The first one was never served: the loop does not come round.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

void catchUnlessIgnored(int signal) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Calls that the signal interrupts go on rather than fail.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

void ofCatchExitSignals() {
    catchUnlessIgnored(SIGINT);
    catchUnlessIgnored(SIGTERM);
}

bool ofExitSignalPending() {
    return pendingSignal.load() != 0;
}
