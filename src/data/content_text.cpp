/*
 * Runs a database query on every call; nothing is kept here between calls.
 */
#include "data/content_text.h"

#include "data/db_manager.h"

namespace oona {

std::string UIText(std::string_view key) { return DBManager::Instance().GetUIText(key); }

}  // namespace oona
