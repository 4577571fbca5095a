// Failures of the view framework. Each carries an English message and may carry the failure that
// caused it.
#pragma once

#include "runtime/errors.hpp"

#include <string>

namespace framework {

class IGuiView;

class ExceptionGUIBase : public runtime::Exception {
protected:
    explicit ExceptionGUIBase(std::string message, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}
};

class ExceptionGUIManager final : public ExceptionGUIBase {
public:
    explicit ExceptionGUIManager(std::string message, std::exception_ptr inner = nullptr)
        : ExceptionGUIBase(std::move(message), std::move(inner)) {}
};

/// "GUI resource loader: <loader class>. <message>"
class ExceptionGUIResourceLoader final : public ExceptionGUIBase {
public:
    ExceptionGUIResourceLoader(const std::type_info& loaderType, const std::string& message,
                               std::exception_ptr inner = nullptr);
};

/// "VIEW_CREATER: <creator class>. <message>"
class ExceptionGUIViewCreator final : public ExceptionGUIBase {
public:
    ExceptionGUIViewCreator(const std::type_info& creatorType, const std::string& message,
                            std::exception_ptr inner = nullptr);
};

/// "GUI Vizualizer: <visualiser class>. <message>"
class ExceptionGUIVisualizer final : public ExceptionGUIBase {
public:
    ExceptionGUIVisualizer(const std::type_info& visualiserType, const std::string& message,
                           std::exception_ptr inner = nullptr);
};

class ExceptionGUISelfDiagnostics final : public ExceptionGUIBase {
public:
    explicit ExceptionGUISelfDiagnostics(std::string message)
        : ExceptionGUIBase(std::move(message)) {}
};

/// Three lines: the owner's class (or that it is none), the child's class (or that it is none), the message.
class ExceptionGUIViewInitialize final : public ExceptionGUIBase {
public:
    ExceptionGUIViewInitialize(IGuiView* owner, IGuiView* child, const std::string& message);
    IGuiView* ViewOwner() const { return _owner; }
    IGuiView* ViewChild() const { return _child; }

private:
    IGuiView* _owner;
    IGuiView* _child;
};

} // namespace framework
