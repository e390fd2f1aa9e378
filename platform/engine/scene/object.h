#pragma once

#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct TypeInfo;
template <class T>
struct Description;

/// Anything that a `Ref` can point to: a scene object, a component or an asset. The engine owns them all.
/// Main thread only.
///
/// A constructor runs before the object has an identity or an owner, so it only sets fields. The
/// destructor runs between callbacks, some time after references began to test false.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    static Description<Object> Describe();

    /// The most derived type.
    const TypeInfo& Type() const { return *type_; }
    ObjectId Id() const { return id_; }
    /// Positive, and different for every object of a run.
    int InstanceId() const { return instanceId_; }
    virtual const std::string& Name() const = 0;

    /// False once references test false. A callback that has called out can ask this of `this`.
    bool IsAlive() const { return ObjectTable::Find(id_) != nullptr; }
    /// Whether `Destroy` was called on this very object, or its destruction is under way.
    bool AwaitsDestruction() const { return fate_ != Fate::None; }

protected:
    Object() = default;

    /// Whether its last callbacks are running, or have run.
    bool IsDying() const { return fate_ == Fate::Dying; }
    void MarkDying() { fate_ = Fate::Dying; }

    /// Runs the last callbacks, unlinks the object and retires it with everything that it owns.
    virtual void Dispose() = 0;
    /// The last `AssetRef` to it is gone.
    virtual void OnUnheld() {}

private:
    friend class ObjectTable;
    friend void Destroy(Ref<Object> object);
    friend void DestroyImmediate(Ref<Object> object);

    enum class Fate : std::uint8_t { None, Queued, Dying };

    const TypeInfo* type_ = nullptr;
    ObjectId id_;
    int instanceId_ = 0;
    Fate fate_ = Fate::None;
};

/// Destroys the object at the end of the frame; a scene object takes its components and descendants
/// along. A null or destroyed reference is ignored.
void Destroy(Ref<Object> object);
/// Destroys the object at the end of the first frame after that much scaled time.
void Destroy(Ref<Object> object, float delaySeconds);
/// Destroys the object now. Its memory lasts until the running callback has returned.
void DestroyImmediate(Ref<Object> object);

/// The frame's last step: destroys what is due, including whatever that in turn asks to destroy.
void DestroyQueuedObjects();

/// While one of these exists no object's memory is freed, so `this` and local references stay valid
/// whatever a script destroys. The frame loop opens one around each callback; the outermost frees the
/// dead when it ends. Main thread only.
class CallbackScope {
public:
    /// `Later` leaves the dead to the next scope, for a call that returns an object which may be among them.
    enum class Free : bool { AtEnd, Later };

    explicit CallbackScope(Free free = Free::AtEnd) : free_(free) { ++depth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    ~CallbackScope() {
        if (depth_ == 1 && free_ == Free::AtEnd && ObjectTable::HasRetired()) {
            ObjectTable::FreeRetired();
        }
        --depth_;
    }

private:
    static inline int depth_ = 0;
    Free free_;
};

} // namespace Engine
