#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Base {}

namespace Engine {

using namespace Base;

class Object;
struct TypeInfo;

/// Names one object for good: a slot is reused, but under a new generation. All zero is "no object".
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    std::uint64_t Packed() const { return std::uint64_t{generation} << 32 | slot; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

/// Owns every engine object. This is the machinery behind `Ref` and `AssetRef`. Main thread only.
class ObjectTable {
public:
    /// Null when the object was destroyed, or there never was one.
    static Object* Find(ObjectId id) {
        return id.slot < slotCount_ && slots_[id.slot].generation == id.generation ? slots_[id.slot].object
                                                                                   : nullptr;
    }

    /// Takes the object over and gives it its identity.
    static Object& Add(std::unique_ptr<Object> object, const TypeInfo& type);
    /// Retires `old`, and gives its identity to the successor: references to the one now reach the other.
    static Object& Replace(Object& old, std::unique_ptr<Object> successor, const TypeInfo& type);
    /// Makes every reference to the object test false. It is freed when the outermost `CallbackScope` ends.
    static void Retire(Object& object);

    /// Count the holders of an asset, which is destroyed with its last one. Other objects ignore them.
    static void AddHolder(ObjectId id);
    static void RemoveHolder(ObjectId id);
    /// 0 for a dead object.
    static std::uint32_t HolderCount(ObjectId id) { return Find(id) ? slots_[id.slot].holders : 0; }

    static std::size_t LiveCount();
    static std::vector<ObjectId> LiveIds();

private:
    friend class CallbackScope;
    struct Storage;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t holders = 0;
    };

    static Storage& Store();
    static bool HasRetired() { return hasRetired_; }
    static void FreeRetired();

    // A plain view of the storage. It needs no destructor, so a reference in a static may be tested at exit.
    static inline Slot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;
    static inline bool hasRetired_ = false;
};

} // namespace Engine
