/*
 * Keeps the tree of scene objects, steps their components and frees what was destroyed.
 * Destruction has two phases: `Destroy` marks a subtree and queues its top, and `FreeDestroyed`
 * later notifies, unlists and deletes it, so a callback can destroy objects without pulling them
 * from under a running loop. Objects own their components, while the graph keeps a flat list of
 * pointers to the stepped ones; `Free` must clear both.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/app/guarded.h"

namespace Tessaril::Platform {
namespace {

// Turns about the z axis, so z is only scaled: 90 degrees at scale 2 take (1, 0, 3) to about (0,
// 2, 6).
Vec3 TurnedAndScaled(Vec3 point, float degrees, float scale) {
    if (degrees == 0) return {point.XY() * scale, point.Z * scale};
    const float cosine = std::cos(degrees * RadiansPerDegree) * scale;
    const float sine = std::sin(degrees * RadiansPerDegree) * scale;
    return {point.X * cosine - point.Y * sine, point.X * sine + point.Y * cosine, point.Z * scale};
}

void Visit(SceneObject& parent, const std::function<void(SceneObject&)>& visit) {
    // By index, because a visit may add children.
    for (std::size_t i = 0; i < parent.Children().size(); ++i) {
        // Stays valid when the list grows, since the list holds pointers. A child that `visit`
        // destroys is still entered, but its children are marked too and get skipped.
        SceneObject& child = *parent.Children()[i];
        if (child.IsDestroyed()) continue;
        visit(child);
        Visit(child, visit);
    }
}

}  // namespace

Vec3 Placement::ToWorld(Vec3 local) const {
    return Position + TurnedAndScaled(local, Rotation, Scale);
}

Vec3 Placement::ToLocal(Vec3 world) const {
    // Undoes `ToWorld` with the opposite turn and the reciprocal scale. A scale of 0 puts every
    // point in one place and has no inverse, so the origin stands in.
    return Scale == 0 ? Vec3{} : TurnedAndScaled(world - Position, -Rotation, 1 / Scale);
}

SceneObject::~SceneObject() {
    // Newest first, as members go: a later component may lean on an earlier one, and any of them on the children.
    while (!_components.empty()) {
        // The component dies at the end of each round, when the list no longer holds it, so a
        // `Get` from its destructor cannot find it.
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
}

SceneObject& SceneObject::CreateChild(std::string name, Vec3 localPosition) {
    SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(name), this));
    child.LocalPosition = localPosition;
    // A child made under a destroyed parent is born destroyed: it gets no steps and is freed with
    // that parent.
    child._destroyed = _destroyed;
    return child;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _children, [name](const auto& child) { return !child->_destroyed && child->Name == name; });
    return found == _children.end() ? nullptr : found->get();
}

Placement SceneObject::WorldPlacement() const {
    if (_parent == nullptr) return {LocalPosition, LocalRotation, LocalScale};
    const Placement outer = _parent->WorldPlacement();
    // With the parent at (10, 0), turned 90 degrees and scaled by 2, a child at local (1, 0) lies
    // at about (10, 2).
    return {outer.ToWorld(LocalPosition), outer.Rotation + LocalRotation, outer.Scale * LocalScale};
}

void SceneObject::SetPosition(Vec3 world) {
    LocalPosition = _parent == nullptr ? world : _parent->WorldPlacement().ToLocal(world);
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool stepped) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The object is set first, because the loops and `OnCreated` rely on it. Listing comes before
    // `OnCreated`, so components added in there step after this one.
    attached._object = this;
    if (stepped) SceneGraph::Current()._stepped.push_back(&attached);
    attached.OnCreated();
}

void SceneObject::Destroy() {
    // The root cannot be destroyed, and an object already marked, by itself or through a parent,
    // is not queued again.
    if (_destroyed || _parent == nullptr) return;
    MarkDestroyed();
    SceneGraph::Current()._doomed.emplace_back(this);
}

void SceneObject::MarkDestroyed() {
    _destroyed = true;
    for (const auto& child : _children) child->MarkDestroyed();
}

SceneGraph::~SceneGraph() {
    Clear();
}

template <class Callback>
void SceneGraph::ForEachLiving(const Callback& callback) {
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may add components.
    for (std::size_t i = 0; i < _stepped.size(); ++i) {
        // Components added by a callback are reached in the same pass. A callback may destroy
        // objects, which only marks them; freeing them here would shift the list under the index.
        if (Component& component = *_stepped[i]; !component._object->_destroyed) callback(component);
    }
}

void SceneGraph::Step() {
    ForEachLiving([](Component& component) {
        // Marked as started before the call, so a startup that throws is not repeated; the step
        // still follows.
        if (!std::exchange(component._started, true)) Guarded([&] { component.RunStartup(); });
        // Checked again because startup may have destroyed the object.
        if (!component._object->_destroyed) Guarded([&] { component.StepFrame(); });
    });
}

void SceneGraph::StepLate() {
    ForEachLiving([](Component& component) {
        // A component added since the last `Step` has not had its startup yet, so it waits for the
        // next frame.
        if (component._started) Guarded([&] { component.StepLateFrame(); });
    });
}

void SceneGraph::DrawInterface() {
    ForEachLiving([](Component& component) { component.DrawInterface(); });
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& callback) {
    ForEachLiving([&](Component& component) { Guarded([&] { callback(component); }); });
}

void SceneGraph::NotifyRemoved(SceneObject& object) {
    // NOLINTBEGIN(modernize-loop-convert): `OnRemoved` may add components and children.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        Guarded([&] { component.OnRemoved(); });
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) NotifyRemoved(*object._children[i]);
    // NOLINTEND(modernize-loop-convert)
}

// `object` is marked and has a parent, since `Destroy` turns the root away. The whole subtree is
// notified before any of it is freed.
void SceneGraph::Free(SceneObject& object) {
    NotifyRemoved(object);
    // Climbs from each component's owner through destroyed parents until it meets `object` or a
    // living one. This has to come before the freeing, as it reads the owners.
    std::erase_if(_stepped, [&object](const Component* component) {
        const SceneObject* owner = component->_object;
        while (owner != nullptr && owner->_destroyed && owner != &object) owner = owner->_parent;
        return owner == &object;
    });
    // Taken out before it dies, so that destructors find the tree in order.
    auto& siblings = object._parent->_children;
    const auto slot = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    const auto owned = std::move(*slot);
    siblings.erase(slot);
}

void SceneGraph::FreeDestroyed() {
    // NOLINTNEXTLINE(modernize-loop-convert): a removal may ask for more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (SceneObject* object = _doomed[i].Get()) Free(*object);
    }
    _doomed.clear();
}

void SceneGraph::Clear() {
    // Oldest first: the application's object winds up while what it made is still there.
    while (!_root._children.empty()) {
        // If the object was already destroyed, this does nothing, but it is still queued and gets
        // freed below. Top-level objects made during a removal are cleared by further rounds.
        _root._children.front()->Destroy();
        FreeDestroyed();
    }
}

namespace Scene {

SceneObject& Create(std::string name, Vec3 position) {
    return SceneGraph::Current().Root().CreateChild(std::move(name), position);
}

void ForEachObject(const std::function<void(SceneObject&)>& visit) {
    Visit(SceneGraph::Current().Root(), visit);
}

SceneObject* Find(std::string_view name) {
    SceneObject* first = nullptr;
    ForEachObject([&](SceneObject& object) {
        if (first == nullptr && object.Name == name) first = &object;
    });
    return first;
}

void SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    const SceneObject* receiver = Find(objectName);
    if (receiver == nullptr) {
        Log::Warning("[Tessaril] Mensagem para um objeto que não existe: {}", objectName);
        return;
    }
    // Goes through the stepped components, so one whose `Stepped` is false gets no message. If a
    // handler destroys the receiver, its remaining components are skipped.
    SceneGraph::Current().Broadcast([&](Component& component) {
        if (&component.Object() == receiver) component.OnMessage(method, argument);
    });
}

}  // namespace Scene
}  // namespace Tessaril::Platform
