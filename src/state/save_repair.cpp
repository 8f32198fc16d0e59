// New save and repair.
#include "state/save_repair.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "content/achievements.h"
#include "content/artifacts.h"
#include "content/equipment.h"
#include "content/fishing.h"
#include "content/guild.h"
#include "content/items.h"
#include "content/map.h"
#include "content/pets.h"
#include "content/progression.h"
#include "content/reincarnation.h"
#include "content/tasks.h"
#include "content/temples.h"
#include "content/wenyao.h"
#include "platform/log.h"
#include "state/number_text.h"

namespace globe {

time_data new_time_data() { return time_data{.time = 10, .time_sh = 0}; }

juese_data new_juese_data() {
  juese_data j;
  j.level = "1";
  j.ditu_in = "0";
  j.name = "编号9527";
  j.shenqi.assign(shenqi_name.size(), shenqi{});
  return j;
}

zhuangbei_data new_zhuangbei_data() { return zhuangbei_data{}; }

wupin_data new_wupin_data() {
  wupin_data w;
  for (std::size_t k = 0; k < wupin_gouzao_sz.size(); ++k) w.wp_sz.push_back(wupin{.count = k == 1 ? "20" : "0"});
  return w;
}

renwu_data new_renwu_data() { return renwu_data{.id = "0", .sz = "0"}; }

chengjiu_data new_chengjiu_data() {
  chengjiu_data c;
  c.chengjiu_sz.assign(chengjiu_need_sz.size(), chengjiu{});
  return c;
}

gonghui_data new_gonghui_data() {
  gonghui_data g;
  g.level = "0";
  g.jy = "0";
  g.pz = "1";
  return g;
}

dang new_save() {
  dang d;
  d.time = new_time_data();
  d.juse = new_juese_data();
  d.zhuangbei = new_zhuangbei_data();
  d.wupin = new_wupin_data();
  d.renwu = new_renwu_data();
  d.chengjiu = new_chengjiu_data();
  d.gonghui = new_gonghui_data();
  return d;
}

namespace {

template <class T>
void pad(std::vector<T>& list, std::size_t n, const T& entry) {
  while (list.size() < n) list.push_back(entry);
}

// Mends members that do not parse as the number they hold, walking a loaded
// record beside a fresh one of the same type.
class mender {
 public:
  int mended = 0;

  // in_list: v is (inside) an entry of a list, where an empty number is damage;
  // elsewhere an empty member whose new-save value is empty too is simply not
  // filled yet (the pending pet of a new save, say).
  template <class T>
  void mend(T& v, const T& fresh, const std::string& where, const char* name, bool in_list = false) {
    if constexpr (platform::json::record<T>) {
      std::apply([&](auto... f) { (mend(v.*(f.ptr), fresh.*(f.ptr), where + "." + f.name, f.name, in_list), ...); },
                 T::fields());
    } else if constexpr (platform::json::is_vector<T>::value) {
      // A fixed array or a list shorter than its fresh value gets the missing entries.
      while (v.size() < fresh.size()) v.push_back(fresh[v.size()]);
      for (std::size_t i = 0; i < v.size(); ++i)
        mend(v[i], i < fresh.size() ? fresh[i] : typename T::value_type{}, where + "[" + std::to_string(i) + "]", name,
             true);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!in_list && v.empty() && fresh.empty()) return;
      mend_text(v, fresh, where, name);
    }
  }

 private:
  void mend_text(std::string& v, const std::string& fresh, const std::string& where, const std::string& name) {
    static const std::set<std::string> free_text = {"name", "teshenma", "yundang_ma"};
    static const std::set<std::string> float_text = {"jy"};
    static const std::set<std::string> long_text = {"qiandao_time", "lq_zhanchang", "shijian", "time"};
    bool ok;
    if (free_text.contains(name)) {
      ok = !v.empty() || fresh.empty();
    } else if (float_text.contains(name)) {
      ok = try_parse_float(v).has_value();
    } else if (long_text.contains(name)) {
      ok = try_parse_long(v).has_value();
    } else {
      ok = try_parse_int(v).has_value();
    }
    if (ok) return;
    const std::string value = free_text.contains(name) || try_parse_long(fresh) ? fresh : "0";
    platform::log::warning("save repair: " + where + " was \"" + platform::log::shortened(v) + "\", now \"" + value +
                           "\"");
    v = value;
    ++mended;
  }
};

// Brings a number into [low, high] with a log line.
int bound(std::string& v, int low, int high, const std::string& where) {
  const int n = zint(v);
  if (n >= low && n <= high) return 0;
  const int kept = n < low ? low : high;
  platform::log::warning("save repair: " + where + " was " + platform::log::shortened(v) + ", now " +
                         std::to_string(kept));
  v = std::to_string(kept);
  return 1;
}

}  // namespace

int repair_save(dang& d) {
  if (ditu_gouzao_sz.empty() || wupin_gouzao_sz.empty())
    throw std::logic_error("the map and the item kinds are built before a save is repaired");

  // Lists padded to the tables; an entry appended at item kind 1 (potions) holds 20.
  pad(d.juse.boss_time, ditu_gouzao_sz.size() - static_cast<std::size_t>(guanka_sz), boss_time{});
  while (d.wupin.wp_sz.size() < wupin_gouzao_sz.size())
    d.wupin.wp_sz.push_back(wupin{.count = d.wupin.wp_sz.size() == 1 ? "20" : "0"});
  pad(d.chengjiu.chengjiu_sz, chengjiu_need_sz.size(), chengjiu{});
  pad(d.yu_sz, yu_name.size(), ssz{.sz = "0"});
  pad(d.shenmiao, shenmiao_xiaoguo.size(), ssz{.sz = "0"});
  pad(d.wenyao, static_cast<std::size_t>(wy_int_max), ssz{.sz = "0"});
  pad(d.jineng, jineng_name.size(), ssz{.sz = "0"});

  // Members that do not parse take their new-save value.
  dang fresh = new_save();
  fresh.jineng.assign(jineng_name.size(), ssz{.sz = "0"});
  mender m;
  m.mend(d, fresh, "save", "");
  int mended = m.mended;

  // A battle lasts at least a second: the offline gains divide by it.
  mended += bound(d.juse.zhandou_cs, 1, std::numeric_limits<int>::max(), "save.juse.zhandou_cs");

  // Indices into the tables brought into range.
  // The level reads its experience need at row level - 1; the last row is the top level's.
  mended += bound(d.juse.level, 1, static_cast<int>(jy_need.size()), "save.juse.level");
  mended += bound(d.juse.ditu_in, 0, static_cast<int>(ditu_gouzao_sz.size()) - 1, "save.juse.ditu_in");
  mended += bound(d.renwu.id, 0, static_cast<int>(renwu_gouzao_sz.size()) - 1, "save.renwu.id");
  for (std::size_t i = 0; i < d.zhuangbei.zb_sz.size(); ++i) {
    zhuangbei& z = d.zhuangbei.zb_sz[i];
    const std::string at = "save.zhuangbei.zb_sz[" + std::to_string(i) + "]";
    mended += bound(z.sty, 0, 3, at + ".sty");
    // Levels name the item through its tier of ten (forged set pieces are 210).
    mended += bound(z.level, 0, static_cast<int>(wuqi_name_sz.size()) * 10 - 1, at + ".level");
    mended += bound(z.pz, 0, static_cast<int>(wuqi_pz_name.size()) - 1, at + ".pz");
    for (std::size_t k = 0; k < z.texiao.size(); ++k)
      mended += bound(z.texiao[k].sz, 0, 3, at + ".texiao[" + std::to_string(k) + "].sz");
  }
  const auto bound_pet = [&](chongwu& c, const std::string& at) {
    // The pending pet of a new save is empty until a draw fills it.
    const auto bound_set = [&](std::string& v, int high, const std::string& where) {
      if (!v.empty()) mended += bound(v, 0, high, where);
    };
    bound_set(c.pz, static_cast<int>(chongwu_pz_name.size()) - 1, at + ".pz");
    bound_set(c.sty, static_cast<int>(chongwu_name.size()) - 1, at + ".sty");
    for (std::size_t k = 0; k < c.texiao.size(); ++k)
      bound_set(c.texiao[k].tx, 6, at + ".texiao[" + std::to_string(k) + "].tx");
  };
  for (std::size_t i = 0; i < d.chongwu_sz.size(); ++i)
    bound_pet(d.chongwu_sz[i], "save.chongwu_sz[" + std::to_string(i) + "]");
  bound_pet(d.ls_chongwu, "save.ls_chongwu");
  constexpr int tile_kinds = 6;  // the kinds of divine-art tiles, as the blank-tile counts are kept
  for (std::size_t i = 0; i < d.shentong_sz.size(); ++i) {
    shentong& s = d.shentong_sz[i];
    const std::string at = "save.shentong_sz[" + std::to_string(i) + "]";
    mended += bound(s.style, 0, tile_kinds - 1, at + ".style");
    mended += bound(s.level, 0, 29, at + ".level");
    for (std::size_t k = 0; k < s.texiao.size(); ++k)
      mended += bound(s.texiao[k].tx, 0, tile_kinds - 1, at + ".texiao[" + std::to_string(k) + "].tx");
  }
  mended += bound(d.gonghui.level, 0, static_cast<int>(jy_gonghui.size()) - 1, "save.gonghui.level");
  for (std::size_t i = 0; i < d.gonghui.chengyuan_sz.size(); ++i)
    mended += bound(d.gonghui.chengyuan_sz[i].pz, 0, static_cast<int>(chengyuan_gain.size()) - 1,
                    "save.gonghui.chengyuan_sz[" + std::to_string(i) + "].pz");
  // An achievement's first number is its tier, the column of its row of needs.
  for (std::size_t g = 0; g < d.chengjiu.chengjiu_sz.size(); ++g)
    mended += bound(d.chengjiu.chengjiu_sz[g].chengjiusz.at(0), 0, static_cast<int>(chengjiu_need_sz[0].size()) - 1,
                    "save.chengjiu.chengjiu_sz[" + std::to_string(g) + "].chengjiusz[0]");
  // Leaving soul-hall level L costs experience row 5 (L + 1), so the top level is the one whose cost is the last row.
  for (std::size_t k = 0; k < d.hun_level.size(); ++k)
    mended += bound(d.hun_level[k], 0, static_cast<int>(jy_need.size() - 1) / 5 - 1,
                    "save.hun_level[" + std::to_string(k) + "]");
  // Rod levels 0 .. the last threshold's collect experience; one more is the top rod.
  mended += bound(d.yugan_level, 0, static_cast<int>(yugan_jy.size()), "save.yugan_level");
  mended += bound(d.wenyao_level, 0, static_cast<int>(wenyao_jy.size()) - 1, "save.wenyao_level");
  mended += bound(d.dan_level, 0, 41, "save.dan_level");
  return mended;
}

}  // namespace globe
