// The file failure settings of the test interface. Every call that changes a
// file (create, write, positioned write, commit, delete, rename, and the close
// of a file handle open for writing; devices excluded) is numbered from 1.
// ZESTA_IO_KILL=N ends the process with SIGKILL just before the N-th such call
// runs, as a power cut or a crash would; ZESTA_IO_FAIL=N makes the N-th fail
// once with "Disk full", ZESTA_IO_FAIL=N:E with the DOS error number E instead
// (19 for a write-protected disk, 5 for a folder without access). Each firing is traced ("io kill
// N", "io fail N"), so a test that tries every N knows when N has passed the last call.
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

struct Setting {
    uint64_t call = 0;  // 0 when the setting is unset or no positive number
    int error = dos_disk_full;
};

// "N", or "N:E" with the error the call fails with.
Setting setting_value(const char* name) {
    const char* raw = std::getenv(name);
    if (!raw || !*raw) return {};
    char* end = nullptr;
    const unsigned long long value = std::strtoull(raw, &end, 10);
    if (*end == '\0') return {value, dos_disk_full};
    if (*end != ':' || end[1] == '\0') return {};
    const char* error_text = end + 1;
    const unsigned long error = std::strtoul(error_text, &end, 10);
    if (*end != '\0' || error == 0 || error > 255) return {};
    return {value, static_cast<int>(error)};
}

struct FaultCount {
    uint64_t fail_at = 0, kill_at = 0;
    int fail_error = 0;
    uint64_t calls = 0;
};

std::mutex count_mutex;
FaultCount count;

}  // namespace

bool io_fault_injected() {
    const Setting fail = setting_value("ZESTA_IO_FAIL");
    const uint64_t fail_at = fail.call;
    const uint64_t kill_at = setting_value("ZESTA_IO_KILL").call;
    uint64_t call = 0;
    {
        std::lock_guard<std::mutex> lock(count_mutex);
        // The count starts again whenever the settings change, so one process
        // (a unit test) can try several values.
        if (fail_at != count.fail_at || kill_at != count.kill_at || fail.error != count.fail_error)
            count = {fail_at, kill_at, fail.error, 0};
        if (fail_at == 0 && kill_at == 0) return false;
        call = ++count.calls;
    }
    if (call == kill_at) {
        trace_line("io kill " + std::to_string(call));
        kill(getpid(), SIGKILL);
    }
    if (call != fail_at) return false;
    trace_line("io fail " + std::to_string(call));
    set_error(fail.error);
    return true;
}

}  // namespace pc::dos_detail
