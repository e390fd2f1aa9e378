/*
 * Gives each object a slot and a generation, and finds it again only while both match. `Add` fills
 * a slot, `Retire` empties it under a new generation and puts the object on a waiting list, and
 * `FreeRetired` later runs the destructors. The static `slots_` and `slotCount_` mirror the
 * storage for lookups, so growth must refresh them.
 */
#include "engine/scene/object_table.h"

#include "base/immortal.h"
#include "engine/scene/object.h"

namespace Engine {

struct ObjectTable::Storage {
    /// Slot 0 stays empty, for the null id.
    std::vector<Slot> slots{1};
    /// The owners of the slots' objects, index for index.
    std::vector<std::unique_ptr<Object>> objects{1};
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> retired;
    int lastInstanceId = 0;
};

ObjectTable::Storage& ObjectTable::Store() {
    // Never destroyed: statics hold references, and go in no particular order.
    return Immortal<Storage>();
}

Object& ObjectTable::Add(std::unique_ptr<Object> object, const TypeInfo& type) {
    Storage& store = Store();
    // A new slot goes through the free list too, so both cases continue alike. `slots_` is set
    // again because growth may move the vector's memory.
    if (store.freeSlots.empty()) {
        store.freeSlots.push_back(static_cast<std::uint32_t>(store.slots.size()));
        store.slots.emplace_back();
        store.objects.emplace_back();
        slots_ = store.slots.data();
        slotCount_ = static_cast<std::uint32_t>(store.slots.size());
    }
    const std::uint32_t index = store.freeSlots.back();
    store.freeSlots.pop_back();

    object->type_ = &type;
    object->id_ = {index, slots_[index].generation};
    object->instanceId_ = ++store.lastInstanceId;
    slots_[index].object = object.get();
    store.objects[index] = std::move(object);
    return *slots_[index].object;
}

Object& ObjectTable::Replace(Object& old, std::unique_ptr<Object> successor, const TypeInfo& type) {
    Storage& store = Store();
    const std::uint32_t index = old.id_.slot;
    successor->type_ = &type;
    // The old object is left with the null id, so a later `Retire` of it returns early and cannot
    // empty the successor's slot. The holder count stays with the slot.
    successor->id_ = std::exchange(old.id_, {});
    successor->instanceId_ = old.instanceId_;
    slots_[index].object = successor.get();
    store.retired.push_back(std::exchange(store.objects[index], std::move(successor)));
    hasRetired_ = true;
    return *slots_[index].object;
}

void ObjectTable::Retire(Object& object) {
    if (!object.IsAlive()) {
        return;
    }
    Storage& store = Store();
    const std::uint32_t index = object.id_.slot;
    object.MarkDying();
    // Also clears the pointer and the holder count. If the id was slot 7, generation 1, the slot
    // is now at generation 2, and old references find nothing.
    slots_[index] = {.generation = object.id_.generation + 1};
    store.freeSlots.push_back(index);
    store.retired.push_back(std::move(store.objects[index]));
    hasRetired_ = true;
}

void ObjectTable::FreeRetired() {
    // A destructor may retire more objects, so the list can grow under the loop.
    std::vector<std::unique_ptr<Object>>& retired = Store().retired;
    for (std::size_t i = 0; i < retired.size(); ++i) {
        // Moved out first, since a destructor that retires another object may reallocate the
        // vector.
        const std::unique_ptr<Object> dead = std::move(retired[i]);
    }
    retired.clear();
    hasRetired_ = false;
}

void ObjectTable::AddHolder(ObjectId id) {
    if (Find(id)) {
        ++slots_[id.slot].holders;
    }
}

void ObjectTable::RemoveHolder(ObjectId id) {
    Object* object = Find(id);
    // Each call must match an earlier `AddHolder`, as the count is unsigned and would wrap below
    // 0.
    if (object && --slots_[id.slot].holders == 0) {
        object->OnUnheld();
    }
}

std::size_t ObjectTable::LiveCount() {
    // Slot 0 is left out: 5 slots with 1 free make 3 live objects.
    return Store().slots.size() - 1 - Store().freeSlots.size();
}

std::vector<ObjectId> ObjectTable::LiveIds() {
    std::vector<ObjectId> ids;
    for (const Slot& slot : Store().slots) {
        if (slot.object) {
            ids.push_back(slot.object->Id());
        }
    }
    return ids;
}

} // namespace Engine
