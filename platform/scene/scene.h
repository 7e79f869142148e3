#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "platform/app/service.h"
#include "platform/scene/handle.h"

namespace Tessaril::Platform {

class SceneObject;

/// Behaviour attached to a scene object. Within each callback, components take turns in the order of their creation. An
/// exception ends only the call that raised it.
class Component : public Tracked {
public:
    /// A component that only holds data hides this with `false`, which keeps it out of the per-frame loops.
    static constexpr bool Stepped = true;

    virtual ~Component() = default;

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *_object; }

    /// At once, when the component is added.
    virtual void OnCreated() {}
    /// Before its first `StepFrame`.
    virtual void RunStartup() {}
    /// Once a frame. A component made during the steps still gets its step in that frame.
    virtual void StepFrame() {}
    /// Once a frame, after every `StepFrame`.
    virtual void StepLateFrame() {}
    /// Once per pass of the interface toolkit.
    virtual void DrawInterface() {}
    virtual void OnPaused(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuitting() {}
    /// See `Scene::SendMessage`.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {}
    /// Just before it is destroyed; its object and that object's children are still whole.
    virtual void OnRemoved() {}

private:
    friend class SceneObject;
    friend class SceneGraph;

    SceneObject* _object = nullptr;
    bool _started = false;
};

/// Where an object lies in the world once its parents are counted in.
struct Placement {
    Vec3 Position{};
    float Rotation = 0;
    float Scale = 1;

    /// The world point of a point given in this placement's own space.
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;
};

/// A named place in the world that carries components and children. Made by `Scene::Create` or `CreateChild`, and owned
/// by its parent or the scene; keep a `Handle` to one that may go away first.
class SceneObject : public Tracked {
public:
    std::string Name;
    Vec3 LocalPosition{};
    /// Degrees, counter-clockwise on the screen.
    float LocalRotation = 0;
    float LocalScale = 1;

    SceneObject(std::string name, SceneObject* parent) : Name(std::move(name)), _parent(parent) {}
    ~SceneObject();

    SceneObject* Parent() const { return _parent; }
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    SceneObject& CreateChild(std::string name, Vec3 localPosition = {});
    /// The first child of that name, or null.
    SceneObject* FindChild(std::string_view name) const;

    Placement WorldPlacement() const;
    Vec3 Position() const { return WorldPlacement().Position; }
    void SetPosition(Vec3 world);

    /// Makes a `T` from `arguments`, attaches it and runs its `OnCreated`.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component), T::Stepped);
        return added;
    }

    /// Its first component of type `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// From now on the object and its children get no more steps and cannot be found. They are freed, and handles to
    /// them turn null, after this frame's late steps or, when those are over, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class SceneGraph;

    void Attach(std::unique_ptr<Component> component, bool stepped);
    void MarkDestroyed();

    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _destroyed = false;
};

/// Owns the scene's objects and runs their components' callbacks.
class SceneGraph : public Service<SceneGraph> {
public:
    SceneGraph() = default;
    ~SceneGraph();

    /// The parent of the top-level objects.
    SceneObject& Root() { return _root; }

    void Step();
    void StepLate();
    /// Lets an exception through, for the toolkit to end the pass.
    void DrawInterface();
    /// Calls `callback` on every stepped component, logging what it throws.
    void Broadcast(const std::function<void(Component&)>& callback);

    /// Frees the objects whose destruction was asked for.
    void FreeDestroyed();
    /// Destroys and frees every object.
    void Clear();

private:
    friend class SceneObject;

    template <class Callback>
    void ForEachLiving(const Callback& callback);
    static void NotifyRemoved(SceneObject& object);
    void Free(SceneObject& object);

    std::vector<Component*> _stepped;
    std::vector<Handle<SceneObject>> _doomed;
    SceneObject _root{"", nullptr};
};

namespace Scene {

/// A new top-level object.
SceneObject& Create(std::string name, Vec3 position = {});

/// Visits every object that is not destroyed, parents before their children. `visit` may make and destroy objects.
void ForEachObject(const std::function<void(SceneObject&)>& visit);

/// The first object of that name, or null.
SceneObject* Find(std::string_view name);

/// Calls `visit` with each object's component of type `T`.
template <class T, class Visit>
void ForEach(const Visit& visit) {
    ForEachObject([&visit](SceneObject& object) {
        if (T* component = object.Get<T>()) visit(*component);
    });
}

/// The first component of type `T`, or null.
template <class T>
T* Find() {
    T* first = nullptr;
    ForEach<T>([&first](T& component) { first = first ? first : &component; });
    return first;
}

/// Calls `OnMessage` on the components of the object named `objectName`; logs a warning when there is none.
void SendMessage(std::string_view objectName, std::string_view method, std::string_view argument);

}  // namespace Scene
}  // namespace Tessaril::Platform
