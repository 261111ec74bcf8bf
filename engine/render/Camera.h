#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {};

}  // namespace engine
