/*
 * Writes records as indented XML by walking their JSON form, from which the element names and
 * their order come.
 */
#include "core/files/RecordXml.h"

#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/files/RecordJson.h"

namespace tumbra {
namespace {

void Append(pugi::xml_node parent, const std::string& name, const nlohmann::ordered_json& value) {
    // An absent value gets no element at all, whereas an empty list still gets an empty one.
    if (value.is_null()) return;
    pugi::xml_node element = parent.append_child(name.c_str());
    if (value.is_primitive()) {
        // `dump` would put quotes around a string, but gives numbers and booleans as bare text.
        element.text() = (value.is_string() ? value.get<std::string>() : value.dump()).c_str();
        return;
    }
    for (const auto& member : value.items()) {
        // The keys of a list are its indexes, and "0" is no valid element name.
        Append(element, value.is_array() ? "Item" : member.key(), member.value());
    }
}

std::string ToXml(const std::string& root, const nlohmann::ordered_json& record) {
    pugi::xml_document document;
    Append(document.root(), root, record);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

std::string SerializeObject(const UserPref& profile) {
    return ToXml("UserPref", ToJson(profile));
}

std::string SerializeObject(const GameBoosters& boosters) {
    return ToXml("GameBoosters", ToJson(boosters));
}

}  // namespace tumbra
