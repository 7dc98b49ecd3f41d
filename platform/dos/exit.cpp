// End-of-program handlers: run once each, newest first, on dos_exit and on a
// normal return from main (through std::atexit).
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/dos/dos.h"

namespace pc {
namespace {

std::mutex handlers_mutex;
std::vector<void (*)()>& handlers() {
    static auto* list = new std::vector<void (*)()>;  // never destroyed: used at exit
    return *list;
}

void run_handlers() {
    for (;;) {
        void (*handler)() = nullptr;
        {
            std::lock_guard<std::mutex> lock(handlers_mutex);
            if (handlers().empty()) return;
            handler = handlers().back();
            handlers().pop_back();  // taken off first, so a handler that exits skips itself
        }
        handler();
    }
}

}  // namespace

void dos_at_exit(void (*handler)()) {
    static const bool registered = (std::atexit(run_handlers), true);
    (void)registered;
    std::lock_guard<std::mutex> lock(handlers_mutex);
    handlers().push_back(handler);
}

void dos_exit(int status) {
    run_handlers();
    // Last, so the trace ends with it even when a handler traces output.
    trace_line("exit " + std::to_string(status));
    std::exit(status);
}

}  // namespace pc
