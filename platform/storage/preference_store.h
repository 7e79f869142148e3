#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/app/service.h"

namespace Tessaril::Platform {

/// Keeps what `Preferences` reports, in one JSON file of the data folder.
class PreferenceStore : public Service<PreferenceStore> {
public:
    using Value = std::variant<std::string, int, float>;

    /// A damaged file is set aside under another name, with a warning.
    explicit PreferenceStore(std::string_view dataFolder);
    ~PreferenceStore();

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    /// Once a frame, with the real time: saves changes that have waited long enough.
    void Step(double now);
    void Save();
    void NeverSave() { _maySave = false; }

private:
    void SetAside(std::string_view reason);

    std::string _file;
    std::map<std::string, Value, std::less<>> _values;
    std::optional<double> _saveAt;
    bool _changed = false;
    bool _lastSaveFailed = false;
    bool _maySave = true;
};

}  // namespace Tessaril::Platform
