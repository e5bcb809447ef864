#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Durations of frames, in seconds, for a frame-time report: median and percentiles.
class FrameTimes final {
public:
    void Add(double seconds) { m_samples.push_back(seconds); }
    void Clear() { m_samples.clear(); }
    size_t Count() const { return m_samples.size(); }
    bool Empty() const { return m_samples.empty(); }

    // The nearest-rank percentile, p in 0..100; 0 without samples.
    double Percentile(double p) const;
    double Median() const { return Percentile(50.0); }
    double Mean() const;

private:
    std::vector<double> m_samples;
};

}  // namespace engine
