/*
 * Builds the messages of the view framework's exceptions. The loader, creator and visualiser
 * failures prefix the text with the class at fault and pass the causing exception on to the base
 * class. The initialisation failure describes two views instead and keeps pointers to them.
 */
#include "framework/views/gui_exceptions.hpp"

#include "framework/managers/type_name.hpp"
#include "framework/views/gui_view.hpp"
#include "runtime/text/format.hpp"

namespace framework {

// The caller chooses which class is named: GuiFactory passes typeid of a dereferenced interface,
// so the message shows the implementing class and not the interface.
ExceptionGUIResourceLoader::ExceptionGUIResourceLoader(const std::type_info& loaderType,
                                                       const std::string& message, std::exception_ptr inner)
    : ExceptionGUIBase("GUI resource loader: " + FullTypeName(loaderType) + ". " + message,
                       std::move(inner)) {}

ExceptionGUIViewCreator::ExceptionGUIViewCreator(const std::type_info& creatorType,
                                                 const std::string& message, std::exception_ptr inner)
    : ExceptionGUIBase("VIEW_CREATER: " + FullTypeName(creatorType) + ". " + message, std::move(inner)) {}

ExceptionGUIVisualizer::ExceptionGUIVisualizer(const std::type_info& visualiserType,
                                               const std::string& message, std::exception_ptr inner)
    : ExceptionGUIBase("GUI Vizualizer: " + FullTypeName(visualiserType) + ". " + message, std::move(inner)) {
}

namespace {

// Both pointers are tested first because typeid on a dereferenced null pointer throws
// std::bad_typeid, which would replace the failure being reported.
std::string InitializeMessage(IGuiView* owner, IGuiView* child, const std::string& message) {
    std::string text = owner ? runtime::Format("View owner type: {0}. ", FullTypeName(typeid(*owner)))
                             : std::string("View owner is NULL. ");
    text += "\n";
    text += child ? runtime::Format("View child type: {0}. ", FullTypeName(typeid(*child)))
                  : std::string("View child is NULL. ");
    text += "\n";
    return text + message;
}

} // namespace

// The text is complete once constructed, so reading it needs neither view; the two stored pointers
// are not owning and do not keep the views alive.
ExceptionGUIViewInitialize::ExceptionGUIViewInitialize(IGuiView* owner, IGuiView* child,
                                                       const std::string& message)
    : ExceptionGUIBase(InitializeMessage(owner, child, message))
    , _owner(owner)
    , _child(child) {}

} // namespace framework
