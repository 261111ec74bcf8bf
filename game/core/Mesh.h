#pragma once

#include "engine/render/Mesh.h"

namespace taptail {

// The engine's mesh geometry, under the name the camera helpers use.
using Mesh = engine::Mesh;

}  // namespace taptail
