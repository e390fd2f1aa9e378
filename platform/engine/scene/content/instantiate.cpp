/*
 * Copies object trees and single assets through the saved fields of their types. `TreeCopy` first
 * builds the whole structure as a template and notes which copy stands for which source, then
 * copies the fields, runs the load hooks and at last places the root. The functions for trees
 * differ in the pose that they set between `Make` and `Place`. An asset goes through the same
 * field steps without any structure.
 */
#include "engine/scene/content/instantiate.h"

#include "engine/scene/content/component_claims.h"
#include "engine/scene/content/reference_map.h"

#include <span>
#include <vector>

namespace Engine {
namespace {

/// A copy of a tree, outside any scene until it is placed. Destroys a copy that was not.
class TreeCopy {
public:
    TreeCopy() = default;
    TreeCopy(const TreeCopy&) = delete;
    TreeCopy& operator=(const TreeCopy&) = delete;
    ~TreeCopy() { DestroyImmediate(root_); }

    /// Gives the copy's transform.
    Transform& Make(SceneObject& source) {
        root_ = SceneObject::CreateTemplate(source.Name(), &source.GetTransform().Type());
        CopyStructure(source, *root_);
        // The map is complete by now, so a field may refer to any object or component of the tree,
        // even one that comes later. The hook gets the source ready just before its fields are
        // taken.
        for (const auto& [from, to] : components_) {
            from->Type().fields.RunBeforeSave(from.Get());
            from->Type().fields.Copy(from.Get(), to.Get(), references_);
        }
        // A second pass, so that a hook finds the fields of all copied components in place.
        for (const auto& [from, to] : components_) {
            to->Type().fields.RunAfterLoad(to.Get());
        }
        return root_->GetTransform();
    }

    Ref<SceneObject> Place(Ref<SceneObject> parent, bool keepWorldPose) {
        if (parent) {
            root_->SetParent(parent, keepWorldPose);
        } else {
            root_->MoveToScene(Scenes::Active());
        }
        // Gives up the root, so that the destructor no longer destroys the copy.
        return std::exchange(root_, {});
    }

    ObjectId Counterpart(const Object& source) const { return references_.Map(source.Id()); }

private:
    struct Pair {
        Ref<Object> from;
        Ref<Object> to;
    };

    /// Parents first and children in their order, through an explicit stack, since content chooses how deep
    /// a tree goes.
    void CopyStructure(const SceneObject& source, SceneObject& copy) {
        struct Level {
            const SceneObject* source;
            SceneObject* copy;
            std::size_t nextChild = 0;
        };
        CopyObject(source, copy);
        std::vector<Level> levels{{&source, &copy}};
        while (!levels.empty()) {
            // This reference ends with the `push_back` below, which may move the elements.
            Level& level = levels.back();
            const std::span<const Ref<SceneObject>> children = level.source->Children();
            if (level.nextChild == children.size()) {
                levels.pop_back();
                continue;
            }
            // The index moves on before the descent, so the parent continues with its next child
            // once this level is popped. A root with children A and B, where A has a child C, is
            // copied in the order root, A, C, B.
            const SceneObject& child = *children[level.nextChild++];
            SceneObject& childCopy =
                SceneObject::CreateChild(*level.copy, child.Name(), &child.GetTransform().Type());
            CopyObject(child, childCopy);
            levels.push_back({&child, &childCopy});
        }
    }

    void CopyObject(const SceneObject& source, SceneObject& copy) {
        // Objects and, below, components both enter the map, so that references to either lead
        // into the copy.
        references_.Add(source.Id(), copy.Id());
        copy.SetTag(source.Tag());
        copy.SetLayer(source.Layer());
        copy.SetHideFlags(source.HideFlags());
        copy.SetStatic(source.IsStatic());
        copy.SetActive(source.ActiveSelf());

        ComponentClaims claims(copy);
        for (Ref<Component> component : source.Components()) {
            Component& counterpart = claims.Claim(component->Type());
            references_.Add(component.Id(), counterpart.Id());
            components_.push_back({component, counterpart});
        }
    }

    /// First, so that nothing is freed before the rest is gone.
    CallbackScope scope_;
    Ref<SceneObject> root_;
    ReferenceMap references_;
    std::vector<Pair> components_;
};

Ref<SceneObject> CopyAndPlace(TreeCopy& copy, SceneObject& source, Ref<SceneObject> parent,
                              bool keepWorldPose) {
    Transform& transform = copy.Make(source);
    // The copy starts as a root with the source's local pose, which differs from its world pose
    // only if the source has a parent. With a plain parent at x = 10 and a local x of 2, the copy
    // is moved from 2 to 12 here, and `Place` then keeps that under the new parent.
    if (keepWorldPose && source.Parent()) {
        transform.SetPosition(source.GetTransform().Position());
        transform.SetRotation(source.GetTransform().Rotation());
        transform.SetLocalScale(source.GetTransform().LossyScale());
    }
    return copy.Place(parent, keepWorldPose);
}

} // namespace

Ref<SceneObject> Instantiate(SceneObject& source, Ref<SceneObject> parent, bool keepWorldPose) {
    TreeCopy copy;
    return CopyAndPlace(copy, source, parent, keepWorldPose);
}

Ref<SceneObject> Instantiate(SceneObject& source, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent) {
    // The pose is given in world space but set as a local one, so it is first brought into the
    // parent's space. Under an unrotated, unscaled parent at x = 10, a position of x = 12 becomes
    // a local x of 2. `Place` must then leave the local pose alone, hence its `false`.
    if (parent) {
        position = parent->GetTransform().InverseTransformPoint(position);
        rotation = parent->GetTransform().Rotation().Inverse() * rotation;
    }
    TreeCopy copy;
    Transform& transform = copy.Make(source);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    return copy.Place(parent, false);
}

Ref<Component> InstantiateOwner(Component& source, Ref<SceneObject> parent, bool keepWorldPose) {
    TreeCopy copy;
    CopyAndPlace(copy, source.Owner(), parent, keepWorldPose);
    // The map still holds the pair after placing, which gives up only the root.
    return Ref<Component>::FromId(copy.Counterpart(source));
}

AssetRef<Asset> CopyAsset(Asset& source) {
    AssetRef<Asset> copy = MakeAsset(source.Type());
    copy->SetName(source.Name());
    Object* from = &source;
    Object* to = copy.Get();
    // An empty map gives back each id unchanged, so the copy shares what its source refers to.
    const ReferenceMap references;
    const FieldSet& fields = source.Type().fields;
    fields.RunBeforeSave(from);
    fields.Copy(from, to, references);
    fields.RunAfterLoad(to);
    return copy;
}

} // namespace Engine
