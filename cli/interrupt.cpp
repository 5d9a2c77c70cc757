// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C and requests to terminate: the render ends between two passes and leaves no file.
#include "interrupt.h"

#include <atomic>
#include <csignal>

namespace fraktale::cli {

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void noteSignal(int signal) {
    g_signal.store(signal, std::memory_order_relaxed);
}

}  // namespace

void installInterruptHandlers() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second signal takes its default course
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

int interruptSignal() {
    return g_signal.load(std::memory_order_relaxed);
}

}  // namespace fraktale::cli
