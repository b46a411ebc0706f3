#pragma once

namespace oona {

/// Stores the Catfood that an ad has earned and shows the new balance on the HUD. False when the save
/// would not take it.
bool GrantAdCatfood(int count);

}  // namespace oona
