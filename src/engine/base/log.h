#pragma once
// The debug log and the fault counter.
//
// The debug log is off in play and on for developers (a setting). Faults always reach stderr: a fault is an
// exception that the frame loop caught at a callback's edge, and every test fails on one.

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

void SetDebugLogEnabled(bool enabled);
bool DebugLogEnabled();
// The whole log, errors too; on unless a caller silences it. Faults are no log lines and still reach stderr.
void SetLogEnabled(bool enabled);
bool LogEnabled();
// Where log lines go (stderr unless replaced, e.g. by a test that reads them).
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (DebugLogEnabled()) WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (DebugLogEnabled()) WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
// Errors are written even when the debug log is off.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Counts a fault and reports it on stderr. `where` names the callback's edge ("Update of Button", "task Run").
void ReportFault(std::string_view where, const std::exception& error);
void ReportFault(std::string_view where);
std::int64_t FaultCount();
void ResetFaultCount();

// Runs a callback at its edge: an exception becomes a fault and the caller goes on.
template <class Callable>
bool Guarded(std::string_view where, Callable&& callable) {
    try {
        std::forward<Callable>(callable)();
        return true;
    } catch (const std::exception& error) {
        ReportFault(where, error);
    } catch (...) {
        ReportFault(where);
    }
    return false;
}

}  // namespace engine
