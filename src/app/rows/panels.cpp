// The panel that holds every feature's controls, and the layer the toasts rise
// in: built last, so they show over everything, the open panels too.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row feature_panel[] = {
  {"", 0, kind::panel, "features", "", "功能"},
};
const row toast_layer[] = {
  {"funqin_sz", slot::parent::toast_layer, kind::parent, "toast_layer", "", "提示"},
};
// clang-format on
}  // namespace

table panels() { return {feature_panel, {}}; }
table toasts() { return {toast_layer, {}}; }

}  // namespace app::scene_rows
