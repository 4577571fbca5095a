// Retain counting of entities. Whatever keeps an entity beyond the current call (its context, a group,
// a collector, an index) retains it with itself as owner and releases it when it lets go; a destroyed
// entity is reused only when its count is back to 0. Retain counts never free an entity: its context
// owns it for the context's whole life.
#pragma once

#include <string>
#include <vector>

namespace ecs {

class Entity;

/// Anything that retains entities; its text appears in the retain errors.
class RetainOwner {
public:
    virtual ~RetainOwner() = default;
    virtual std::string ToString() const = 0;
};

class IRetainCounter {
public:
    virtual ~IRetainCounter() = default;
    virtual int retainCount() const = 0;
    virtual void Retain(const RetainOwner* owner) = 0;
    virtual void Release(const RetainOwner* owner) = 0;
};

/// Keeps the owners (by identity, in retain order); a double retain or a release by a non-owner fails.
class SafeRetainCounter final : public IRetainCounter {
public:
    explicit SafeRetainCounter(const Entity& entity)
        : _entity(&entity) {}
    int retainCount() const override { return static_cast<int>(_owners.size()); }
    void Retain(const RetainOwner* owner) override;
    void Release(const RetainOwner* owner) override;
    const std::vector<const RetainOwner*>& owners() const { return _owners; }

private:
    const Entity* _entity;
    std::vector<const RetainOwner*> _owners; // few per entity: a linear search beats hashing
};

/// A bare count; checks nothing.
class UnsafeRetainCounter final : public IRetainCounter {
public:
    int retainCount() const override { return _retainCount; }
    void Retain(const RetainOwner*) override { ++_retainCount; }
    void Release(const RetainOwner*) override { --_retainCount; }

private:
    int _retainCount = 0;
};

} // namespace ecs
