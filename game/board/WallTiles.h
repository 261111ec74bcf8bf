#pragma once

#include <string>
#include <vector>

#include "game/board/ChapterLook.h"

namespace engine {
class GameObject;
}

namespace taptail {

struct TiledMap;
struct TiledObject;

// Draws the board's walls from tile pieces instead of one stretched
// picture. Every wall cell is drawn as four quarters, and each quarter's
// piece follows from the two neighbours beside it and the one across its
// corner: a rounded outer corner (the end of a run), an edge, an inner
// corner or plain fill. The pieces are authored for the top-left quarter
// and mirrored for the others. Cells off the map count as open, so walls
// along the border get their outer edge too.
class WallTiles {
  public:
    enum class Piece { Corner, EdgeAcross, EdgeAlong, Inner, Fill };
    struct Quarter {
        Piece piece;
        bool flipX;
        bool flipY;
    };

    explicit WallTiles(const TiledMap& map);

    // Marks the cells a wall rectangle covers. False (and nothing marked)
    // for one that does not sit on the tile grid unrotated; it keeps its own
    // look.
    bool Cover(const TiledObject& wall);
    bool IsWall(int column, int row) const;
    // Quarters 0 to 3: top-left, top-right, bottom-left, bottom-right.
    Quarter QuarterAt(int column, int row, int quarter) const;
    // Adds the quarter pieces of the covered rectangle under the wall's
    // object (placed at the rectangle's centre) and hides its own picture.
    void Dress(engine::GameObject& wall, const TiledObject& rect, const ChapterLook& look) const;

    static std::string SpriteName(Piece piece);

  private:
    struct Cells {
        int column, row, columns, rows;
    };
    static bool CellsOf(const TiledObject& wall, Cells& cells);

    int columns_;
    int rows_;
    std::vector<bool> walls_;
};

}  // namespace taptail
