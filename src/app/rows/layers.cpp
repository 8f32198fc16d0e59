// The two layers the screens' controls sit in: the panel that holds every
// feature's controls, and the layer the toasts rise in, built last so that
// they show over everything, the open panels too.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row features[] = {
  {.what = kind::panel, .name = "features", .parent = "", .label = "功能"},
};
const row toasts[] = {
  {.slot = slot::parent::toast_layer, .what = kind::parent, .name = "toast_layer", .parent = "", .label = "提示"},
};
// clang-format on
}  // namespace

table feature_layer() { return {features, {}}; }
table toast_layer() { return {toasts, {}}; }

}  // namespace app::scene_rows
