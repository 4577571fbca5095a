// Builds the text of a generated source file: tab-indented lines, a set of imported namespaces written
// as "using" lines at the top, and fixed shapes for blocks. The shapes are text only; nothing checks
// that they pair up. Every opening shape adds one level of indentation and `CloseBracket` removes one;
// `WriteCatch` closes the try block and its own catch block. A depth below zero writes no tabs.
#pragma once

#include "runtime/ordered_map.hpp"
#include "runtime/text/format.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace framework {

/// Marks a class that post-processes generated code.
class ICodeProcessor {
public:
    virtual ~ICodeProcessor() = default;
};

class CodeWriter {
public:
    /// Adds a namespace to import, unless it is exactly the namespace written last. Kept in the order
    /// of first addition, without duplicates.
    void AddUsing(const std::string& usingName);

    void WriteCode(std::string_view code);
    template <typename... Args>
    void WriteCodeFormat(std::string_view code, const Args&... values) {
        WriteCode(runtime::Format(code, values...));
    }
    /// A line break without indentation.
    void WriteEmptyLine();

    void OpenBracket();
    void CloseBracket();

    /// "// " and the comment.
    void WriteComment(std::string_view comment);
    /// A four-line banner that marks the file as generated, then an empty line.
    void WriteDoNotEditComment();

    void WriteNamespace(const std::string& namespaceName);
    void WriteClass(std::string_view className, bool partial);
    void WriteCtor(std::string_view className);
    void WriteMethod(std::string_view method);
    template <typename... Args>
    void WriteMethodFormat(std::string_view method, const Args&... values) {
        WriteMethod(runtime::Format(method, values...));
    }
    void WriteIf(std::string_view condition);
    void WriteWhile(std::string_view condition);
    void WriteFor(std::string_view iterator, std::string_view count);
    void WriteTry();
    /// Closes the try block, then writes a catch block that rethrows wrapped with the message given as
    /// an expression (written as it stands, without quotes), and closes it.
    void WriteCatch(std::string_view exceptionMessageCode);

    /// The using lines, an empty line, then the body.
    std::string ToString() const;

private:
    void Line(std::string_view text);

    int _tabs = 0;
    std::string _code;
    runtime::OrderedSet<std::string> _usings;
    std::optional<std::string> _namespace;
};

} // namespace framework
