#pragma once

namespace engine {

// How a body moves: Dynamic and Kinematic bodies are moved by their velocity,
// Static ones only when code moves their object.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
