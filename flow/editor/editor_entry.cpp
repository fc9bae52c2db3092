/*
 * Registers Open under its name and forwards it to EditorLauncher with an empty path.
 */
#include "flow/editor/editor_entry.h"

#include "flow/editor/editor_launcher.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(EditorEntry, "EditorEntry") { d.Method("Open", &EditorEntry::Open); }

void EditorEntry::Open() { EditorLauncher::Open(GetEngine(), ""); }

}  // namespace rf
