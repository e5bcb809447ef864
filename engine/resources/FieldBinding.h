#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/resources/EnumTable.h"
#include "engine/resources/FieldKind.h"
#include "engine/resources/FieldValue.h"

namespace engine {

class Component;
class Object;

// One serialized field of a registered component class: how a template's value is
// written into a component, and how a live component's value is copied. Only the
// instantiator calls these, always with a component of the class that registered
// the field.
class FieldBinding {
public:
    virtual ~FieldBinding() = default;
    FieldBinding(const FieldBinding&) = delete;
    FieldBinding& operator=(const FieldBinding&) = delete;

    const std::string& name() const { return m_name; }
    FieldKind kind() const { return m_kind; }
    bool isList() const { return m_isList; }
    bool isReference() const { return IsReferenceKind(m_kind); }
    // The member names of an enumeration field; empty for other kinds.
    const EnumTable& enumTable() const { return m_enumTable; }

    // Data fields: a scalar field takes the first value, a list all of them.
    virtual void SetValues(Component& target, std::span<const FieldScalar> values) const = 0;
    // Reference fields: one target per value; null stays an empty reference.
    virtual void SetTargets(Component& target, std::span<Object* const> targets) const = 0;
    virtual std::vector<Object*> Targets(const Component& source) const = 0;
    // Component references: whether this field can hold the component.
    virtual bool Fits(const Component& component) const = 0;
    virtual void CopyValue(const Component& from, Component& to) const = 0;

protected:
    FieldBinding(std::string name, FieldKind kind, bool isList, EnumTable enumTable)
        : m_name(std::move(name)), m_kind(kind), m_isList(isList), m_enumTable(std::move(enumTable)) {}

private:
    std::string m_name;
    FieldKind m_kind;
    bool m_isList;
    EnumTable m_enumTable;
};

}  // namespace engine
