/*
 * Stores a packed atlas as raw pixels plus a JSON record, and checks one against the other when
 * reading back. KeyBuilder sums up the inputs in a running hash, and both file names come from
 * that key. Read takes the record first, checks format, key, size and sprite rectangles, then
 * hands the pixels out in bands while hashing them. Load is Read with a reader that gathers the
 * bands into one image. Save and Read must hash alike, since the recorded hash is compared with
 * the recomputed one.
 */
#include "engine/render/AtlasCache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Bumped whenever the cached files change their meaning.
constexpr int kFormat = 1;
// Changing either constant changes the keys and the recorded hashes, so atlases cached before
// would no longer be found.
constexpr std::uint64_t kOffset = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;
// Bytes read at a time from a cached picture.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

// FNV-1a over whole words, then the tail byte by byte: quick enough for a
// large picture at every start, and a changed byte changes the hash.
std::uint64_t Mix(std::uint64_t hash, std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        // Copied rather than cast, because the bytes need not be aligned for a 64-bit read. The
        // word takes the machine's byte order, and so does the hash.
        std::memcpy(&word, bytes.data() + i, sizeof word);
        hash = (hash ^ word) * kPrime;
    }
    for (; i < bytes.size(); ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kPrime;
    return hash;
}

// A number is exactly one 8-byte word, so this adds a single mixing step and never reaches the
// byte tail.
std::uint64_t MixNumber(std::uint64_t hash, std::uint64_t number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    return Mix(hash, {bytes, sizeof bytes});
}

// No leading zeros: 255 gives "ff". Read compares hashes as this text, so both sides have to be
// formatted here.
std::string Hex(std::uint64_t value) {
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

// Nullopt means the file could not be opened, which Read takes quietly as nothing cached. An empty
// file gives an empty string instead, which fails to parse and is logged.
std::optional<std::string> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Written beside the target and renamed over it, so that a reader never
// sees half a file.
bool WriteAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename. A write that
        // fails here returns early and leaves an existing target untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

// EntryFrom reads these arrays by position, so a change of order here needs the same change there
// and a new kFormat.
nlohmann::json ToJson(const SpriteAtlas::Entry& entry) {
    const SpriteBorder& b = entry.border;
    return {{"rect", {entry.rect.x, entry.rect.y, entry.rect.w, entry.rect.h}},
            {"unitSize", {entry.unitSize.x, entry.unitSize.y}},
            {"border", {b.left, b.bottom, b.right, b.top}}};
}

// Missing keys and wrong types throw from the JSON library, bad lengths and rectangles from here;
// Read catches them all and rejects the whole record. A sprite may touch the edge: in a picture 64
// wide, x 48 with w 16 passes and w 17 does not.
SpriteAtlas::Entry EntryFrom(const nlohmann::json& json, int width, int height) {
    const auto rect = json.at("rect").get<std::vector<int>>();
    const auto unit = json.at("unitSize").get<std::vector<float>>();
    const auto border = json.at("border").get<std::vector<float>>();
    if (rect.size() != 4 || unit.size() != 2 || border.size() != 4)
        throw std::invalid_argument("malformed sprite");
    const PixelRect r{rect[0], rect[1], rect[2], rect[3]};
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > width || r.y + r.h > height)
        throw std::invalid_argument("sprite outside the picture");
    return {r, {unit[0], unit[1]}, {border[0], border[1], border[2], border[3]}};
}

}  // namespace

// The scale enters by its exact bits, so even the smallest change of it leads to another key.
AtlasCache::KeyBuilder::KeyBuilder(float pixelsPerUnit)
    : hash_(MixNumber(MixNumber(kOffset, kFormat), std::bit_cast<std::uint32_t>(pixelsPerUnit))) {}

void AtlasCache::KeyBuilder::Add(std::string_view name, std::string_view content) {
    // The length after each text marks where it ends: name "ab" with content "c" and name "a" with
    // content "bc" hash differently. The order of the Add calls counts too, so callers must feed
    // the pictures in a stable order.
    hash_ = MixNumber(Mix(hash_, name), name.size());
    hash_ = MixNumber(Mix(hash_, content), content.size());
}

std::string AtlasCache::KeyBuilder::key() const {
    return Hex(hash_);
}

std::uint64_t AtlasCache::Hash(std::string_view bytes) {
    return Mix(kOffset, bytes);
}

fs::path AtlasCache::PicturePath(const std::string& key) const {
    return folder_ / ("atlas-" + key + ".rgba");
}

fs::path AtlasCache::RecordPath(const std::string& key) const {
    return folder_ / ("atlas-" + key + ".json");
}

bool AtlasCache::Load(const std::string& key, PixelImage& image, Entries& entries) const {
    PixelImage loaded;
    // The bands land in a local image, because the hash is known only after the last one; on
    // failure the caller's image stays as it was.
    const bool read = Read(key, entries,
                           {[&](int width, int height) { loaded = PixelImage(width, height); },
                            [&](int top, const PixelImage& band) { loaded.Blit(band, 0, top); }});
    if (read) image = std::move(loaded);
    return read;
}

bool AtlasCache::Read(const std::string& key, Entries& entries, const Reader& reader) const {
    const std::optional<std::string> record = ReadBytes(RecordPath(key));
    if (!record) return false;  // nothing cached yet
    // With exceptions turned off, broken text yields a discarded value, which the is_object test
    // below turns away.
    const auto json = nlohmann::json::parse(*record, nullptr, false);
    const auto mismatch = [&](const std::string& why) {
        Log::Error("Sprite cache " + RecordPath(key).string() + " " + why + "; rasterising again");
        return false;
    };
    if (!json.is_object() || json.value("format", 0) != kFormat || json.value("key", "") != key)
        return mismatch("is not a record of this atlas");
    const int width = json.value("width", 0), height = json.value("height", 0);
    // Negative sizes are clamped before the cast, which would otherwise turn them into huge
    // unsigned numbers.
    const std::uint64_t bytes = static_cast<std::uint64_t>(std::max(0, width)) *
                                static_cast<std::uint64_t>(std::max(0, height)) * 4;
    std::error_code error;
    if (width <= 0 || height <= 0 || json.value("bytes", std::uint64_t{0}) != bytes ||
        fs::file_size(PicturePath(key), error) != bytes || error)
        return mismatch("does not match the size of its picture");
    Entries read;
    try {
        for (const auto& [name, entry] : json.at("sprites").items())
            read[name] = EntryFrom(entry, width, height);
    } catch (const std::exception&) {
        return mismatch("has a malformed sprite list");
    }
    reader.begin(width, height);
    // An even number of rows per band keeps each band a whole number of the
    // hash's words, so hashing band after band sums up the same as the whole.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // A width of 3 makes 12-byte rows, not whole words, but two rows make 24. Rows wider than a
    // band still go two at a time. Only the last band may be odd, and its tail is the tail of the
    // whole picture.
    const int bandRows = std::max(2, static_cast<int>(kBandBytes / rowBytes) / 2 * 2);
    std::ifstream in(PicturePath(key), std::ios::binary);
    std::uint64_t hash = kOffset;
    PixelImage band;
    for (int top = 0; top < height; top += bandRows) {
        if (band.height != std::min(bandRows, height - top))
            band = PixelImage(width, std::min(bandRows, height - top));
        char* pixels = reinterpret_cast<char*>(band.pixels.data());
        const std::size_t size = band.pixels.size() * sizeof(std::uint32_t);
        // A short read fails as well, so a file that shrank since the size check is caught here.
        if (!in.read(pixels, static_cast<std::streamsize>(size)))
            return mismatch("does not match its picture");
        hash = Mix(hash, {pixels, size});
        reader.band(top, band);
    }
    if (json.value("hash", "") != Hex(hash)) return mismatch("does not match its picture");
    // Assigned only after the hash matched, so a failed read leaves the caller's entries alone.
    entries = std::move(read);
    return true;
}

bool AtlasCache::Save(const std::string& key, const PixelImage& image,
                      const Entries& entries) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::string_view pixels(reinterpret_cast<const char*>(image.pixels.data()),
                                  image.pixels.size() * sizeof(std::uint32_t));
    // Made an object explicitly, so that an atlas without sprites is stored as {} and not as null.
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& [name, entry] : entries) sprites[name] = ToJson(entry);
    const nlohmann::json record{{"format", kFormat},      {"key", key},
                                {"width", image.width},   {"height", image.height},
                                {"bytes", pixels.size()}, {"hash", Hex(Hash(pixels))},
                                {"sprites", sprites}};
    // The picture first: the record names a picture only once it is there.
    if (error || !WriteAtomically(PicturePath(key), pixels) ||
        !WriteAtomically(RecordPath(key), record.dump())) {
        Log::Error("Cannot keep the sprite atlas in " + folder_.string());
        return false;
    }
    return true;
}

}  // namespace engine
