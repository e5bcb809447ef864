#pragma once

namespace engine {

// Bounds on what a Tiled file may ask for, so a corrupt or hostile file gives an error
// instead of exhausting memory or overflowing cell arithmetic.
struct TiledLimits {
    static constexpr int kMaxSide = 4096;                // cells along one side of a map or layer
    static constexpr long long kMaxCells = 1LL << 20;    // cells in one tile layer
    static constexpr int kMaxTilePixels = 4096;          // tile width or height
    static constexpr int kMaxChunkCoordinate = 1 << 20;  // columns and rows of infinite chunks
    static constexpr double kMaxPixels = 1e9;            // object coordinates and sizes
    static constexpr int kMaxGroupDepth = 32;            // nested group layers
};

}  // namespace engine
