#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// In rising order: Debug is for what happens every hit or frame.
enum class LogSeverity { Debug, Log, Warning, Error };

// A destination for log lines. Sinks are called under the log's lock, so a sink
// must not log itself.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogSeverity severity, std::string_view line) = 0;
};

// The engine log: four severities, any number of sinks. Stderr is the default sink and
// shows warnings and errors unless told otherwise; the other sinks get every line. Tests
// attach a CapturingLogSink to read what was written.
class Log final {
public:
    static constexpr LogSeverity kDefaultStderrThreshold = LogSeverity::Warning;

    static void Debug(std::string_view line) { Write(LogSeverity::Debug, line); }
    static void Info(std::string_view line) { Write(LogSeverity::Log, line); }
    static void Warning(std::string_view line) { Write(LogSeverity::Warning, line); }
    static void Error(std::string_view line) { Write(LogSeverity::Error, line); }
    static void Write(LogSeverity severity, std::string_view line);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Answers the previous setting.
    static bool SetStderrEnabled(bool enabled);
    // The least severity stderr shows; answers the previous setting.
    static LogSeverity SetStderrThreshold(LogSeverity least);
};

// Keeps every line written while it is attached; attaches on construction and,
// unless asked otherwise, keeps stderr quiet meanwhile.
class CapturingLogSink final : public LogSink {
public:
    struct Entry {
        LogSeverity severity;
        std::string line;
    };

    explicit CapturingLogSink(bool silenceStderr = true);
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogSeverity severity, std::string_view line) override;

    std::vector<Entry> Entries() const;
    // True when some line of that severity contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogSeverity severity, std::string_view text) const;
    size_t Count(LogSeverity severity) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    bool m_silenced;
};

}  // namespace engine
