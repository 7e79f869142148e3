#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/string_map.h"
#include "platform/scene/scene.h"

namespace Tessaril::Client {

/// The views of the entities or of the corpses, by id. It iterates over pointers, in the order of arrival.
template <class View>
class ViewTable {
public:
    /// Null for an id that is not there.
    View* Find(std::int64_t id) const {
        const auto* view = Lookup(_byId, id);
        return view ? *view : nullptr;
    }

    /// Replaces a view of the same id.
    void Add(View& view) {
        Destroy(view.Id);
        _byId.emplace(view.Id, &view);
        _views.push_back(&view);
    }

    /// Forgets the view, if there is one, and destroys its scene object.
    void Destroy(std::int64_t id) {
        View* view = Find(id);
        if (!view) return;
        _byId.erase(id);
        std::erase(_views, view);
        view->Object().Destroy();
    }

    /// The view with the lowest `score` below `limit`, the earlier of equals; null when there is none.
    template <class Number, class Score>
    View* Lowest(Number limit, const Score& score) const {
        View* best = nullptr;
        for (View* view : _views) {
            if (const Number value = score(*view); value < limit) {
                limit = value;
                best = view;
            }
        }
        return best;
    }

    std::size_t size() const { return _views.size(); }
    auto begin() const { return _views.begin(); }
    auto end() const { return _views.end(); }

private:
    std::vector<View*> _views;
    std::unordered_map<std::int64_t, View*> _byId;
};

/// The view of a handle, or null from the moment it leaves the world; the handle itself lasts to the frame's end.
template <class View>
View* Present(const Handle<View>& handle) {
    return handle && !handle->Object().IsDestroyed() ? handle.Get() : nullptr;
}

}  // namespace Tessaril::Client
