/*
 * Sends log lines to a sink or to stderr, and counts faults. WriteLog looks only at `logEnabled`;
 * `debugLogEnabled` is tested by the header's templates before they format. Faults go straight to
 * stderr, past both switches and the sink.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
bool debugLogEnabled = false;
bool logEnabled = true;
std::int64_t faults = 0;
std::function<void(LogLevel, std::string_view)> logSink;

void WriteToStderr(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a NUL, so its length goes along as the precision, which printf
    // expects as an int.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
}  // namespace

void SetDebugLogEnabled(bool enabled) { debugLogEnabled = enabled; }
bool DebugLogEnabled() { return debugLogEnabled; }
void SetLogEnabled(bool enabled) { logEnabled = enabled; }
bool LogEnabled() { return logEnabled; }
// An empty function brings stderr back, since WriteLog tests the sink before calling it.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) { logSink = std::move(sink); }

void WriteLog(LogLevel level, std::string_view line) {
    if (!logEnabled) return;
    if (logSink) {
        logSink(level, line);
    } else {
        WriteToStderr(level, line);
    }
}

void ReportFault(std::string_view where, const std::exception& error) {
    ++faults;
    std::fprintf(stderr, "fault in %.*s: %s\n", static_cast<int>(where.size()), where.data(), error.what());
}

// Used by the catch-all in Guarded, where no std::exception is at hand to give a message.
void ReportFault(std::string_view where) {
    ++faults;
    std::fprintf(stderr, "fault in %.*s: unknown exception\n", static_cast<int>(where.size()), where.data());
}

std::int64_t FaultCount() { return faults; }
void ResetFaultCount() { faults = 0; }

}  // namespace engine
