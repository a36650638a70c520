/*
 * Finds variables with static storage that can change, by scanning C++ text one character at a
 * time without a real parser. FindMutableStatics keeps a stack of frames, one for each open brace,
 * and gathers the text of the current statement in the top one. At '{' Opening decides what kind
 * of scope begins, and at ';' Judge decides whether the statement declares such a variable, using
 * Declarator to cut off the initializer and IsMutable to read the qualifiers. Comments and
 * literals get no special treatment, so a brace or semicolon inside one would count as code.
 */
#include "MutableStatics.h"

#include <cctype>
#include <regex>

namespace source {
namespace {

// The scope sets what Judge looks for: at namespace level a variable needs no keyword, in a class,
// body or initializer it must say static, and an enum holds none. It also decides what a closing
// brace does to the statement around it.
enum class Scope { Namespace, Class, Enum, Body, Initializer };

// One open brace and the statement being read inside it. The bottom frame stands for the file
// itself and is never popped.
struct Frame {
    Scope scope;
    std::string statement;  // since the last ';', '{' or '}' of this scope
    int line = 0;           // where the statement began
};

// Turns each run of whitespace into one space and trims both ends, so the checks below can compare
// from the first character. A declaration spread over two lines, "static int" and "x", becomes
// "static int x".
std::string Folded(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// Attributes say nothing about the declaration after them.
std::string WithoutLabels(std::string s) {
    static const std::regex label(R"(^(\[\[[^\]]*\]\])\s*)");
    std::smatch m;
    // Loops because several attributes can stand in a row; only those at the front are removed.
    while (std::regex_search(s, m, label)) {
        s = m.suffix();
    }
    return s;
}

// Matches a whole word only: "static" is found at the start of "static int x" but not of
// "static_assert(...)".
bool StartsWithWord(const std::string& s, const char* word) {
    const std::size_t n = std::char_traits<char>::length(word);
    return s.compare(0, n, word) == 0 &&
           (s.size() == n || (!std::isalnum(static_cast<unsigned char>(s[n])) && s[n] != '_'));
}

// The identifier at the very end, or an empty string when the text ends in anything else, as "f()"
// does.
std::string LastWord(const std::string& s) {
    std::size_t end = s.size();
    std::size_t start = end;
    while (start > 0 &&
           (std::isalnum(static_cast<unsigned char>(s[start - 1])) || s[start - 1] == '_')) {
        --start;
    }
    return s.substr(start, end - start);
}

// How a '{' after `statement` opens: a namespace, a class, an enum, a body (function, control
// statement) or the braces of an initializer or lambda, after which the statement goes on.
Scope Opening(const std::string& statement) {
    static const std::regex ns(R"((^|\s)namespace(\s|$)|^extern\s*("")?$)");
    static const std::regex type(R"(^(template\s*<.*>\s*)?(typedef\s+)?(class|struct|union)\b)");
    static const std::regex enumeration(R"(^(typedef\s+)?enum\b)");
    // A single '=' only: the characters around it rule out ==, !=, <= and >=.
    static const std::regex assignment(R"((^|[^=!<>])=($|[^=]))");
    const std::string s = WithoutLabels(Folded(statement));
    if (std::regex_search(s, ns)) {
        return Scope::Namespace;
    }
    if (std::regex_search(s, enumeration)) {
        return Scope::Enum;
    }
    // An '=' means the type name merely begins a variable, as in "struct Point p = {", so that
    // goes on to the initializer check.
    if (std::regex_search(s, type) && s.find('=') == std::string::npos) {
        return Scope::Class;
    }
    // Comes before the parenthesis check so that "auto f = [](int a) {" is an initializer. The
    // operator test keeps "T& operator=(const T& o) {" out, and its ')' then makes it a body.
    if (std::regex_search(s, assignment) && s.find("operator") == std::string::npos) {
        return Scope::Initializer;
    }
    if (s.empty() || s.find(')') != std::string::npos) {
        return Scope::Body;
    }
    const char last = s.back();
    const std::string word = LastWord(s);
    // These words end in a letter, so without this check "else {" would be taken below for a
    // braced initializer.
    for (const char* keyword :
         {"else", "do", "try", "const", "override", "final", "noexcept", "mutable", "return"}) {
        if (word == keyword) {
            return Scope::Body;
        }
    }
    // What is left is a name or type with braces after it, such as "Point p{", "std::vector<int>{"
    // or "int a[]{", or a lambda without parameters, "[&] {".
    return std::isalnum(static_cast<unsigned char>(last)) || last == '_' || last == '>' ||
                   last == ']'
               ? Scope::Initializer
               : Scope::Body;
}

// The declaration's part before its initializer or, in a function, before its parentheses.
std::string Declarator(const std::string& s, bool stopAtParen, bool& hasParen) {
    // Depth inside template arguments, where parentheses and '=' are skipped:
    // "std::function<void(int)> f" has no parenthesis of its own.
    int angle = 0;
    hasParen = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '<') {
            ++angle;
        } else if (c == '>' && angle > 0) {
            --angle;
        } else if (angle == 0 && c == '(') {
            // When the scan goes on, the flag tells a function from a variable. "int f(int a)"
            // sets it, while "int x = f(1)" is cut at the '=' before the parenthesis is reached.
            hasParen = true;
            if (stopAtParen) {
                return s.substr(0, i);
            }
        } else if (angle == 0 &&
                   (c == '{' || (c == '=' && (i + 1 == s.size() || s[i + 1] != '=')))) {
            return s.substr(0, i);
        }
    }
    return s;
}

// Whether the declared variable itself can change.
bool IsMutable(std::string declarator, const std::string& whole) {
    static const std::regex name(R"(\s*[A-Za-z_]\w*(::\w+)*\s*(\[[^\]]*\]\s*)*$)");
    static const std::regex constexprWord(R"(\bconstexpr\b)");
    static const std::regex constWord(R"(\bconst\b)");
    static const std::regex heap(R"(=\s*new\b)");
    // Removes the variable's name and array bounds, leaving the type and its qualifiers: "static
    // int a[3]" becomes "static int".
    declarator = std::regex_replace(declarator, name, "");
    while (!declarator.empty() && declarator.back() == ' ') {
        declarator.pop_back();
    }
    if (declarator.empty() || declarator.back() == '&') {
        return false;  // a reference: it names state, it is none
    }
    if (std::regex_search(declarator, constexprWord)) {
        return false;
    }
    // Only what follows the last star qualifies the variable itself. "const char* p" leaves "*",
    // so p can change; "char* const p" leaves "* const", so it cannot.
    const std::size_t star = declarator.rfind('*');
    const std::string ownQualifiers =
        star == std::string::npos ? declarator : declarator.substr(star);
    // A const variable still counts when its initializer is "= new", since the object on the heap
    // can change. That needs the whole statement, because the declarator was cut before the '='.
    if (std::regex_search(ownQualifiers, constWord)) {
        return std::regex_search(whole, heap);
    }
    return true;
}

// Used for namespace scope, where a statement that begins with one of these words is passed over
// without looking for a variable.
bool IsDeclarationKeyword(const std::string& s) {
    for (const char* word :
         {"using", "typedef", "template", "namespace", "friend", "static_assert", "class", "struct",
          "union", "enum", "extern", "return", "goto", "break", "continue", "case", "default"}) {
        if (StartsWithWord(s, word)) {
            return true;
        }
    }
    return false;
}

bool IsAccessLabel(const std::string& s) {
    return s == "public" || s == "private" || s == "protected";
}

// A finished statement of `frame`: a mutable static, or nothing.
bool Judge(const Frame& frame, std::string& declaration) {
    // Filled in even when the answer is false, so the caller may use it only after a true one.
    declaration = WithoutLabels(Folded(frame.statement));
    bool hasParen = false;
    switch (frame.scope) {
        case Scope::Namespace: {
            if (declaration.empty() || IsDeclarationKeyword(declaration)) {
                return false;
            }
            // No static is asked for here, since any variable at this level lives as long as the
            // program. A parenthesis before the initializer marks a function.
            const std::string d = Declarator(declaration, false, hasParen);
            return !hasParen && d.find("operator") == std::string::npos &&
                   IsMutable(d, declaration);
        }
        case Scope::Class: {
            std::string s = declaration;
            if (StartsWithWord(s, "inline")) {
                // Seven characters are "inline" and the one space Folded leaves. The cut is made
                // on a copy, so the reported declaration keeps the word.
                s = s.substr(7);
            }
            if (!StartsWithWord(s, "static")) {
                return false;
            }
            const std::string d = Declarator(s, false, hasParen);
            return !hasParen && d.find("operator") == std::string::npos && IsMutable(d, s);
        }
        case Scope::Body:
        case Scope::Initializer: {
            if (!StartsWithWord(declaration, "static")) {
                return false;
            }
            // Inside a body, parentheses after the name are taken as constructor arguments:
            // "static Foo foo(1)" is cut to "static Foo foo" and judged as a variable.
            return IsMutable(Declarator(declaration, true, hasParen), declaration);
        }
        case Scope::Enum:
            return false;
    }
    return false;
}

}  // namespace

std::vector<MutableStatic> FindMutableStatics(std::string_view code) {
    std::vector<MutableStatic> found;
    std::vector<Frame> frames{{Scope::Namespace, {}, 1}};
    int line = 1;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // This reference holds only until the stack changes, so the branches below must not touch
        // it after a push or pop.
        Frame& top = frames.back();
        if (c == '\n') {
            ++line;
        }
        if (c == '{') {
            const Scope scope =
                top.scope == Scope::Enum ? Scope::Initializer : Opening(top.statement);
            frames.push_back({scope, {}, line});
        } else if (c == '}') {
            if (frames.size() == 1) {
                continue;  // unbalanced; the compiler will say so
            }
            // Copied first, because the pop destroys the frame that top refers to.
            const Scope closed = top.scope;
            frames.pop_back();
            Frame& parent = frames.back();
            // A body or namespace ends its statement without a ';', so the text before it is
            // dropped and cannot run into the next declaration.
            if (closed == Scope::Body || closed == Scope::Namespace) {
                parent.statement.clear();
            } else {
                // Here the statement goes on to its ';', with "{}" standing for the contents:
                // "static int a[] = {1, 2};" is judged as "static int a[] = {}" and reported.
                parent.statement += "{}";
            }
        } else if (c == ':' && top.scope == Scope::Class &&
                   (i + 1 == code.size() || code[i + 1] != ':') &&
                   IsAccessLabel(Folded(top.statement))) {
            // Without this the next member would read "public: static int n" and no longer start
            // with static.
            top.statement.clear();
        } else if (c == ';') {
            std::string declaration;
            if (Judge(top, declaration)) {
                found.push_back({top.line, declaration});
            }
            top.statement.clear();
        } else if (top.scope != Scope::Enum) {
            // The line is taken at the first character that is not blank, so a report points at
            // the declaration and not at the empty lines before it.
            if (top.statement.find_first_not_of(" \t\n") == std::string::npos &&
                !std::isspace(static_cast<unsigned char>(c))) {
                top.line = line;
            }
            top.statement += c;
        }
    }
    return found;
}

}  // namespace source
