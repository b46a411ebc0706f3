/*
 * Declares the call that registers the collection's component types.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterCollectionTypes(TypeRegistry& types);

}  // namespace oona
