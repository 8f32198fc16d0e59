// Loading the save at start-up, building a new one, repairing it to the
// current tables, and restoring the backup.
#include <string>

#include "content/map.h"
#include "platform/files.h"
#include "platform/log.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"
#include "state/save_repair.h"

namespace {
using JsonSaveLoadModule::loaded;

// A save file that is there but cannot be used must survive this run. One that
// opens is renamed aside (no free space needed, never over another file); one
// that cannot be opened, or whose rename fails, stays where it is and is never
// written in this run. Returns whether its saving had to be turned off.
bool keep_unusable(std::string_view name, const loaded& r) {
  const auto path = platform::files::in_data(name);
  std::string why = r.why;
  if (r.what == loaded::status::unreadable) {
    std::string error;
    if (const auto aside = platform::files::set_aside(path, &error)) {
      platform::log::notice(platform::log::level::warning,
                            "unreadable save " + platform::log::shortened(path.string()) + " set aside as " +
                                platform::log::shortened(aside->string()));
      return false;
    }
    why += "; setting it aside failed: " + error;
  }
  JsonSaveLoadModule::turn_saving_off(
      name, "the save file " + platform::log::shortened(path.string()) + " " + why + " and stays in place");
  platform::log::notice(platform::log::level::error, "save file " + platform::log::shortened(path.string()) + " " +
                                                         why + "; it stays in place and is not written in this run");
  return true;
}
}  // namespace

void zhuye::reload_cundang() {
  loaded r = JsonSaveLoadModule::LoadData(JsonSaveLoadModule::main_save_name);
  if (r.what == loaded::status::ok) {
    globe::cundang_data = std::move(*r.record);
    chongshang = 1;
    time_dis();
  } else {
    // Shown at once, not queued: nothing may crowd it out.
    if (r.what != loaded::status::missing && keep_unusable(JsonSaveLoadModule::main_save_name, r))
      text_dis_f(std::string(JsonSaveLoadModule::saving_off_text));
    chongshang = 0;
    globe::cundang_data = dang{};
    reload_time();
    reload_juese();
    reload_zhuangbei();
    reload_wupin();
    reload_renwu();
    reload_chengjiu();
    reload_gonghui();
  }
  repair();
  globe::time_js = 10;
  JsonSaveLoadModule::SaveData();
}

void zhuye::reload_time() {
  globe::cundang_data.time = globe::new_time_data();
  globe::time_js = 10;
  time_dis();
}

void zhuye::reload_juese() { globe::cundang_data.juse = globe::new_juese_data(); }
void zhuye::reload_zhuangbei() { globe::cundang_data.zhuangbei = globe::new_zhuangbei_data(); }
void zhuye::reload_wupin() { globe::cundang_data.wupin = globe::new_wupin_data(); }
void zhuye::reload_renwu() { globe::cundang_data.renwu = globe::new_renwu_data(); }
void zhuye::reload_chengjiu() { globe::cundang_data.chengjiu = globe::new_chengjiu_data(); }
void zhuye::reload_gonghui() { globe::cundang_data.gonghui = globe::new_gonghui_data(); }

// Pads and mends the live save, then shows where the player stands.
void zhuye::repair() {
  globe::repair_save(globe::cundang_data);
  const ditu_gouzao& cell =
      globe::ditu_gouzao_sz[static_cast<std::size_t>(globe::zint(globe::cundang_data.juse.ditu_in))];
  arry_text[slot::text::map_position]->value =
      "当前坐标:[" + std::to_string(cell.x) + "," + std::to_string(cell.y) + "]";
  arry_text[slot::text::map_monster]->value = "当前怪物:" + cell.gw_name;
}

bool zhuye::reload_cundang2() {
  loaded r = JsonSaveLoadModule::LoadData(JsonSaveLoadModule::backup_save_name);
  if (r.what != loaded::status::ok) {
    // Without a usable backup the restore stays silent; only a backup that
    // must stay in place unwritten is told, as the player would otherwise
    // lose it unknowingly.
    if (r.what != loaded::status::missing && !JsonSaveLoadModule::saving_off(JsonSaveLoadModule::backup_save_name) &&
        keep_unusable(JsonSaveLoadModule::backup_save_name, r))
      text_dis_f(std::string(JsonSaveLoadModule::backup_saving_off_text));
    return false;
  }
  // A tap by mistake must not cost the player what they played since the
  // backup: the save it replaces is kept first, or nothing is restored.
  const auto kept = JsonSaveLoadModule::keep_before_restore();
  if (kept.what == JsonSaveLoadModule::kept_save::status::failed) {
    text_dis_f(std::string(JsonSaveLoadModule::not_kept_text));
    return false;
  }
  globe::cundang_data = std::move(*r.record);
  CanvasGroup_dis(arry_but[slot::but::equipment_detail], 0);  // an open item detail pointed into the old bag
  globe::time_js = 10;
  time_dis();
  repair();
  JsonSaveLoadModule::SaveData();
  // Where the replaced save went is the player's way back.
  text_dis_f(kept.what == JsonSaveLoadModule::kept_save::status::kept
                 ? std::string(JsonSaveLoadModule::restored_kept_text) + kept.name
                 : std::string(JsonSaveLoadModule::restored_text));
  return true;
}
