#include "framework/code_writer/code_writer.hpp"

namespace framework {

namespace {
constexpr char NewLine = '\n';
}

void CodeWriter::AddUsing(const std::string& usingName) {
    if (_namespace && *_namespace == usingName)
        return;
    _usings.Add(usingName);
}

void CodeWriter::Line(std::string_view text) {
    if (_tabs > 0)
        _code.append(static_cast<std::size_t>(_tabs), '\t');
    _code += text;
    _code += NewLine;
}

void CodeWriter::WriteCode(std::string_view code) {
    Line(code);
}

void CodeWriter::WriteEmptyLine() {
    _code += NewLine;
}

void CodeWriter::OpenBracket() {
    Line("{");
    ++_tabs;
}

void CodeWriter::CloseBracket() {
    --_tabs;
    Line("}");
}

void CodeWriter::WriteComment(std::string_view comment) {
    Line("// " + std::string(comment));
}

void CodeWriter::WriteDoNotEditComment() {
    WriteComment("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    WriteComment("    THIS CODE IS GENERATED   ");
    WriteComment("         DO NOT EDIT         ");
    WriteComment("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    WriteEmptyLine();
}

void CodeWriter::WriteNamespace(const std::string& namespaceName) {
    _namespace = namespaceName;
    Line("namespace " + namespaceName);
    OpenBracket();
}

void CodeWriter::WriteClass(std::string_view className, bool partial) {
    Line(std::string("public ") + (partial ? "partial " : "") + "class " + std::string(className));
    OpenBracket();
}

void CodeWriter::WriteCtor(std::string_view className) {
    Line("public " + std::string(className) + "()");
    OpenBracket();
}

void CodeWriter::WriteMethod(std::string_view method) {
    Line(method);
    OpenBracket();
}

void CodeWriter::WriteIf(std::string_view condition) {
    Line("if( " + std::string(condition) + " )");
    OpenBracket();
}

void CodeWriter::WriteWhile(std::string_view condition) {
    Line("while( " + std::string(condition) + " )");
    OpenBracket();
}

void CodeWriter::WriteFor(std::string_view iterator, std::string_view count) {
    const std::string i(iterator);
    Line("for( int " + i + " = 0; " + i + " < " + std::string(count) + "; " + i + "++ )");
    OpenBracket();
}

void CodeWriter::WriteTry() {
    Line("try");
    OpenBracket();
}

void CodeWriter::WriteCatch(std::string_view exceptionMessageCode) {
    CloseBracket();
    Line("catch( Exception innerException )");
    OpenBracket();
    Line("throw new Exception( " + std::string(exceptionMessageCode) + ", innerException );");
    CloseBracket();
    WriteEmptyLine();
}

std::string CodeWriter::ToString() const {
    std::string text;
    for (const auto& name : _usings)
        text += "using " + name + ";" + NewLine;
    text += NewLine;
    return text + _code;
}

} // namespace framework
