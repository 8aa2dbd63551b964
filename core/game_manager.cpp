// GameManager and its reflection entry (so the driver can read `GameManager.FIELD`).
#include "core/game_manager.h"

#include "engine/reflect.h"

// Creates the shared state on the first call and returns the same object from then on. It is never
// deleted, so the field addresses handed to reflection below stay valid for the whole run, and
// ResetForTests assigns over the object in place to preserve them.
GameManager* GameManager::Instance() {
  static GameManager* instance = new GameManager();
  return instance;
}

void GameManager::ResetForTests() {
  *this = GameManager();
}

DINER_REGISTER_STATICS("GameManager") {
  // Registration takes field addresses, so this call may be the one that creates the instance.
  GameManager* g = GameManager::Instance();
  r.Static("is_old_position", &g->is_old_position)
      .Static("IsDecoItemCheck", &g->IsDecoItemCheck)
      .Static("IsMainItemCheck", &g->IsMainItemCheck)
      .Static("AdCall", &g->AdCall)
      .Static("MainItemCount", &g->MainItemCount)
      .Static("DecoItemCount", &g->DecoItemCount)
      .Static("ChilItem", &g->ChilItem)
      .Static("scene_value", &g->scene_value)
      .Static("chess_value", &g->chess_value)
      .Static("Fri_Chick_Meat", &g->Fri_Chick_Meat)
      .Static("_G_Machine", &g->_G_Machine)
      .Static("_G_Eat", &g->_G_Eat)
      .Static("_Generate", &g->_Generate)
      .Static("_G_Burger_Scene", &g->_G_Burger_Scene)
      .Static("_G_Fries_Scene", &g->_G_Fries_Scene)
      .Static("_G_Juice_Scene", &g->_G_Juice_Scene)
      .Static("_G_Bread", &g->_G_Bread)
      .Static("sandWichRandomId", &g->sandWichRandomId);
}
