/*
 * Forks and executes a program with its output sent to two temporary files, then reaps it and
 * reads the files back. The constructor prepares files, arguments and environment before it forks.
 * Wait polls until the child ends, and Collect turns the wait status into a Result. They share
 * m_pid, which is positive while there is a child to reap and -1 afterwards, so that a later Kill
 * or Signal does nothing.
 */
#include "support/ChildProcess.h"

#include "support/TempDirectory.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace engine::test {
namespace {

// Shells also give this code for a command they cannot find.
constexpr int kExecFailed = 127;
constexpr std::chrono::milliseconds kPollInterval(10);

std::filesystem::path OutputFile(const char* stream) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hv-child-XXXXXX").string() + stream;
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkstemps replaces the X's in place, so it needs a writable buffer, and the suffix length (4
    // for ".out") to find them.
    const int descriptor = mkstemps(buffer.data(), static_cast<int>(std::string(stream).size()));
    if (descriptor >= 0) close(descriptor);
    return std::filesystem::path(buffer.data());
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void BecomeChild(const std::filesystem::path& program, const std::filesystem::path& out,
                              const std::filesystem::path& err, char* const* argv, char* const* envp) {
    const int outDescriptor = open(out.c_str(), O_WRONLY | O_TRUNC);
    const int errDescriptor = open(err.c_str(), O_WRONLY | O_TRUNC);
    dup2(outDescriptor, STDOUT_FILENO);
    dup2(errDescriptor, STDERR_FILENO);
    execve(program.c_str(), argv, envp);
    // Reached only when execve fails. _exit skips the exit handlers and stdio flushing that belong
    // to the parent.
    _exit(kExecFailed);
}

// The test's environment with the overrides in place of the same names.
std::vector<std::string> Merged(const ChildProcess::Environment& overrides) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        // "HOME=/root" is looked up as HOME and dropped when overridden, so the name does not
        // appear twice.
        if (!overrides.contains(entry.substr(0, entry.find('=')))) variables.push_back(entry);
    }
    for (const auto& [name, value] : overrides) variables.push_back(name + "=" + value);
    return variables;
}

// The pointers borrow from `words`, which must outlive them unchanged; execve needs the closing
// null.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const Environment& environment)
    : m_outFile(OutputFile(".out")), m_errFile(OutputFile(".err")) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = Merged(environment);
    // Built before the fork because allocating in the child would not be async-signal-safe.
    const std::vector<char*> argv = Pointers(words);
    const std::vector<char*> envp = Pointers(variables);
    m_pid = fork();
    if (m_pid == 0) BecomeChild(program, m_outFile, m_errFile, argv.data(), envp.data());
}

ChildProcess::~ChildProcess() {
    Kill();
    std::error_code ignored;
    std::filesystem::remove(m_outFile, ignored);
    std::filesystem::remove(m_errFile, ignored);
}

void ChildProcess::Kill() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    // Reaps the child so that no zombie stays and its process id is not signalled again.
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

void ChildProcess::Signal(int signal) const {
    if (m_pid > 0) kill(m_pid, signal);
}

ChildProcess::Result ChildProcess::Wait(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // WNOHANG gives 0 while the child runs. After the deadline's SIGKILL the loop goes on until
    // the child is reaped, so the status reports that signal.
    while (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) kill(m_pid, SIGKILL);
        std::this_thread::sleep_for(kPollInterval);
    }
    m_pid = -1;
    return Collect(status);
}

ChildProcess::Result ChildProcess::Collect(int status) const {
    Result result;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = ReadBytes(m_outFile);
    result.err = ReadBytes(m_errFile);
    return result;
}

ChildProcess::Result ChildProcess::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                       const Environment& environment, std::chrono::seconds limit) {
    // The temporary lives until the Result is built, so the output files are read before its
    // destructor removes them.
    return ChildProcess(program, arguments, environment).Wait(limit);
}

}  // namespace engine::test
