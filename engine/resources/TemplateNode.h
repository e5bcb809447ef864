#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/resources/FieldValue.h"

namespace engine {

class ComponentType;
class FieldBinding;

// The parts of a read template, checked and resolved, ready to be instantiated.

// One target of a reference: an object of the template, or one of its components.
struct TemplateTarget {
    static constexpr int kNone = -1;          // node: an empty reference
    static constexpr int kObject = -1;        // component: the object itself
    static constexpr int kFirstFitting = -2;  // component: the first one the field can hold

    int node = kNone;         // index into Template::nodes()
    int component = kObject;  // index into that node's components, or one of the above
};

struct TemplateFieldValue {
    const FieldBinding* field = nullptr;
    std::vector<FieldScalar> values;  // one for a scalar field
};

struct TemplateReferenceValue {
    const FieldBinding* field = nullptr;
    std::vector<TemplateTarget> targets;  // one for a scalar field
    std::string where;                    // the field's path, for a message at instantiation
    mutable bool reported = false;        // that message is written once
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<TemplateFieldValue> values;
    std::vector<TemplateReferenceValue> references;
};

struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position;
    Vector3 rotation;  // Euler degrees
    Vector3 scale = Vector3::One();
    int parent = -1;  // index into Template::nodes(); -1 for the root
    std::vector<TemplateComponent> components;
};

}  // namespace engine
