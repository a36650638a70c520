#pragma once
// The major types of a CBOR data item (RFC 8949, section 3.1): the top three bits of its first
// byte, shared by CborReader and CborWriter.

namespace engine::cbor {

enum Major : unsigned {
    kUnsigned = 0,
    kNegative = 1,
    kBytes = 2,
    kText = 3,
    kArray = 4,
    kMap = 5,
    kTag = 6,
    kSimple = 7,
};

}  // namespace engine::cbor
