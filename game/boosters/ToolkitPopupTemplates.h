#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace taptail {

// The toolkit confirm and help popups, kept in the shared popup canvas:
// roots named as PopupManager looks them up, tagged "MenuPopup", in the
// shared popup look.
class ToolkitPopupTemplates {
  public:
    ToolkitPopupTemplates() = delete;

    static inline const std::string kConfirmButton = "ConfirmButton";
    static inline const std::string kCancelButton = "CancelButton";
    static inline const std::string kHelpButton = "HelpButton";
    static inline const std::string kHelpCloseButton = "HelpCloseButton";
    static inline const std::string kTutorialHint = "TutorialToolkit";

    static engine::Prefab Confirm();
    static engine::Prefab Help();
};

}  // namespace taptail
