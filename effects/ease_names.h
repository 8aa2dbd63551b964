// Scene-file names of the tween easings, for controllers with an easing field.
#pragma once

#include "engine/reflect.h"
#include "engine/tween.h"

DINER_ENUM(engine::Ease, "Default", "Linear", "OutQuad", "InQuad", "InOutQuad", "OutBounce", "InOutBounce",
           "OutElastic", "OutSine", "InSine", "InOutSine", "OutBack");
