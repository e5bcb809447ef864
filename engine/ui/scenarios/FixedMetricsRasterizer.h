#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextRasterizer.h"

namespace engine {

// A rasterizer with made-up metrics for tests and benchmarks: every character is half
// the pixel size wide (Thai marks above and below take no room), a line is the pixel
// size tall, and each request gets a texture id of its own. It keeps the requests.
class FixedMetricsRasterizer final : public TextRasterizer {
public:
    struct Request {
        std::string text;
        TextStyle style;
    };

    static float Advance(const TextStyle& style) { return static_cast<float>(style.pixelSize) * 0.5f; }

    TextRun Rasterize(std::string_view text, const TextStyle& style) override;
    Vector2 Measure(std::string_view text, const TextStyle& style) override;
    int LineHeight(const TextStyle& style) override { return style.pixelSize; }

    const std::vector<Request>& requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

private:
    std::vector<Request> m_requests;
};

}  // namespace engine
