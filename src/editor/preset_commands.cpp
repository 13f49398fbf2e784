#include "editor/preset_commands.h"

#include "editor/frm_exit_save.h"

namespace halvo {

void EditorPresets::ShowExitSave() {
  frmExitSave dialog(services_);
  dialog.exec();
}

}  // namespace halvo
