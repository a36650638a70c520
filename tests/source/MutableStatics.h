#pragma once
// Finds the variables in a C++ source that live as long as the process and can change: at
// namespace scope, static members and function-local statics that are neither const (the
// variable itself, not only what it points to) nor constexpr, nor references. A const pointer
// initialised with `new` counts too: what it points to is mutable state.
//
// A reader of text, not a compiler: it follows braces and statements, and knows a function
// declaration from a variable by its parentheses. Direct-initialised namespace-scope variables
// (`Foo x(1);`) read as functions; nothing in this code declares one.
#include <string>
#include <string_view>
#include <vector>

namespace source {

struct MutableStatic {
    int line;
    std::string declaration;  // as written, spaces folded
};

// `code` as CodeOnly gives it.
std::vector<MutableStatic> FindMutableStatics(std::string_view code);

}  // namespace source
