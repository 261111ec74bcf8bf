#pragma once

namespace engine {
class GameObject;
}

namespace taptail {

class BoardElementRegistry;

// The end point's hole without its rules: the "EndPoint" tag, the facing of
// `direction`, the closed trigger shape and the "EndPointCover" that opens
// on the "DestroyCover" trigger.
void MakeEndPointHole(engine::GameObject& object, int direction);

// The board classes of level play: start and end points, food and reverse
// food, stars and fragments, walls, mountains, rocks, tussocks, helmets,
// diamonds and forced turns, with their aliases.
void RegisterLevelPlayElements(BoardElementRegistry& registry);

}  // namespace taptail
