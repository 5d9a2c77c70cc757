// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C and requests to terminate: the render ends between two passes and leaves no file.
#pragma once

namespace fraktale::cli {

// SIGINT, SIGTERM and SIGHUP only note the request; the run then ends as after a write error,
// and the temporary beside the target goes. A second signal of the kind ends the program at
// once, for a render that no longer listens.
void installInterruptHandlers();

// The signal that asked the render to end, or 0.
int interruptSignal();

}  // namespace fraktale::cli
