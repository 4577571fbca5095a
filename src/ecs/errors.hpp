// The errors of the entity framework. Every one derives from `EcsException`, whose text is the message
// alone, or the message, a line break and the hint when a hint is given.
#pragma once

#include "runtime/errors.hpp"

#include <string>
#include <vector>

namespace ecs {

class EcsException : public runtime::Exception {
public:
    EcsException(const std::string& message, const std::string& hint);
    explicit EcsException(const std::string& message);
};

/// A component class used with a context that does not list it.
class ComponentIsNotInContextException : public EcsException {
public:
    ComponentIsNotInContextException(const std::string& componentFullName, const std::string& contextName);
};

class EntityIsNotEnabledException : public EcsException {
public:
    explicit EntityIsNotEnabledException(const std::string& message);
};

class EntityAlreadyHasComponentException : public EcsException {
public:
    EntityAlreadyHasComponentException(int index, const std::string& message, const std::string& hint);
};

class EntityDoesNotHaveComponentException : public EcsException {
public:
    EntityDoesNotHaveComponentException(int index, const std::string& message, const std::string& hint);
};

class EntityIsAlreadyRetainedByOwnerException : public EcsException {
public:
    EntityIsAlreadyRetainedByOwnerException(const std::string& entityText, const std::string& ownerText);
};

class EntityIsNotRetainedByOwnerException : public EcsException {
public:
    EntityIsNotRetainedByOwnerException(const std::string& entityText, const std::string& ownerText);
};

class EntityIsNotDestroyedException : public EcsException {
public:
    explicit EntityIsNotDestroyedException(const std::string& message);
};

class ContextInfoException : public EcsException {
public:
    ContextInfoException(const std::string& contextText, int totalComponents,
                         const std::vector<std::string>& componentNames);
};

class ContextDoesNotContainEntityException : public EcsException {
public:
    ContextDoesNotContainEntityException(const std::string& message, const std::string& hint);
};

class ContextStillHasRetainedEntitiesException : public EcsException {
public:
    /// `retainedLines` is one text per retained entity.
    ContextStillHasRetainedEntitiesException(const std::string& contextText,
                                             const std::vector<std::string>& retainedLines);
};

class ContextEntityIndexDoesAlreadyExistException : public EcsException {
public:
    ContextEntityIndexDoesAlreadyExistException(const std::string& contextText, const std::string& name);
};

class ContextEntityIndexDoesNotExistException : public EcsException {
public:
    ContextEntityIndexDoesNotExistException(const std::string& contextText, const std::string& name);
};

class GroupSingleEntityException : public EcsException {
public:
    GroupSingleEntityException(const std::string& groupText, int count,
                               const std::vector<std::string>& memberTexts);
};

class SingleEntityException : public EcsException {
public:
    explicit SingleEntityException(int count);
};

class CollectorException : public EcsException {
public:
    CollectorException(const std::string& message, const std::string& hint);
};

class EntityIndexException : public EcsException {
public:
    EntityIndexException(const std::string& message, const std::string& hint);
};

/// Registry construction: two context classes with one name, or a component class declared without
/// `DeclareComponent`.
class ContextsException : public EcsException {
public:
    explicit ContextsException(const std::string& message);
};

/// Building a matcher from matchers that do not name exactly one index. Not one of the framework's own
/// errors.
class MatcherException : public runtime::Exception {
public:
    explicit MatcherException(int length);
};

} // namespace ecs
