/*
 * Reads values out of parsed JSON and turns a wrong kind, range or name into a RecipeError with
 * the source and field path. Member, Element and ForEachMember hand out child fields with a longer
 * path, and the typed readers check kind and limits before they convert. The Expect functions
 * check the shape of a container and belong before any walk through it. A JsonField refers to the
 * JSON value and the source string without copying them, so both must outlive it.
 */
#include "tools/sound_synth/JsonField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "tools/sound_synth/RecipeError.h"

namespace sound_synth {

namespace {

constexpr std::string_view kCommentField = "comment";

std::string FormatNumber(double value) {
    constexpr double kLargestPlainInteger = 1e15;
    // Whole numbers below the limit print in full, so 1500000 does not turn into 1.5e+06; the
    // limit also keeps the text well within the buffer.
    const bool plainInteger = std::trunc(value) == value && std::abs(value) < kLargestPlainInteger;
    char text[32];
    std::snprintf(text, sizeof text, plainInteger ? "%.0f" : "%g", value);
    return text;
}

// Limits of 0 and 1 read "must be a number from 0 to 1", or with aboveMin "must be a number above
// 0 and at most 1".
std::string DescribeLimits(const NumberLimits& limits, std::string_view kind) {
    const std::string low = limits.aboveMin ? "above " : "from ";
    const std::string high = limits.aboveMin ? " and at most " : " to ";
    return "must be " + std::string(kind) + " " + low + FormatNumber(limits.min) + high +
           FormatNumber(limits.max);
}

bool WithinLimits(double value, const NumberLimits& limits) {
    const bool aboveLow = limits.aboveMin ? value > limits.min : value >= limits.min;
    return aboveLow && value <= limits.max;
}

std::string ListOf(std::initializer_list<std::string_view> names) {
    std::string list;
    for (const std::string_view name : names) {
        list += list.empty() ? "" : ", ";
        list += name;
    }
    return list;
}

}  // namespace

JsonField::JsonField(const nlohmann::json& value, std::string path, const std::string& source)
    : m_value(value), m_path(std::move(path)), m_source(source) {}

void JsonField::ExpectObject(std::initializer_list<std::string_view> knownFields) const {
    if (!m_value.is_object()) {
        Fail("must be an object ({ ... })");
    }
    for (const auto& item : m_value.items()) {
        const std::string& key = item.key();
        const bool known = key == kCommentField ||
                           std::find(knownFields.begin(), knownFields.end(), key) != knownFields.end();
        if (!known) {
            // The error names the unknown member itself, so a misspelt optional field is refused
            // instead of quietly falling back to its default.
            FailMember(key, "is not a known field here (known: " + ListOf(knownFields) + ")");
        }
    }
}

void JsonField::ExpectTable() const {
    if (!m_value.is_object()) {
        Fail("must be an object ({ \"name\": ... })");
    }
    // An object with only a comment counts as empty, because ForEachMember would visit nothing in
    // it.
    const bool onlyComment = m_value.size() == 1 && m_value.contains(kCommentField);
    if (m_value.empty() || onlyComment) {
        Fail("must name at least one entry");
    }
}

// False for anything but an object, so NumberOr and IntegerOr then give their fallback and Member
// reports the field as missing.
bool JsonField::Has(std::string_view key) const {
    return m_value.is_object() && m_value.contains(key);
}

JsonField JsonField::Member(std::string_view key) const {
    if (!Has(key)) {
        FailMember(key, "is missing");
    }
    return JsonField(m_value.at(std::string(key)), ChildPath(key), m_source);
}

void JsonField::ForEachMember(
    const std::function<void(const std::string& key, const JsonField& value)>& visit) const {
    // items() also walks a list, with the indexes as keys, so call ExpectTable first where an
    // object is required.
    for (const auto& [key, value] : m_value.items()) {
        if (key != kCommentField) {
            visit(key, JsonField(value, ChildPath(key), m_source));
        }
    }
}

void JsonField::ExpectList() const {
    if (!m_value.is_array()) {
        Fail("must be a list ([ ... ])");
    }
    if (m_value.empty()) {
        Fail("must not be empty");
    }
}

// A single number or text has size 1 here, so the size means a list length only after ExpectList.
std::size_t JsonField::Size() const {
    return m_value.size();
}

// The index must be below Size(): past the end, the JSON library throws its own exception and not
// a RecipeError.
JsonField JsonField::Element(std::size_t index) const {
    return JsonField(m_value.at(index), m_path + "[" + std::to_string(index) + "]", m_source);
}

bool JsonField::IsNumber() const {
    return m_value.is_number();
}

bool JsonField::IsObject() const {
    return m_value.is_object();
}

bool JsonField::IsText() const {
    return m_value.is_string();
}

double JsonField::Number(const NumberLimits& limits) const {
    if (!m_value.is_number()) {
        Fail(DescribeLimits(limits, "a number"));
    }
    const double value = m_value.get<double>();
    if (!WithinLimits(value, limits)) {
        Fail(DescribeLimits(limits, "a number") + ", got " + FormatNumber(value));
    }
    return value;
}

long long JsonField::Integer(const NumberLimits& limits) const {
    // The value decides, not the spelling: 3.0 and 3e2 count as whole, 2.5 does not.
    const bool whole = m_value.is_number() && std::trunc(m_value.get<double>()) == m_value.get<double>();
    if (!whole || !WithinLimits(m_value.get<double>(), limits)) {
        const std::string got = m_value.is_number() ? ", got " + FormatNumber(m_value.get<double>()) : "";
        Fail(DescribeLimits(limits, "a whole number") + got);
    }
    // The limits have been checked by now, so the cast cannot overflow as long as the limits
    // themselves fit a long long.
    return static_cast<long long>(m_value.get<double>());
}

bool JsonField::Boolean() const {
    if (!m_value.is_boolean()) {
        Fail("must be true or false");
    }
    return m_value.get<bool>();
}

// The reference points into the JSON tree and is valid only while the tree is alive and unchanged.
const std::string& JsonField::Text() const {
    if (!m_value.is_string()) {
        Fail("must be a text (\"...\")");
    }
    return m_value.get_ref<const std::string&>();
}

// Only an absent field gets the fallback, which is not checked against the limits; a field that is
// present but null or of the wrong kind still fails.
double JsonField::NumberOr(std::string_view key, double fallback, const NumberLimits& limits) const {
    return Has(key) ? Member(key).Number(limits) : fallback;
}

long long JsonField::IntegerOr(std::string_view key, long long fallback, const NumberLimits& limits) const {
    return Has(key) ? Member(key).Integer(limits) : fallback;
}

void JsonField::Fail(const std::string& problem) const {
    throw RecipeError(m_source, m_path, problem);
}

void JsonField::FailMember(std::string_view key, const std::string& problem) const {
    throw RecipeError(m_source, ChildPath(key), problem);
}

// The root may have an empty path, and its members then start without a dot: "music" first,
// "music.tracks" below it.
std::string JsonField::ChildPath(std::string_view key) const {
    return m_path.empty() ? std::string(key) : m_path + "." + std::string(key);
}

}  // namespace sound_synth
