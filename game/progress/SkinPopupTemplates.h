#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace taptail {

// The skin catalogue popup, kept in the shared popup canvas: the preview
// of the highlighted skin at the top, the catalogue ("Skin0" to "Skin8",
// made when it first opens) below it, the action button
// "SelectSkinButton" and the close button "SkinCloseButton".
class SkinPopupTemplates {
  public:
    SkinPopupTemplates() = delete;

    static inline const std::string kSelectButton = "SelectSkinButton";
    static inline const std::string kCloseButton = "SkinCloseButton";

    static engine::Prefab ChangeSkin();
    // One catalogue entry: a tile with the skin's picture in "Image" and
    // the highlight "SelectedBG".
    static engine::Prefab SkinButton();
};

}  // namespace taptail
