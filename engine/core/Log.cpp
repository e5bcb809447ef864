/*
 * Sends each log line to stderr, if that is enabled and the line severe enough, then to the
 * registered sinks, all under one process-wide mutex. Sinks are held as raw pointers, so each must
 * be removed before it dies; the capturing sink does this in its destructor. It guards its entries
 * with a mutex of its own, taken after the log's when a line arrives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    bool stderrEnabled = true;
    LogSeverity stderrThreshold = Log::kDefaultStderrThreshold;
};

// Built on first use, so logging also works during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Warning: return "[warning] ";
        case LogSeverity::Error: return "[error] ";
        case LogSeverity::Debug: return "[debug] ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.stderrEnabled && severity >= state.stderrThreshold) {
        // The precision bounds the read, as a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", Prefix(severity), static_cast<int>(line.size()), line.data());
    }
    // The mutex is not recursive and still held here, so a sink that logged would lock it twice.
    for (LogSink* sink : state.sinks) sink->Write(severity, line);
}

void Log::AddSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Drops every occurrence of the sink; an unknown one changes nothing.
    std::erase(state.sinks, sink);
}

bool Log::SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.stderrEnabled, enabled);
}

LogSeverity Log::SetStderrThreshold(LogSeverity least) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.stderrThreshold, least);
}

// True only if this sink itself turned stderr off. With two nested, the inner gets false from the
// exchange, so only the outer turns stderr back on.
CapturingLogSink::CapturingLogSink(bool silenceStderr) : m_silenced(silenceStderr && Log::SetStderrEnabled(false)) {
    Log::AddSink(this);
}

CapturingLogSink::~CapturingLogSink() {
    // Taking the log's lock waits out a Write in progress before the entries are destroyed.
    Log::RemoveSink(this);
    if (m_silenced) Log::SetStderrEnabled(true);
}

void CapturingLogSink::Write(LogSeverity severity, std::string_view line) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back({severity, std::string(line)});
}

std::vector<CapturingLogSink::Entry> CapturingLogSink::Entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

bool CapturingLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.line.find(text) != std::string::npos; });
}

bool CapturingLogSink::Contains(LogSeverity severity, std::string_view text) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.severity == severity && e.line.find(text) != std::string::npos;
    });
}

size_t CapturingLogSink::Count(LogSeverity severity) const {
    std::lock_guard lock(m_mutex);
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.severity == severity; }));
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace engine
