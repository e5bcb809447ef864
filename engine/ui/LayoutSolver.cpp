/*
 * Turns a pre-order range of UiNodes into rectangles and screen matrices. The root is placed from
 * the screen size, then the horizontal axis is finished before the vertical one starts. Within an
 * axis, a backward walk stores preferred sizes in the nodes, and a forward walk lets drivers and
 * parent groups adjust anchors and size deltas before a node's rectangle is computed from them.
 * Both walks rely on parents standing before their children in the vector.
 */
#include "engine/ui/LayoutSolver.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/IPreferredSizeProvider.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine {
namespace {

constexpr LayoutAxis kAxesInOrder[] = {LayoutAxis::Horizontal, LayoutAxis::Vertical};

void SetRectAxis(UiRect& rect, LayoutAxis axis, float min, float size) {
    if (axis == LayoutAxis::Horizontal) {
        rect.x = min;
        rect.width = size;
    } else {
        rect.y = min;
        rect.height = size;
    }
}

}  // namespace

// The range must not be empty, since nodes[begin] is read at once. The solver keeps a pointer to
// the caller's vector, so nodes must not be added or removed while it runs.
void LayoutSolver::Solve(std::vector<UiNode>& nodes, size_t begin, size_t end,
                         const Environment& environment) {
    m_nodes = &nodes;
    m_begin = begin;
    m_end = end;
    m_environment = environment;
    PlaceRoot(nodes[begin]);
    for (LayoutAxis axis : kAxesInOrder) {
        ComputePreferredSizes(axis);
        LayOut(axis);
    }
    ComputeMatrices();
}

// A 1920x1080 screen at scale 2 gives a 960x540 rectangle starting at (-480, -270). The matrix
// doubles that and moves it by (960, 540), so the bottom-left corner lands on pixel (0, 0). The
// scale must not be zero.
void LayoutSolver::PlaceRoot(UiNode& root) {
    RectTransform& rect = *root.rect;
    const float scale = m_environment.context.pixelScale;
    const Vector2 screen = m_environment.screenSize;
    const Vector2 size = screen / scale;
    const Vector2 centre = screen * 0.5f;
    // A root canvas covers the screen with its pivot at the centre, so UI world
    // space is screen pixels.
    rect.m_pivot = {0.5f, 0.5f};
    rect.m_rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    rect.m_parentSize = screen;
    rect.m_anchorReference = centre;
    const Vector3 scale3{scale, scale, 1.0f};
    rect.transform().SetLocalPosition({centre.x, centre.y, rect.transform().localPosition().z});
    rect.transform().SetLocalScale(scale3);
    rect.m_localToScreen = Matrix4x4::TRS({centre.x, centre.y, 0.0f}, Vector3::Zero(), scale3);
}

void LayoutSolver::ComputePreferredSizes(LayoutAxis axis) {
    // Children come after their parent in pre-order, so walking backwards sizes
    // every child before its parent asks.
    for (size_t i = m_end; i-- > m_begin;) {
        UiNode& node = (*m_nodes)[i];
        // Only fitters and layout groups read preferred sizes; a text asked for nothing
        // is never measured.
        const bool read =
            node.fitter || (node.parent != UiNode::kNone && (*m_nodes)[node.parent].layoutGroup);
        if (read)
            node.preferredSize =
                WithAxis(node.preferredSize, axis, PreferredSizeOf(static_cast<int>(i), axis));
    }
}

// A size set on the layout element wins outright, even when it is zero. Otherwise the larger of
// the group's and the provider's answers counts: 120 from the group and 80 from the provider give
// 120.
float LayoutSolver::PreferredSizeOf(int index, LayoutAxis axis) {
    UiNode& node = (*m_nodes)[index];
    if (node.layoutElement) {
        if (const std::optional<float> own = node.layoutElement->preferredSize(axis))
            return *own;
    }
    float preferred = 0.0f;
    if (node.layoutGroup) {
        // In the vertical pass the width passed here is already this solve's result, while the
        // height is still the one from before.
        preferred = node.layoutGroup->PreferredSize(axis, node.rect->rect().size(), LayoutChildrenOf(index));
    }
    if (node.sizeProvider) {
        preferred = std::max(preferred, node.sizeProvider->PreferredSize(axis, m_environment.context));
    }
    return preferred;
}

// The order within a node matters: drivers change the inputs of ComputeRect, and the group needs
// the finished size to arrange its children. Those children come later in the walk, so they pick
// up the anchors and positions the group has just written. The root skips the first two steps
// because PlaceRoot has set its rectangle and it has no parent to measure against.
void LayoutSolver::LayOut(LayoutAxis axis) {
    for (size_t i = m_begin; i < m_end; ++i) {
        UiNode& node = (*m_nodes)[i];
        if (i != m_begin) {
            ApplyDrivers(node, axis);
            ComputeRect(node, axis);
        }
        if (node.layoutGroup)
            ArrangeChildren(static_cast<int>(i), axis);
    }
}

void LayoutSolver::ApplyDrivers(UiNode& node, LayoutAxis axis) {
    RectTransform& rect = *node.rect;
    if (node.safeArea) {
        Vector2 anchorMin, anchorMax;
        SafeArea::AnchorsFor(m_environment.screenSize, m_environment.safeInsets, anchorMin, anchorMax);
        rect.m_anchorMin = WithAxis(rect.m_anchorMin, axis, AlongAxis(anchorMin, axis));
        rect.m_anchorMax = WithAxis(rect.m_anchorMax, axis, AlongAxis(anchorMax, axis));
        // With no size delta and no offset, the rectangle coincides with the box between the
        // anchors.
        rect.m_sizeDelta = WithAxis(rect.m_sizeDelta, axis, 0.0f);
        rect.SetAnchoredPosition(WithAxis(rect.anchoredPosition(), axis, 0.0f));
    }
    if (node.fitter && node.fitter->Fits(axis)) {
        const float parentSize = AlongAxis((*m_nodes)[node.parent].rect->rect().size(), axis);
        // This follows the safe area step so that the span uses the anchors set there. ComputeRect
        // adds the span back, so it is subtracted here: preferred size 200 in a parent of 800 with
        // anchors 0.25 and 0.75 needs a delta of 200 - 400 = -200.
        const float anchorSpan = AlongAxis(rect.m_anchorMax, axis) - AlongAxis(rect.m_anchorMin, axis);
        rect.m_sizeDelta =
            WithAxis(rect.m_sizeDelta, axis, AlongAxis(node.preferredSize, axis) - parentSize * anchorSpan);
    }
}

// Needs the parent's rectangle on this axis to be final. For a parent from -400 to 400, anchors
// 0.25 and 0.75 lie at -200 and 200; a size delta of -200 leaves size 200, and pivot 0.5 puts the
// reference at 0.
void LayoutSolver::ComputeRect(UiNode& node, LayoutAxis axis) {
    RectTransform& rect = *node.rect;
    const UiRect& parentRect = (*m_nodes)[node.parent].rect->rect();
    const float parentMin = AlongAxis(parentRect.min(), axis);
    const float parentSize = AlongAxis(parentRect.size(), axis);
    const float anchorMin = parentMin + parentSize * AlongAxis(rect.m_anchorMin, axis);
    const float anchorMax = parentMin + parentSize * AlongAxis(rect.m_anchorMax, axis);
    const float pivot = AlongAxis(rect.m_pivot, axis);
    const float size = anchorMax - anchorMin + AlongAxis(rect.m_sizeDelta, axis);
    const float reference = anchorMin + (anchorMax - anchorMin) * pivot;
    // Keep the anchored position while the anchor reference moves.
    const float anchored = AlongAxis(rect.anchoredPosition(), axis);
    rect.m_anchorReference = WithAxis(rect.m_anchorReference, axis, reference);
    rect.m_parentSize = WithAxis(rect.m_parentSize, axis, parentSize);
    rect.SetAnchoredPosition(WithAxis(rect.anchoredPosition(), axis, anchored));
    // The rectangle is local, with the pivot as origin: size 200 and pivot 0.25 span -50 to 150.
    SetRectAxis(rect.m_rect, axis, -pivot * size, size);
}

void LayoutSolver::ArrangeChildren(int index, LayoutAxis axis) {
    UiNode& node = (*m_nodes)[index];
    node.layoutGroup->Arrange(axis, node.rect->rect().size(), LayoutChildrenOf(index));
}

// The result is the shared scratch list, valid until the next call, so a caller must finish with
// it before asking for another node's children. Ignored children are left out here but still get
// their own rectangle in LayOut.
const std::vector<LayoutChild>& LayoutSolver::LayoutChildrenOf(int index) {
    m_children.clear();
    for (int child = (*m_nodes)[index].firstChild; child != UiNode::kNone;
         child = (*m_nodes)[child].nextSibling) {
        const UiNode& node = (*m_nodes)[child];
        if (node.layoutElement && node.layoutElement->ignoreLayout())
            continue;
        LayoutChild entry{node.rect, node.preferredSize};
        if (node.fitter) {
            for (LayoutAxis axis : kAxesInOrder) entry.fitted[AxisIndex(axis)] = node.fitter->Fits(axis);
        }
        m_children.push_back(entry);
    }
    return m_children;
}

// Runs after both axes because each pass still moves local positions. A parent's matrix is ready
// before its children need it, starting from the root's, which PlaceRoot made.
void LayoutSolver::ComputeMatrices() {
    for (size_t i = m_begin + 1; i < m_end; ++i) {
        UiNode& node = (*m_nodes)[i];
        const Transform& transform = node.rect->transform();
        const Matrix4x4 local =
            Matrix4x4::TRS(transform.localPosition(), transform.localEulerAngles(), transform.localScale());
        node.rect->m_localToScreen = (*m_nodes)[node.parent].rect->m_localToScreen * local;
    }
}

}  // namespace engine
