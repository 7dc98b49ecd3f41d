/*
 * Samples are turned into a complete WAV image in memory, which is then written in one go under
 * the first number not yet taken in the folder.
 */
#include "platform/speech/wav_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pc {

namespace {

void put_le(std::string& out, uint32_t value, int bytes) {
    // Low byte first, whatever the machine's own byte order: 36 in four bytes is 24 00 00 00 in
    // hex.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        // A signal before anything was written is no failure; the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::string wav_bytes(const std::vector<int16_t>& samples, int sample_rate) {
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t rate = static_cast<uint32_t>(sample_rate);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 3 samples are 6 data bytes, so 42 is stored
    // and the file has 50.
    put_le(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    put_le(out, 16, 4);        // the format chunk's size
    put_le(out, 1, 2);         // PCM
    put_le(out, 1, 2);         // mono
    put_le(out, rate, 4);      // samples a second
    put_le(out, rate * 2, 4);  // bytes a second
    put_le(out, 2, 2);         // bytes a frame
    put_le(out, 16, 2);        // bits a sample
    out += "data";
    put_le(out, data_bytes, 4);
    out.reserve(out.size() + data_bytes);
    for (int16_t sample : samples) put_le(out, static_cast<uint16_t>(sample), 2);
    return out;
}

std::string wav_write_next(const std::string& folder, const std::vector<int16_t>& samples,
                           int sample_rate) {
    for (int number = 1; number <= 999; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "/%03d.wav", number);
        const std::string path = folder + name;
        // O_EXCL makes the test for a free number and the creation one step, so two programs
        // sharing the folder cannot take the same file.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return "";
        const bool written = write_all(fd, wav_bytes(samples, sample_rate));
        // close comes first in the condition so that the descriptor is released even after a
        // failed write.
        return close(fd) == 0 && written ? path : "";
    }
    return "";
}

}  // namespace pc
