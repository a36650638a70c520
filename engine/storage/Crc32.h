#pragma once
// CRC-32 (the common reflected 0xEDB88320 polynomial, as zip and PNG use): guards stored records
// and preference entries against bytes that changed on disk.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Continues a running checksum; start with 0. Crc32("123456789") == 0xCBF43926.
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc = 0);
inline std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
    return Crc32(bytes.data(), bytes.size(), crc);
}

}  // namespace engine
