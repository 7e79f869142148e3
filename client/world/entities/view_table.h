#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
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

    /// Its id must be new.
    void Add(View& view) {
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

    std::size_t size() const { return _views.size(); }
    auto begin() const { return _views.begin(); }
    auto end() const { return _views.end(); }

private:
    std::vector<View*> _views;
    std::unordered_map<std::int64_t, View*> _byId;
};

/// Of the views to which `score` gives a value, the one with the lowest and the earlier of equals; else null.
template <class Views, class Score>
auto* BestOf(const Views& views, const Score& score) {
    std::remove_cvref_t<decltype(*views.begin())> best = nullptr;
    decltype(score(*best)) lowest;
    for (auto* view : views) {
        if (const auto value = score(*view); value && (!lowest || *value < *lowest)) {
            lowest = value;
            best = view;
        }
    }
    return best;
}

/// The view of a handle, or null from the moment it leaves the world; the handle itself lasts to the frame's end.
template <class View>
View* Present(const Handle<View>& handle) {
    return handle && !handle->Object().IsDestroyed() ? handle.Get() : nullptr;
}

}  // namespace Tessaril::Client
