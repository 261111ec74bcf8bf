/*
 * Sends each log line to a single shared sink, which SetSink swaps and LogCapture borrows for its
 * lifetime.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {
namespace {

// The static is built on first use, so logging works even during the start-up of other static
// objects.
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}

void Write(LogLevel level, std::string_view text) {
    // An empty sink drops the line.
    if (auto& sink = CurrentSink()) sink(LogLine{level, std::string(text)});
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::WriteToStderr(const LogLine& line) {
    std::fprintf(stderr, "%s%s\n", line.level == LogLevel::Error ? "error: " : "",
                 line.text.c_str());
}

void Log::Discard(const LogLine&) {}

// The sink holds this, so the capture must stay at its address. Nested captures must end in
// reverse order, or a sink to a dead capture is put back.
LogCapture::LogCapture()
    : previous_(Log::SetSink([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

// Matches the whole line, not a part of it.
bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text == text) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.level == LogLevel::Error && line.text == text) return true;
    return false;
}

}  // namespace engine
