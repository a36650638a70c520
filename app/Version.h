#pragma once
// The game's version and the commit it was built from, for --version, the analytics and the
// balancing results.
#include <string>

namespace version {

const char* Number();  // "1.0.0", the project's version
const char* Commit();  // the commit's short hash, "-dirty" after it for a changed tree
std::string Line();    // "holegame 1.0.0 (commit 0164a56e9f12)"

}  // namespace version
