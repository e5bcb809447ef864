#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine::test {

// A program run by a test as a player would start it: its own process, arguments and
// environment, its output kept. Ended by SIGKILL if it is still running when dropped.
class ChildProcess final {
public:
    struct Result {
        int exitCode = -1;  // -1 when ended by a signal
        int signal = 0;
        std::string out;
        std::string err;
    };
    // Variables to set over the test's own environment; an empty value sets it empty.
    using Environment = std::map<std::string, std::string>;

    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const Environment& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the end, killing the child after `limit`.
    Result Wait(std::chrono::seconds limit);
    void Kill();
    // Sends `signal` and leaves the child to end by itself (Wait collects it).
    void Signal(int signal) const;

    // Runs to its end.
    static Result Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const Environment& environment, std::chrono::seconds limit = std::chrono::seconds(60));

private:
    Result Collect(int status) const;

    pid_t m_pid = -1;
    std::filesystem::path m_outFile;
    std::filesystem::path m_errFile;
};

}  // namespace engine::test
