/*
 * Declares the registration of the bonus types without including their headers.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterBonusTypes(TypeRegistry& types);

}  // namespace oona
