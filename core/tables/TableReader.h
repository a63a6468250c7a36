#pragma once

#include <optional>
#include <string_view>

#include "core/tables/BoosterStatic.h"
#include "core/tables/Levels.h"

// Readers of the XML tables, each by its resource name without ".xml". What a table leaves out stays zero and
// what no record names is ignored. A document with another root gives nothing; a missing resource, malformed
// XML, a bad number or an unknown brick type throws `DataError`.

namespace tumbra {

std::optional<Levels> ReadLevels(std::string_view resource);
std::optional<ChLevels> ReadChLevels(std::string_view resource);
std::optional<BoosterStatic> ReadBoosterStatic(std::string_view resource);

}  // namespace tumbra
