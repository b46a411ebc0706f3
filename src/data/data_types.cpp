/*
 * Makes both database services known to the type registry by their classes.
 */
#include "data/data_types.h"

#include "data/box_manager.h"
#include "data/db_manager.h"

namespace oona {

void RegisterDataTypes(TypeRegistry& types) { types.Add<BoxManager, DBManager>(); }

}  // namespace oona
