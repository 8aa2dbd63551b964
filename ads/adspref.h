// Placements of interstitial requests, as every screen names them.
#pragma once

#include "engine/reflect.h"

/// Where an interstitial was asked for; travels with the request, does not change the ad.
enum class Adspref : int {
  Menu = 0,        ///< developer test panel only
  Selection = 1,   ///< developer test panel only
  GameEnd = 2,     ///< leaving a cooking step or a screen
  GamePause = 3,   ///< developer test panel only
  JustStatic = 4,  ///< hint popup, packing box choice
  Ingame = 5,      ///< nothing asks for it
};
DINER_ENUM(Adspref, "Menu", "Selection", "GameEnd", "GamePause", "JustStatic", "Ingame");

/// The placement's name ("GameEnd"); "" for values outside the table.
const char* AdsprefName(Adspref placement);
