#pragma once

// Ctrl+C (SIGINT) and SIGTERM end the process through its normal exit
// processing, as closing the window does. A signal handler may do almost
// nothing safely, so it only notes the signal; the main loop's next idle step
// sees the note and exits. Should the loop be stuck inside a hook, a second
// signal of either kind ends the process at once, by the signal's default
// action. A signal that the process was started with ignored (a background
// job's Ctrl+C, say) stays ignored.
void ofCatchExitSignals();

// Whether SIGINT or SIGTERM came since ofCatchExitSignals.
bool ofExitSignalPending();
