#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sound_synth {

struct NumberLimits final {
    double min = 0.0;
    double max = 0.0;
    bool aboveMin = false;  // the minimum itself is refused
};

// A JSON value together with where it sits in its file, so that every complaint about it
// names the file and the field ("music.tracks[1].gain"). Complaints throw RecipeError.
class JsonField final {
public:
    JsonField(const nlohmann::json& value, std::string path, const std::string& source);

    // Checks for an object whose members are all known ("comment" is always allowed).
    void ExpectObject(std::initializer_list<std::string_view> knownFields) const;
    // Checks for an object of named entries (any names but "comment"), at least one.
    void ExpectTable() const;
    bool Has(std::string_view key) const;
    JsonField Member(std::string_view key) const;  // a missing member is an error
    // Visits every member but "comment".
    void ForEachMember(
        const std::function<void(const std::string& key, const JsonField& value)>& visit) const;

    // Checks for a list with at least one element.
    void ExpectList() const;
    std::size_t Size() const;
    JsonField Element(std::size_t index) const;

    bool IsNumber() const;
    bool IsObject() const;
    bool IsText() const;
    double Number(const NumberLimits& limits) const;
    long long Integer(const NumberLimits& limits) const;
    bool Boolean() const;
    const std::string& Text() const;

    double NumberOr(std::string_view key, double fallback, const NumberLimits& limits) const;
    long long IntegerOr(std::string_view key, long long fallback, const NumberLimits& limits) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailMember(std::string_view key, const std::string& problem) const;
    const std::string& Path() const { return m_path; }

private:
    std::string ChildPath(std::string_view key) const;

    const nlohmann::json& m_value;
    std::string m_path;
    const std::string& m_source;
};

}  // namespace sound_synth
