/*
 * Reads the headers of WAV and Ogg Vorbis data to learn the sample rate, channel count and playing
 * time without decoding any sound. Probe picks a reader by the first four bytes, and the readers
 * pull their fields out through HasTag and ReadLittleEndian. HasTag checks its own bounds but
 * ReadLittleEndian does not, so a size check has to come before it is called. A failed probe
 * returns an empty optional with the reason in error; a successful one leaves error untouched.
 */
#include "engine/audio/ClipFormat.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Starts at the highest byte and shifts it up as the lower ones follow, so the result does not
// depend on the machine's byte order. The bytes 44 AC 00 00 give 0xAC44, which is 44100. The
// caller must make sure that at + size lies within bytes.
std::uint64_t ReadLittleEndian(std::span<const std::byte> bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value =
            (value << 8) | std::to_integer<std::uint64_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

bool HasTag(std::span<const std::byte> bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() &&
           std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<ClipFormat> ProbeWav(std::span<const std::byte> bytes, std::string& error) {
    if (bytes.size() < 12 || !HasTag(bytes, 8, "WAVE")) {
        error = "not a WAVE file";
        return std::nullopt;
    }
    ClipFormat format;
    int formatTag = 0;
    int blockAlign = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // Walks the chunks: an id of four bytes, a size of four, then the body. A format chunk at 12
    // with size 16 has its body at 20, so the next chunk is looked for at 36. Chunks with other
    // ids are stepped over.
    while (at + 8 <= bytes.size()) {
        const std::uint64_t size = ReadLittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (HasTag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) break;
            formatTag = static_cast<int>(ReadLittleEndian(bytes, body, 2));
            format.channels = static_cast<int>(ReadLittleEndian(bytes, body + 2, 2));
            format.sampleRate = static_cast<int>(ReadLittleEndian(bytes, body + 4, 4));
            blockAlign = static_cast<int>(ReadLittleEndian(bytes, body + 12, 2));
            format.bitsPerSample = static_cast<int>(ReadLittleEndian(bytes, body + 14, 2));
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // 1 integer PCM, 3 IEEE float, 0xFFFE extensible.
            if (formatTag != 1 && formatTag != 3 && formatTag != 0xFFFE) {
                error = "unsupported WAVE encoding " + std::to_string(formatTag);
                return std::nullopt;
            }
            if (format.channels <= 0 || format.sampleRate <= 0 || blockAlign <= 0 ||
                format.bitsPerSample <= 0) {
                error = "impossible WAVE format values";
                return std::nullopt;
            }
            if (body + size > bytes.size()) {
                error = "data chunk runs past the end of the file";
                return std::nullopt;
            }
            // The integer division drops an incomplete last frame. 176400 bytes with a block size
            // of 4 at 44100 Hz make 44100 frames, or 1 second.
            format.seconds = static_cast<double>(size / static_cast<std::uint64_t>(blockAlign)) /
                             format.sampleRate;
            return format;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

// The first page carries the identification header; the granule position of
// the last page is the number of samples per channel.
std::optional<ClipFormat> ProbeOgg(std::span<const std::byte> bytes, std::string& error) {
    constexpr std::size_t kSegmentCount = 26;
    if (bytes.size() < kSegmentCount + 1) {
        error = "truncated Ogg page";
        return std::nullopt;
    }
    // The byte at 26 counts the entries of the segment table, which starts at 27, and the packet
    // follows that table. With one entry the packet starts at 28, so the channel count is at 39
    // and the sample rate at 40.
    const std::size_t packet =
        kSegmentCount + 1 + std::to_integer<std::size_t>(bytes[kSegmentCount]);
    if (packet + 16 > bytes.size() || std::to_integer<int>(bytes[packet]) != 1 ||
        !HasTag(bytes, packet + 1, "vorbis")) {
        error = "Ogg stream is not Vorbis";
        return std::nullopt;
    }
    ClipFormat format;
    format.container = ClipFormat::Container::OggVorbis;
    format.channels = std::to_integer<int>(bytes[packet + 11]);
    format.sampleRate = static_cast<int>(ReadLittleEndian(bytes, packet + 12, 4));
    if (format.channels <= 0 || format.sampleRate <= 0) {
        error = "impossible Vorbis format values";
        return std::nullopt;
    }
    // Searches backwards, so the first usable page found is the last in the file. The first
    // position tried is 27 bytes before the end, which keeps the eight bytes read at offset 6 in
    // bounds.
    for (std::size_t at = bytes.size() - kSegmentCount; at-- > 0;) {
        if (!HasTag(bytes, at, "OggS")) continue;
        const std::uint64_t samples = ReadLittleEndian(bytes, at + 6, 8);
        // All ones marks a page on which no packet ends.
        if (samples == ~std::uint64_t{0}) continue;
        format.seconds = static_cast<double>(samples) / format.sampleRate;
        return format;
    }
    error = "no Ogg page gives the length";
    return std::nullopt;
}

}  // namespace

std::optional<ClipFormat> ClipFormat::Probe(std::span<const std::byte> bytes, std::string& error) {
    if (HasTag(bytes, 0, "RIFF")) return ProbeWav(bytes, error);
    if (HasTag(bytes, 0, "OggS")) return ProbeOgg(bytes, error);
    error = "neither a WAV nor an Ogg Vorbis file";
    return std::nullopt;
}

}  // namespace engine
