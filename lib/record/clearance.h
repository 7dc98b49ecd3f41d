#pragma once
// The wait for network clearance: opening a shared file that another station
// holds is retried until it succeeds, with a message on the screen, or until
// the user gives up with Esc (which ends the program with status 1).
#include <string>

namespace zesta {

// Retries every half second. The first retry comes after a random part of
// the half second, drawn per process, so stations that began waiting at the
// same moment fall out of step instead of colliding on every retry.
constexpr int clearance_retry_ms = 500;

// Opens path deny-none read-only (read_only) or deny-all read-write; returns
// the handle.
int clearance_open(const std::string& path, bool read_only);

}  // namespace zesta
