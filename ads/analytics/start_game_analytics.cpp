// Starting the ad-event analytics service.
#include "ads/analytics/start_game_analytics.h"

bool StartGameAnalytics::isInitialized = false;

void StartGameAnalytics::Start() {
  if (isInitialized) return;
  // The platform's service takes events from the first call on; starting it is a mark in the log.
  isInitialized = true;
  engine::Log("GameAnalytics initialized");
}

DINER_REGISTER(StartGameAnalytics, "StartGameAnalytics") {
  r.Static("isInitialized", &StartGameAnalytics::isInitialized);
}
