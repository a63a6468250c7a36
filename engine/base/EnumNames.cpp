/*
 * Picks a name from a comma-separated list: index 1 of "Mask, Booster, Revival" drops "Mask," and
 * gives "Booster".
 */
#include "engine/base/EnumNames.h"

#include "engine/base/Strings.h"

namespace tumbra {

std::string_view NthName(std::string_view names, std::size_t index) {
    for (; index > 0; --index) {
        names.remove_prefix(names.find(',') + 1);
    }
    return Trim(names.substr(0, names.find(',')));
}

}  // namespace tumbra
