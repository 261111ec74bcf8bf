#include "game/core/Settings.h"
