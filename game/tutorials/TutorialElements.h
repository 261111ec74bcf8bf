#pragma once

namespace taptail {

class BoardElementRegistry;

// The board classes of the tutorials: "TutorialHint" (a hint zone running
// one of the hint scripts, with its words), "ReverseHighlightTutorial" and
// "EndpointTutorial" of the introductory scenes, and "AutoPlayGame", which
// plays a board by itself.
void RegisterTutorialElements(BoardElementRegistry& registry);

}  // namespace taptail
