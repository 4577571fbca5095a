/*
 * Builds the text of the framework's errors and hands it to a base constructor. Most classes put
 * what happened first and a hint or a list of entries second, and EcsException joins the two with
 * a line break. Arguments arrive as ready text, lists of text or numbers, so none of these
 * constructors touches an entity, context or group.
 */
#include "ecs/errors.hpp"

#include <vector>

namespace ecs {

namespace {
// Separators go only between items: A and B joined with a line break give two lines with none
// trailing, one item comes back unchanged, and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += separator;
        out += items[i];
    }
    return out;
}
} // namespace

// The line break goes in whatever the hint holds, so an empty hint leaves a text that ends in one;
// the one-argument form adds none.
EcsException::EcsException(const std::string& message, const std::string& hint)
    : runtime::Exception(message + "\n" + hint) {}

EcsException::EcsException(const std::string& message)
    : runtime::Exception(message) {}

ComponentIsNotInContextException::ComponentIsNotInContextException(const std::string& componentFullName,
                                                                   const std::string& contextName)
    : EcsException(componentFullName + " is not in Context " + contextName, "") {}

// The caller's message opens the text; the reason and the fixed hint follow on their own lines,
// three lines for a one-line message.
EntityIsNotEnabledException::EntityIsNotEnabledException(const std::string& message)
    : EcsException(message + "\nEntity is not enabled!",
                   "The entity has already been destroyed. You cannot modify destroyed entities.") {}

EntityAlreadyHasComponentException::EntityAlreadyHasComponentException(int index, const std::string& message,
                                                                       const std::string& hint)
    : EcsException(message + "\nEntity already has a component at index " + std::to_string(index) + "!",
                   hint) {}

EntityDoesNotHaveComponentException::EntityDoesNotHaveComponentException(int index,
                                                                         const std::string& message,
                                                                         const std::string& hint)
    : EcsException(message + "\nEntity does not have a component at index " + std::to_string(index) + "!",
                   hint) {}

EntityIsAlreadyRetainedByOwnerException::EntityIsAlreadyRetainedByOwnerException(
    const std::string& entityText, const std::string& ownerText)
    : EcsException("'" + ownerText + "' cannot retain " + entityText +
                       "!\nEntity is already retained by this object!",
                   "The entity must be released by this object first.") {}

EntityIsNotRetainedByOwnerException::EntityIsNotRetainedByOwnerException(const std::string& entityText,
                                                                         const std::string& ownerText)
    : EcsException("'" + ownerText + "' cannot release " + entityText +
                       "!\nEntity is not retained by this object!",
                   "An entity can only be released from objects that retain it.") {}

EntityIsNotDestroyedException::EntityIsNotDestroyedException(const std::string& message)
    : EcsException(message + "\nEntity is not destroyed yet!",
                   "Only the context may release its own hold on an entity.") {}

// With totalComponents 3 and the names A and B, the text says 3 were expected but got 2, then
// lists A and B on a line each. The names take the hint's place, which is why the message ends in
// a colon.
ContextInfoException::ContextInfoException(const std::string& contextText, int totalComponents,
                                           const std::vector<std::string>& componentNames)
    : EcsException("Invalid ContextInfo for '" + contextText + "'!\nExpected " +
                       std::to_string(totalComponents) + " componentName(s) but got " +
                       std::to_string(componentNames.size()) + ":",
                   Join(componentNames, "\n")) {}

ContextDoesNotContainEntityException::ContextDoesNotContainEntityException(const std::string& message,
                                                                           const std::string& hint)
    : EcsException(message + "\nContext does not contain entity!", hint) {}

// The retained lines go after the fixed advice, inside the hint, so the list closes the text.
ContextStillHasRetainedEntitiesException::ContextStillHasRetainedEntitiesException(
    const std::string& contextText, const std::vector<std::string>& retainedLines)
    : EcsException("'" + contextText + "' detected retained entities although all entities got destroyed!",
                   "Did you release all entities? Try calling systems.ClearReactiveSystems()"
                   "before calling context.DestroyAllEntities() to avoid memory leaks.\n" +
                       Join(retainedLines, "\n")) {}

ContextEntityIndexDoesAlreadyExistException::ContextEntityIndexDoesAlreadyExistException(
    const std::string& contextText, const std::string& name)
    : EcsException("Cannot add EntityIndex '" + name + "' to context '" + contextText + "'!",
                   "An EntityIndex with this name has already been added.") {}

ContextEntityIndexDoesNotExistException::ContextEntityIndexDoesNotExistException(
    const std::string& contextText, const std::string& name)
    : EcsException("Cannot get EntityIndex '" + name + "' from context '" + contextText + "'!",
                   "No EntityIndex with this name has been added.") {}

// Laid out like ContextInfoException: a heading with a colon, then the member texts on separate
// lines. The count is printed as given and is not compared with the number of texts.
GroupSingleEntityException::GroupSingleEntityException(const std::string& groupText, int count,
                                                       const std::vector<std::string>& memberTexts)
    : EcsException("Cannot get the single entity from " + groupText + "!\nGroup contains " +
                       std::to_string(count) + " entities:",
                   Join(memberTexts, "\n")) {}

// Serves both an empty collection and one with several elements; the count in the text, 0 or 2 for
// instance, tells them apart.
SingleEntityException::SingleEntityException(int count)
    : EcsException("Expected exactly one entity in collection but found " + std::to_string(count) + "!",
                   "Use collection.SingleEntity() only when you are sure that there is exactly one entity.") {
}

CollectorException::CollectorException(const std::string& message, const std::string& hint)
    : EcsException(message, hint) {}

EntityIndexException::EntityIndexException(const std::string& message, const std::string& hint)
    : EcsException(message, hint) {}

ContextsException::ContextsException(const std::string& message)
    : EcsException(message) {}

// Derives from runtime::Exception directly, so a handler for EcsException does not catch it; the
// text is a single line with no hint.
MatcherException::MatcherException(int length)
    : runtime::Exception("matcher.indices.Length must be 1 but was " + std::to_string(length)) {}

} // namespace ecs
