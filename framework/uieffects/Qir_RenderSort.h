#pragma once

namespace framework {

// Something outside the UI canvases that takes part in a window's draw order (an
// effect's renderer), so the window manager can renumber it with the canvases.
class Qir_RenderSort {
public:
    virtual ~Qir_RenderSort() = default;
    virtual int sortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
};

}  // namespace framework
