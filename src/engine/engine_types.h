#pragma once

namespace oona {

class TypeRegistry;

/// Makes the engine's own components known to templates.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace oona
