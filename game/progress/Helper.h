#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/progress/SaveFile.h"
#include "game/util/BoundedJson.h"

namespace taptail {

// Whole-record persistence in the data directory and the reachability test.
// A record type T is saved through to_json(nlohmann::json&, const T&) and
// loaded through from_json(const nlohmann::json&, T&), found by lookup in
// T's namespace; from_json may throw to reject a damaged record.
class Helper {
  public:
    Helper() = delete;

    // The data directory and the name joined as "{0}/{1}".
    static std::string GetFilePath(const std::string& fileName);

    // Writes the whole record as JSON, atomically. False, with an error line,
    // when the write fails; the previous file then stays in place.
    template <class T>
    static bool Save(const T& data, const std::string& fileName) {
        return SaveFile(GetFilePath(fileName)).Write(nlohmann::json(data).dump(2) + "\n");
    }

    // Fills data from the file (or its backup when the file is damaged) and
    // says which; with Missing or Lost, data is left untouched.
    template <class T>
    static SaveFile::ReadOutcome LoadRecord(const std::string& fileName, T& data) {
        std::optional<T> loaded;
        const SaveFile::ReadOutcome outcome =
            SaveFile(GetFilePath(fileName)).Read([&](const std::string& text) {
                return ParseRecord(text, loaded);
            });
        if (loaded) data = std::move(*loaded);
        return outcome;
    }
    // False, leaving data untouched, when there is no usable copy.
    template <class T>
    static bool Load(const std::string& fileName, T& data) {
        const SaveFile::ReadOutcome outcome = LoadRecord(fileName, data);
        return outcome == SaveFile::ReadOutcome::Loaded ||
               outcome == SaveFile::ReadOutcome::Restored;
    }

    // False while no game server and request key are set (said once in the
    // log). Otherwise true when a network interface that can reach the
    // server is up and has an address: any but loopback, or loopback too
    // when the server is on this machine. It makes no connection.
    static bool IsOnline();
    // Test hook: replaces the reachability test; an empty function restores it.
    static void SetOnlineCheckForTests(std::function<bool()> check);

    // Reads a record's text into loaded; nothing when it is good, else the
    // reason, which names where the text breaks, never what it holds (a
    // record carries an access token).
    template <class T>
    static std::optional<std::string> ParseRecord(const std::string& text, std::optional<T>& loaded) {
        try {
            T data = BoundedJson::Parse(text).template get<T>();
            loaded = std::move(data);
            return std::nullopt;
        } catch (const nlohmann::json::parse_error& error) {
            return "not valid JSON at byte " + std::to_string(error.byte);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    }
};

}  // namespace taptail
