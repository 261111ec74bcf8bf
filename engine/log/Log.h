#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// The engine's log: plain lines and error lines. Lines go to stderr unless a
// sink is installed; tests install a LogCapture to assert on exact lines.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Replaces the current sink and returns the previous one.
    static Sink SetSink(Sink sink);
    static void WriteToStderr(const LogLine& line);
    static void Discard(const LogLine& line);
};

// Collects every line written while it lives and restores the previous sink.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace engine
