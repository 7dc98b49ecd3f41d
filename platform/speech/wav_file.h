#pragma once
// Utterances kept as WAV files (16-bit mono PCM), for runs without audio.
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// The bytes of a WAV file holding the samples.
std::string wav_bytes(const std::vector<int16_t>& samples, int sample_rate);

// Writes the samples as the first free DIR/NNN.wav (001.wav, 002.wav, ...;
// never over a file that is there, so a program started in another's place
// goes on with the numbering). The path written, or "" on failure.
std::string wav_write_next(const std::string& folder, const std::vector<int16_t>& samples,
                           int sample_rate);

}  // namespace pc
