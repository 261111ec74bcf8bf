/*
 * Reads sprite geometry from SVG headers and keeps it in one process-wide cache keyed by name. Get
 * fills the cache on a miss, while Exists asks the disk and leaves the cache untouched.
 */
#include "game/util/GameSprites.h"

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/SvgHeader.h"
#include "game/util/AssetsDirectory.h"

namespace taptail {

std::string GameSprites::Directory() {
    return (AssetsDirectory::Path() / "sprites").string();
}

bool GameSprites::Exists(const std::string& name) {
    // Taking an error code makes the check return false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(Directory() + "/" + name + ".svg", ignored);
}

std::map<std::string, engine::Sprite>& GameSprites::Cache() {
    static std::map<std::string, engine::Sprite> cache;
    return cache;
}

const engine::Sprite& GameSprites::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    engine::Sprite sprite;
    sprite.name = name;
    if (auto header = engine::SvgHeader::Read(Directory() + "/" + name + ".svg"))
        sprite = engine::Sprite::Whole(name, header->size, header->border);
    else
        engine::Log::Error("Cannot read sprite " + name);
    // Failures are cached too, so they are not retried. Map entries stay put on insertion, so
    // references returned earlier remain valid.
    return cache.emplace(name, std::move(sprite)).first->second;
}

}  // namespace taptail
