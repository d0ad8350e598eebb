#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace salon {

// A 16-bit mono WAV of what is heard, at 44.1 kHz. Its header is right after every `flush`.
class Recording {
public:
    ~Recording() { end(); }

    // Ends the one before. Answers whether the file could be made.
    bool start(const std::string& path);
    void write(std::span<const std::int16_t> samples);
    void flush();
    void end();

private:
    std::ofstream file_;
    std::uint32_t bytes_ = 0;  // of samples
};

}  // namespace salon
