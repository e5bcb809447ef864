/*
 * Computes percentiles and the mean over recorded frame durations.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

double FrameTimes::Percentile(double p) const {
    if (m_samples.empty()) return 0.0;
    std::vector<double> sorted = m_samples;
    std::sort(sorted.begin(), sorted.end());
    const double clamped = std::clamp(p, 0.0, 100.0);
    // Rank counts from 1: the 50th percentile of 4 samples is rank 2, index 1. A p of 0 gives rank
    // 0, which is raised to 1, the smallest sample.
    const auto rank = static_cast<size_t>(std::ceil(clamped / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::max<size_t>(rank, 1) - 1];
}

double FrameTimes::Mean() const {
    if (m_samples.empty()) return 0.0;
    return std::accumulate(m_samples.begin(), m_samples.end(), 0.0) / static_cast<double>(m_samples.size());
}

}  // namespace engine
