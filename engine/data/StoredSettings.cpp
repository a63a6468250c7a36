/*
 * Keeps settings in a map that is filled from a JSON file on construction and written back as a
 * whole. Access by key touches only the map; a real change raises changed_, and Save does nothing
 * while that flag is down. File errors are logged, not thrown, and leave the map usable.
 */
#include "engine/data/StoredSettings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "platform/Files.h"

namespace tumbra {
namespace {

constexpr std::string_view kFile = "settings.json";

nlohmann::json ReadFile() {
    try {
        // When Read returns nothing, the text is an empty object. Malformed text gives a discarded
        // value, not an exception, and the constructor's is_object test turns that away, as it
        // does the null returned below.
        return nlohmann::json::parse(Service<platform::Files>().Read(kFile).value_or("{}"), nullptr, false);
    } catch (const platform::FileError& error) {
        Log::Error("The settings could not be read: {}", error.what());
        return {};
    }
}

}  // namespace

StoredSettings::StoredSettings() {
    const nlohmann::json file = ReadFile();
    if (!file.is_object()) return;
    for (const auto& [key, value] : file.items()) {
        // Other kinds, such as true or a nested object, are passed over and so drop out of the
        // file at the next write.
        if (value.is_number_integer()) values_[key] = value.get<int>();
        if (value.is_number_float()) values_[key] = value.get<float>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

template <class T>
T StoredSettings::Get(std::string_view key, T fallback) {
    const auto& values = Single<StoredSettings>().values_;
    const auto entry = values.find(key);
    // Kinds are not converted: after SetInt("size", 2), GetFloat("size", 1) gives 1.
    return entry != values.end() && std::holds_alternative<T>(entry->second) ? std::get<T>(entry->second)
                                                                             : fallback;
}

void StoredSettings::Set(std::string_view key, Value value) {
    StoredSettings& settings = Single<StoredSettings>();
    const auto [entry, isNew] = settings.values_.try_emplace(std::string(key), value);
    // try_emplace leaves an existing entry alone, so the old value is still there to compare. An
    // equal value causes no write, but 1 as an int differs from 1 as a float.
    settings.changed_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

bool StoredSettings::HasKey(std::string_view key) {
    return Single<StoredSettings>().values_.contains(key);
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void StoredSettings::DeleteKey(std::string_view key) {
    StoredSettings& settings = Single<StoredSettings>();
    settings.changed_ |= settings.values_.erase(std::string(key)) > 0;
}

void StoredSettings::Save() {
    StoredSettings& settings = Single<StoredSettings>();
    // The flag drops before the write, so a failed write is not repeated until another change
    // raises it.
    if (!std::exchange(settings.changed_, false)) return;
    nlohmann::json file = nlohmann::json::object();
    for (const auto& [key, value] : settings.values_) {
        std::visit([&file, &name = key](const auto& plain) { file[name] = plain; }, value);
    }
    try {
        // Replacing invalid UTF-8 keeps dump from throwing a JSON exception, which the handler
        // below would not catch.
        Service<platform::Files>().Write(kFile,
                                         file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const platform::FileError& error) {
        Log::Error("The settings could not be saved: {}", error.what());
    }
}

}  // namespace tumbra
