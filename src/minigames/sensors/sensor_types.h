/*
 * Declares the call that registers the sensor minigames' component types.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterSensorGameTypes(TypeRegistry& types);

}  // namespace oona
