// Keeps the game library non-empty before any controller exists.
namespace diner {
int game_registry_anchor = 0;
}
