/*
 * Turns the build's HOLE_VERSION and HOLE_COMMIT macros into C strings and one printable line.
 */
#include "app/Version.h"

#include "BuildVersion.h"

namespace version {

const char* Number() {
    return HOLE_VERSION;
}

const char* Commit() {
    return HOLE_COMMIT;
}

std::string Line() {
    return std::string("holegame ") + Number() + " (commit " + Commit() + ")";
}

}  // namespace version
