#pragma once

#include <cstddef>
#include <string>

namespace lang_table {

// A fault of the text sheet, at a 1-based line.
struct SheetError {
    std::size_t line = 0;
    std::string message;
};

}  // namespace lang_table
