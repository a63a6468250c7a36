/*
 * Notes where the lines of a resource end before parsing it, so that a byte offset, even that of a
 * parse error, can be reported as a line.
 */
#include "engine/data/XmlFile.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Registry.h"
#include "platform/Resources.h"

namespace tumbra {

XmlFile::XmlFile(std::string path) : path_(std::move(path)) {
    const std::optional<std::string> text = Service<platform::Resources>().Read(path_);
    if (!text) throw DataError("there is no resource " + path_);
    for (std::size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', end + 1)) {
        lineEnds_.push_back(static_cast<std::ptrdiff_t>(end));
    }
    const pugi::xml_parse_result result = document_.load_buffer(text->data(), text->size());
    if (!result) throw DataError(fmt::format("{}: {}", Where(result.offset), result.description()));
}

std::string XmlFile::Where(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", path_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
}

void XmlFile::Fail(pugi::xml_node node, std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Where(node), problem));
}

}  // namespace tumbra
