#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tumbra {

/// Small values by key that outlast the run. A value of another kind than the one asked for counts as
/// missing, and a damaged file as empty. Changes reach the disk at the end of their frame.
class StoredSettings {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    /// Writes the file now if anything has changed.
    static void Save();

    StoredSettings();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    static T Get(std::string_view key, T fallback);
    static void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace tumbra
