/*
 * Declares the one call that registers the stage's types.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterStageTypes(TypeRegistry& types);

}  // namespace oona
