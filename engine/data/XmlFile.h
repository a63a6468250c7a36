#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/data/Fields.h"

namespace tumbra {

/// A parsed XML resource whose errors name file and line. Include it in source files only.
class XmlFile {
public:
    /// Throws `DataError` when the resource is missing or malformed.
    explicit XmlFile(std::string path);

    pugi::xml_node Root() const { return document_.document_element(); }
    /// "file:line".
    std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const;

    /// Runs `read`, and puts the node's place before a `DataError` that it throws.
    template <class Read>
    auto At(pugi::xml_node node, Read&& read) const {
        try {
            return read();
        } catch (const DataError& error) {
            Fail(node, error.what());
        }
    }

private:
    std::string Where(std::ptrdiff_t offset) const;

    std::string path_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

}  // namespace tumbra
