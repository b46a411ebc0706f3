/*
 * Offers the registration of the block types without pulling in their headers.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterBlockTypes(TypeRegistry& types);

}  // namespace oona
