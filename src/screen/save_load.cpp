// Loading the save at start-up, building a new one, padding its lists to the
// current tables, and restoring the backup.
#include <string>

#include "content/table_sizes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"

namespace {
namespace sizes = globe::table_sizes;
using JsonSaveLoadModule::loaded;

template <class T>
void pad(std::vector<T>& list, std::size_t n, const T& entry = T{}) {
  while (list.size() < n) list.push_back(entry);
}
}  // namespace

void zhuye::reload_cundang() {
  loaded r = JsonSaveLoadModule::LoadData(JsonSaveLoadModule::main_save_name);
  if (r.what == loaded::status::ok) {
    globe::cundang_data = std::move(*r.record);
    chongshang = 1;
    time_dis();
  } else {
    if (r.what == loaded::status::unreadable) {
      // Keep what the player had: the unreadable file is copied aside before the
      // new save below replaces it.
      const auto path = platform::files::in_data(JsonSaveLoadModule::main_save_name);
      if (const auto copy = platform::files::copy_aside(path))
        platform::log::warning("unreadable save " + path.string() + " kept as " + copy->string() +
                               "; starting a new save");
    }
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
  repair_lists();
  globe::time_js = 10;
  JsonSaveLoadModule::SaveData();
}

void zhuye::reload_time() {
  globe::cundang_data.time = time_data{.time = 10, .time_sh = 0};
  globe::time_js = 10;
  time_dis();
}

void zhuye::reload_juese() {
  juese_data j;
  j.level = "1";
  j.ditu_in = "0";
  j.name = "编号9527";
  j.shenqi.assign(sizes::artifacts, shenqi{});
  globe::cundang_data.juse = std::move(j);
}

void zhuye::reload_zhuangbei() { globe::cundang_data.zhuangbei = zhuangbei_data{}; }

void zhuye::reload_wupin() {
  wupin_data w;
  for (std::size_t k = 0; k < sizes::item_kinds; ++k) w.wp_sz.push_back(wupin{.count = k == 1 ? "20" : "0"});
  globe::cundang_data.wupin = std::move(w);
}

void zhuye::reload_renwu() { globe::cundang_data.renwu = renwu_data{.id = "0", .sz = "0"}; }

void zhuye::reload_chengjiu() {
  chengjiu_data c;
  c.chengjiu_sz.assign(sizes::achievement_rows, chengjiu{});
  globe::cundang_data.chengjiu = std::move(c);
}

void zhuye::reload_gonghui() {
  gonghui_data g;
  g.level = "0";
  g.jy = "0";
  g.pz = "1";
  globe::cundang_data.gonghui = std::move(g);
}

// Padding only appends: entries already stored are never changed or dropped.
void zhuye::repair_lists() {
  dang& d = globe::cundang_data;
  pad(d.juse.boss_time, sizes::boss_cells);
  while (d.wupin.wp_sz.size() < sizes::item_kinds)
    d.wupin.wp_sz.push_back(wupin{.count = d.wupin.wp_sz.size() == 1 ? "20" : "0"});
  pad(d.chengjiu.chengjiu_sz, sizes::achievement_rows);
  pad(d.yu_sz, sizes::fish_kinds, ssz{.sz = "0"});
  pad(d.shenmiao, sizes::temples, ssz{.sz = "0"});
  pad(d.wenyao, sizes::wenyao_cards, ssz{.sz = "0"});
}

void zhuye::reload_cundang2() {
  loaded r = JsonSaveLoadModule::LoadData(JsonSaveLoadModule::backup_save_name);
  if (r.what != loaded::status::ok) return;
  globe::cundang_data = std::move(*r.record);
  globe::time_js = 10;
  time_dis();
  repair_lists();
  JsonSaveLoadModule::SaveData();
}
