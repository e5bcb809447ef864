#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Builds table files byte by byte, independently of DataWriter, so the tests check the
// layout itself rather than the writer agreeing with the reader.
class RawBytes final {
public:
    RawBytes& Int32(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            m_bytes.push_back(static_cast<std::byte>((bits >> shift) & 0xff));
        }
        return *this;
    }
    RawBytes& Text(std::string_view text) {
        for (const char c : text) {
            m_bytes.push_back(static_cast<std::byte>(c));
        }
        return *this;
    }
    RawBytes& String(std::string_view text) { return Int32(static_cast<int32_t>(text.size())).Text(text); }
    RawBytes& Append(const std::vector<std::byte>& bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const std::vector<std::byte>& Bytes() const { return m_bytes; }

private:
    std::vector<std::byte> m_bytes;
};
