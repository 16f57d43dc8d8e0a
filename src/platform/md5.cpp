/*
 * Hashes in one library call; the returned string copies the digits out of the local array.
 */
#include "platform/md5.h"

#include <md5.h>
#include <array>
#include <cstdint>

namespace platform {

std::string md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

}  // namespace platform
