/*
 * Plays matches in forked worker processes and hands their reports to the sink in match order. The
 * workers take indices from a counter in shared memory and send fixed-size records down one pipe.
 * The parent reads until the pipe ends, holding back records that arrive ahead of their turn. A
 * failed match stops further indices from being handed out, and the sink then gets only the
 * matches before it.
 */
#include "game/sim/SimWorkers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <type_traits>
#include <vector>

#include "game/sim/Simulator.h"

namespace hushvale {
namespace {

constexpr size_t kErrorBytes = 256;

// What a worker sends back for one match. The workers are forks of this process, so a report
// travels as its bytes.
struct WorkerRecord {
    int index = 0;
    bool played = false;
    MatchReport report;
    char error[kErrorBytes] = {};
};
static_assert(std::is_trivially_copyable_v<MatchReport>);
// A pipe write of at most PIPE_BUF bytes is never interleaved with another worker's.
static_assert(sizeof(WorkerRecord) <= PIPE_BUF);

// The index of the next match nobody has taken, shared by the workers.
class SharedCounter final {
public:
    // A shared anonymous mapping stays common to the parent and its forks, where ordinary memory
    // would become a separate copy in each. If it fails, m_next stays null and Ready tells.
    SharedCounter() {
        void* memory = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory != MAP_FAILED) m_next = new (memory) std::atomic<int>(0);
    }
    ~SharedCounter() {
        if (m_next) munmap(m_next, sizeof(std::atomic<int>));
    }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;

    bool Ready() const { return m_next != nullptr; }
    // The atomic add gives each worker a different index, in rising order; past the last match the
    // values simply run on beyond the count.
    int Take() { return m_next->fetch_add(1); }
    void StopAt(int count) { m_next->store(count); }

private:
    static_assert(std::atomic<int>::is_always_lock_free, "shared between processes");
    std::atomic<int>* m_next = nullptr;
};

// Tries again only when a signal interrupted the write before anything was sent; a short write
// counts as failure.
bool WriteRecord(int fd, const WorkerRecord& record) {
    ssize_t written;
    do {
        written = write(fd, &record, sizeof record);
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(sizeof record);
}

// False at the end of the pipe (every worker gone).
bool ReadRecord(int fd, WorkerRecord& record) {
    auto* bytes = reinterpret_cast<char*>(&record);
    size_t done = 0;
    // A read may return part of a record, so the bytes are gathered until it is full.
    while (done < sizeof record) {
        const ssize_t got = read(fd, bytes + done, sizeof record - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

[[noreturn]] void Work(const Simulator& simulator, SharedCounter& counter, int count, int fd) {
    for (int index = counter.Take(); index < count; index = counter.Take()) {
        WorkerRecord record;
        record.index = index;
        std::string error;
        if (const std::optional<MatchReport> report = simulator.PlayMatch(index, error)) {
            record.played = true;
            record.report = *report;
        } else {
            // A message longer than 255 bytes is cut, which keeps the record's size fixed.
            std::snprintf(record.error, sizeof record.error, "%s", error.c_str());
        }
        if (!WriteRecord(fd, record) || !record.played) break;
    }
    // No exit handlers: they belong to the parent, and so does everything buffered for its output.
    _exit(0);
}

}  // namespace

bool SimWorkers::Play(int count, const ReportSink& sink, std::string& error) const {
    SharedCounter counter;
    int pipeEnds[2];
    if (!counter.Ready() || pipe(pipeEnds) != 0) {
        error = "could not set up the worker processes";
        return false;
    }
    // Empties the output buffers first, so the forks do not inherit copies of unwritten text.
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    for (int started = 0; started < std::min(m_workers, count); ++started) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            Work(m_simulator, counter, count, pipeEnds[1]);
        }
        // Workers already started carry on alone, since the shared counter lets any number of them
        // cover all the matches.
        if (pid < 0) break;
        workers.push_back(pid);
    }
    // The parent's write end must be closed, or the pipe would never report its end and the
    // reading loop would wait forever.
    close(pipeEnds[1]);

    std::map<int, WorkerRecord> early;  // finished before an earlier match
    int next = 0;
    int failedAt = count;
    std::string failure;
    for (WorkerRecord record; ReadRecord(pipeEnds[0], record);) {
        // Keeps the lowest failed index, whatever order the failures arrive in. Indices are handed
        // out in rising order, so the matches before it are already taken and their records can
        // still come in.
        if (!record.played && record.index < failedAt) {
            failedAt = record.index;
            failure = record.error;
            counter.StopAt(count);
        }
        early[record.index] = record;
        // Passes on every report whose turn has come: if 2 arrives first it waits, 0 goes straight
        // out, and 1 then releases both itself and 2. The bound at failedAt keeps a failed record
        // from the sink.
        for (auto found = early.find(next); next < failedAt && found != early.end(); found = early.find(next)) {
            sink(found->second.report);
            early.erase(found);
            ++next;
        }
    }
    close(pipeEnds[0]);
    for (const pid_t pid : workers) waitpid(pid, nullptr, 0);

    if (next == count) return true;
    // Reaching the failed match means all the earlier ones were delivered, so its own message is
    // the one to report. Otherwise a record is absent, and next + 1 names the first such match,
    // counted from 1.
    if (next == failedAt)
        error = failure;
    else if (workers.empty())
        error = "could not start a worker process";
    else
        error = "a worker process stopped during match " + std::to_string(next + 1);
    return false;
}

}  // namespace hushvale
