/*
 * Streams samples to a WAV file whose header has to state sizes that are known only later. Samples
 * are appended and counted as they come, and `flush` goes back to rewrite the header from that
 * count.
 */
#include "hosts/scripted/recording.h"

#include <bit>

namespace salon {
namespace {

constexpr std::uint32_t RATE = 44100;
constexpr std::uint16_t BYTES_A_SAMPLE = 2;
constexpr std::uint32_t HEADER = 44;

template <class Number>
void put(std::ofstream& file, Number number) {
    static_assert(std::endian::native == std::endian::little, "WAV is little-endian");
    file.write(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace

bool Recording::start(const std::string& path) {
    end();
    // Only now, because `end` has just used the old count for the header of the old file.
    bytes_ = 0;
    file_.open(path, std::ios::binary | std::ios::trunc);
    flush();
    return file_.good();
}

void Recording::write(std::span<const std::int16_t> samples) {
    if (!file_.is_open()) return;
    file_.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    bytes_ += static_cast<std::uint32_t>(samples.size_bytes());
}

// The header, then back to the end.
void Recording::flush() {
    if (!file_.is_open()) return;
    file_.seekp(0);
    file_.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: one second is 88200 bytes of samples, so
    // 88236 here.
    put(file_, HEADER - 8 + bytes_);
    file_.write("WAVEfmt ", 8);
    put(file_, std::uint32_t{16});
    put(file_, std::uint16_t{1});  // plain samples
    put(file_, std::uint16_t{1});  // mono
    put(file_, RATE);
    put(file_, RATE * BYTES_A_SAMPLE);
    put(file_, BYTES_A_SAMPLE);
    put(file_, std::uint16_t{16});
    file_.write("data", 4);
    put(file_, bytes_);
    // Without this the next samples would overwrite those at the start.
    file_.seekp(0, std::ios::end);
    file_.flush();
}

void Recording::end() {
    flush();
    file_.close();
}

}  // namespace salon
