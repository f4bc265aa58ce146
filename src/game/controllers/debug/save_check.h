#pragma once

namespace game {

// Saves the garden in play and creates it afresh from that save. A caption tells when both worked.
void CheckSaveAndRestore();

}  // namespace game
