/*
 * Turns the text of a tap file into a list of timed actions, refusing the whole script at the
 * first malformed line. Load checks the path and size, reads the text and hands it to Parse, which
 * cuts each line's comment, splits the rest into words and picks the action by its first or second
 * word. Failure is an empty optional with a message in error.
 */
#include "game/app/TapScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace taptail {
namespace {

// The whole word must be a finite number. std::stod alone would read "1.5x" as 1.5, so the count
// of characters used is compared with the length; "inf" and "nan" do parse and are turned away by
// isfinite.
bool ReadNumber(const std::string& word, double& value) {
    std::size_t used = 0;
    try {
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && std::isfinite(value);
}

}  // namespace

// The match is case-sensitive: "p" names a key, "P" does not.
std::optional<engine::Key> TapScript::KeyNamed(const std::string& name) {
    if (name == "escape") return engine::Key::Escape;
    if (name == "p") return engine::Key::P;
    if (name == "shift") return engine::Key::Shift;
    return std::nullopt;
}

std::optional<TapScript> TapScript::Parse(const std::string& text, std::string& error) {
    TapScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Cut before the split, so a '#' ends the line even inside typed text: "2 type Name a#b"
        // types "a".
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty()) continue;

        auto fail = [&](const std::string& why) {
            constexpr std::size_t kShown = 80;
            std::string shown = line.substr(0, kShown);
            if (line.size() > kShown) shown += "...";
            error = "line " + std::to_string(number) + ": " + why + ": \"" + shown + "\"";
            return std::nullopt;
        };
        Tap tap;
        tap.line = number;
        if (words[0] == "scene") {
            if (words.size() != 2) return fail("expected \"scene NAME\"");
            tap.kind = Kind::Scene;
            tap.element = words[1];
            // A scene line has no time of its own, so it skips the number and order checks below;
            // its time stays 0.
            script.taps.push_back(tap);
            continue;
        }
        if (!ReadNumber(words[0], tap.time) || tap.time < 0)
            return fail("expected a time in seconds, 0 or more");
        if (words.size() >= 2 && words[1] == "click") {
            if (words.size() != 3) return fail("expected \"TIME click NAME\"");
            tap.kind = Kind::Click;
            tap.element = words[2];
        } else if (words.size() >= 2 && words[1] == "hold") {
            if (words.size() != 4 || !ReadNumber(words[3], tap.holdSeconds) || tap.holdSeconds < 0)
                return fail("expected \"TIME hold NAME SECONDS\"");
            tap.kind = Kind::Hold;
            tap.element = words[2];
        } else if (words.size() >= 2 && words[1] == "key") {
            // The name is only checked here; the tap keeps the word, not the key.
            if (words.size() != 4 || !KeyNamed(words[2]) ||
                !ReadNumber(words[3], tap.holdSeconds) || tap.holdSeconds < 0)
                return fail("expected \"TIME key escape|p|shift SECONDS\"");
            tap.kind = Kind::Key;
            tap.element = words[2];
        } else if (words.size() >= 2 && words[1] == "type") {
            if (words.size() < 4) return fail("expected \"TIME type NAME TEXT\"");
            tap.kind = Kind::Type;
            tap.element = words[2];
            for (std::size_t i = 3; i < words.size(); ++i)
                tap.text += (i > 3 ? " " : "") + words[i];
        } else if (words.size() == 3) {
            double x = 0, y = 0;
            if (!ReadNumber(words[1], x) || !ReadNumber(words[2], y))
                return fail("expected a screen point \"x y\"");
            // Only this form sets point; a lone time leaves it empty.
            tap.point = engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
        } else if (words.size() != 1) {
            return fail(
                "expected \"TIME\", \"TIME X Y\", \"TIME click NAME\", \"TIME hold NAME "
                "SECONDS\", \"TIME key KEY SECONDS\", \"TIME type NAME TEXT\" or \"scene NAME\"");
        }
        // Equal times pass. After a scene line the clock starts again, so "5", "scene A", "0.5" is
        // in order.
        if (!script.taps.empty() && script.taps.back().kind != Kind::Scene &&
            tap.time < script.taps.back().time)
            return fail("taps must be in time order");
        script.taps.push_back(tap);
    }
    return script;
}

std::optional<TapScript> TapScript::Load(const std::string& path, std::string& error) {
    std::error_code typeError;
    if (!std::filesystem::is_regular_file(path, typeError)) {
        error = "the tap file " + path +
                (std::filesystem::exists(path, typeError) ? " is not a regular file"
                                                          : " does not exist");
        return std::nullopt;
    }
    // When the size cannot be read, file_size returns the largest value of its type, so that file
    // is refused here too. Exactly 4 MiB still passes.
    if (std::filesystem::file_size(path, typeError) > kMaxFileBytes) {
        error = "the tap file " + path + " is larger than " + std::to_string(kMaxFileBytes >> 20) +
                " MiB";
        return std::nullopt;
    }
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the tap file " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto script = Parse(text.str(), error);
    if (!script) error = path + ": " + error;
    return script;
}

}  // namespace taptail
