// The file failure settings of the test interface. Every call that changes a
// file (create, write, positioned write, commit, delete, rename, and the close
// of a file handle open for writing; devices excluded) is numbered from 1.
// ZESTA_IO_KILL=N ends the process with SIGKILL just before the N-th such call
// runs, as a power cut or a crash would; ZESTA_IO_FAIL=N makes the N-th fail
// once with "Disk full". Each firing is traced ("io kill N", "io fail N"), so
// a test that tries every N knows when N has passed the last call.
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/backend/backend.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc::dos_detail {
namespace {

// 0 when the setting is unset or no positive number.
uint64_t setting_value(const char* name) {
    const char* raw = std::getenv(name);
    if (!raw || !*raw) return 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(raw, &end, 10);
    return *end == '\0' ? value : 0;
}

struct FaultCount {
    uint64_t fail_at = 0, kill_at = 0;
    uint64_t calls = 0;
};

std::mutex count_mutex;
FaultCount count;

}  // namespace

bool io_fault_injected() {
    const uint64_t fail_at = setting_value("ZESTA_IO_FAIL");
    const uint64_t kill_at = setting_value("ZESTA_IO_KILL");
    uint64_t call = 0;
    {
        std::lock_guard<std::mutex> lock(count_mutex);
        // The count starts again whenever the settings change, so one process
        // (a unit test) can try several values.
        if (fail_at != count.fail_at || kill_at != count.kill_at) count = {fail_at, kill_at, 0};
        if (fail_at == 0 && kill_at == 0) return false;
        call = ++count.calls;
    }
    if (call == kill_at) {
        trace_line("io kill " + std::to_string(call));
        kill(getpid(), SIGKILL);
    }
    if (call != fail_at) return false;
    trace_line("io fail " + std::to_string(call));
    set_error(dos_disk_full);
    return true;
}

}  // namespace pc::dos_detail
