/*
 * Flattens the object hierarchy into one node array, lays it out and derives the draw order. Nodes
 * are stored depth first, so a parent has a lower index than its children and each root canvas
 * fills one contiguous range. The later passes rely on this: a single forward loop finds the
 * parent's state, clip and draw unit already computed. For each root the order is collect, scale,
 * solve, states, draw units; sorting waits until the units of every root exist.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The smallest upright box around the four corners, so a rotated rectangle gets bounds larger than
// itself.
UiRect ScreenBounds(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Vector2 lo = corners[0].xy(), hi = corners[0].xy();
    for (const Vector3& corner : corners) {
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    return UiRect::FromMinMax(lo, hi);
}

}  // namespace

void UiTree::Rebuild(std::span<Canvas* const> rootCanvases, const Settings& settings) {
    m_settings = settings;
    m_nodes.clear();
    m_childClip.clear();
    m_unitOf.clear();
    m_units.clear();
    m_drawOrder.clear();
    m_clips.clear();
    for (Canvas* root : rootCanvases) BuildCanvas(*root);
    // Stable: canvases of one sorting order keep the order they were given in.
    std::stable_sort(m_units.begin(), m_units.end(),
                     [](const DrawUnit& a, const DrawUnit& b) { return a.sortingOrder < b.sortingOrder; });
    for (const DrawUnit& unit : m_units)
        m_drawOrder.insert(m_drawOrder.end(), unit.nodes.begin(), unit.nodes.end());
}

UiContext UiTree::ContextFor(const UiNode& node) const {
    return {m_settings.rasterizer, m_settings.face, node.rect->canvasScale()};
}

void UiTree::BuildCanvas(Canvas& root) {
    const size_t begin = m_nodes.size();
    // Collect adds a node only after its checks pass, so a rejected root leaves the array
    // untouched and begin would not be its node.
    if (Collect(root.gameObject(), UiNode::kNone) == UiNode::kNone)
        return;
    const size_t end = m_nodes.size();
    const UiNode& rootNode = m_nodes[begin];
    const float scale = rootNode.scaler ? rootNode.scaler->ScaleFor(m_settings.screenSize) : 1.0f;
    const LayoutSolver::Environment environment{
        m_settings.screenSize, m_settings.safeInsets, {m_settings.rasterizer, m_settings.face, scale}};
    // Stored on each rect because ContextFor reads it back when the graphic is populated.
    for (size_t i = begin; i < end; ++i) m_nodes[i].rect->m_canvasScale = scale;
    m_solver.Solve(m_nodes, begin, end, environment);
    // Has to follow the solver: screen bounds and mask clips come from the solved corners.
    ComputeStates(begin, end);
    AssignDrawUnits(begin, end);
}

int UiTree::Collect(GameObject& object, int parent) {
    if (!object.activeInHierarchy())
        return UiNode::kNone;
    UiNode node;
    for (const auto& component : object.components()) {
        if (component->IsDestroyed())
            continue;
        if (auto* behaviour = dynamic_cast<UiBehaviour*>(component.get()))
            behaviour->DescribeTo(node);
    }
    // Objects without a rectangle are not UI, and neither is anything below them.
    if (!node.rect)
        return UiNode::kNone;
    // A disabled canvas drops its whole subtree, nested canvases included, since the children are
    // not visited.
    if (node.canvas && !node.canvas->enabled())
        return UiNode::kNone;
    node.parent = parent;
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.push_back(node);
    int previous = UiNode::kNone;
    for (Transform* child : object.transform().children()) {
        const int childIndex = Collect(child->gameObject(), index);
        if (childIndex == UiNode::kNone)
            continue;
        if (previous == UiNode::kNone) {
            // Goes through the index, not a reference: the recursive call pushes nodes and may
            // reallocate the array.
            m_nodes[index].firstChild = childIndex;
        } else {
            m_nodes[previous].nextSibling = childIndex;
        }
        previous = childIndex;
    }
    return index;
}

void UiTree::ComputeStates(size_t begin, size_t end) {
    // Grows the array to cover this canvas; entries of earlier canvases stay as they are.
    m_childClip.resize(end, UiNode::kNone);
    for (size_t i = begin; i < end; ++i) {
        UiNode& node = m_nodes[i];
        if (node.parent != UiNode::kNone) {
            const UiNode& parent = m_nodes[node.parent];
            node.alpha = parent.alpha;
            node.interactable = parent.interactable;
            node.blocksRaycasts = parent.blocksRaycasts;
            node.clip = m_childClip[node.parent];
        }
        if (const CanvasGroup* group = node.group) {
            // With a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores parent
            // groups. The inherited clip applies either way.
            const bool fresh = group->ignoreParentGroups();
            node.alpha = (fresh ? 1.0f : node.alpha) * group->alpha();
            node.interactable = (fresh || node.interactable) && group->interactable();
            node.blocksRaycasts = (fresh || node.blocksRaycasts) && group->blocksRaycasts();
        }
        node.rect->m_interactableInHierarchy = node.interactable;
        node.screenBounds = ScreenBounds(*node.rect);
        // A mask limits its children, not its own graphic: node.clip remains the inherited one.
        m_childClip[i] = ClipForChildren(node, node.clip);
    }
}

int UiTree::ClipForChildren(const UiNode& node, int inherited) {
    if (!node.mask)
        return inherited;
    // Nested masks narrow the clip: 0 to 100 met by 50 to 150 leaves 50 to 100. Masks that do not
    // meet store a zero-size clip, which hides what is below them.
    const UiRect clip =
        inherited == UiNode::kNone ? node.screenBounds : m_clips[inherited].Intersection(node.screenBounds);
    m_clips.push_back(clip);
    return static_cast<int>(m_clips.size()) - 1;
}

void UiTree::AssignDrawUnits(size_t begin, size_t end) {
    m_unitOf.resize(end, 0);
    for (size_t i = begin; i < end; ++i) {
        const UiNode& node = m_nodes[i];
        // The first node of the range has no parent to take a unit from, so it must open one. A
        // nested canvas without its own sorting joins its parent's unit.
        const bool ownUnit = i == begin || (node.canvas && node.canvas->overrideSorting());
        if (ownUnit) {
            m_units.push_back({node.canvas->sortingOrder(), {}});
            m_unitOf[i] = static_cast<int>(m_units.size()) - 1;
        } else {
            m_unitOf[i] = m_unitOf[node.parent];
        }
        // Ascending indexes put a parent behind its children and an earlier sibling behind a later
        // one.
        m_units[m_unitOf[i]].nodes.push_back(static_cast<int>(i));
    }
}

}  // namespace engine
