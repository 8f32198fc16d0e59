// What the main loop does with what the receive thread leaves: the ranking and
// the battlefield list are drawn, the one reply code in the mailbox is acted
// on, and a cloud-loaded save is put in place. The hand-over lock is held only
// to copy and clear; drawing, saving and sending happen after it is released.
#include <algorithm>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "battle/battle_shared.h"
#include "content/items.h"
#include "online/globe_online.h"
#include "online/link.h"
#include "online/protocol.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "screen/child_controls.h"
#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"
#include "state/save_repair.h"

namespace {

using online::protocol::list_separator;
using online::protocol::split;

// A clock below this was never set from the server.
constexpr std::int64_t server_clock_floor = 1704366082;

}  // namespace

void zhuye::draw_ranking() {
  std::vector<std::string> rows;
  std::string own;
  {
    std::lock_guard lock(globe::handover_mutex);
    if (globe::paihang_sz.empty()) return;
    rows.swap(globe::paihang_sz);
    own = globe::wopai;
  }
  for (platform::button* row : globe::list_button_paihang) {
    text_of(row, 0)->value.clear();
    row->owner().set_spoken("");
  }
  arry_text[slot::text::ranking_title]->value = rows[0] + "区排行";
  qu_int = rows[0];
  for (std::size_t k = 1; k < rows.size() && k <= globe::list_button_paihang.size(); ++k) {
    const auto parts = split(rows[k], list_separator);  // name, level, power: checked on arrival
    text_of(globe::list_button_paihang[k - 1], 0)->value =
        std::string(parts[0]) + "  战力:" + std::string(parts[2]) + "  等级:" + std::string(parts[1]);
    // The first three ranks show as medals: a screen reader says the rank in words.
    globe::list_button_paihang[k - 1]->owner().set_spoken("第" + std::to_string(k) + "名 " + std::string(parts[0]));
  }
  arry_text[slot::text::own_ranking]->value = own;
}

void zhuye::draw_duel_list() {
  std::vector<std::string> entries;
  {
    std::lock_guard lock(globe::handover_mutex);
    if (globe::pk_sz.empty()) return;
    entries = globe::pk_sz;
  }
  // 18 entries, each of 1 to 16 two texts: checked on arrival.
  for (std::size_t i = 0; i < 8 && i < list_button_pk.size(); ++i) {
    const auto first = split(entries[2 * i + 1], list_separator);
    const auto second = split(entries[2 * i + 2], list_separator);
    platform::button* slot = list_button_pk[i];
    text_of(slot, 0)->value = first[0];
    text_of(slot, 3)->value = first[1];
    text_of(slot, 1)->value = second[0];
    text_of(slot, 4)->value = second[1];
  }
  arry_text[slot::text::gushen_footer]->value = entries[17];
}

bool zhuye::act_on_reply() {
  globe::reply_mailbox reply;
  {
    std::lock_guard lock(globe::handover_mutex);
    if (globe::mailbox.pk_start == globe::pk_reply_none) return true;
    reply = globe::mailbox;
    globe::mailbox.pk_start = globe::pk_reply_none;
  }
  dang& d = globe::cundang_data;
  switch (reply.pk_start) {
    case globe::pk_reply_pk_click:
      arry_text[slot::text::opponent_line]->value = "你的战场对手是:【" + reply.pk_name + "】";
      CanvasGroup_dis(arry_but2[slot::but2::opponent_panel], 1);
      break;
    case globe::pk_reply_gushen_pk:
      globe::pk_shuxing = reply.pk_shuxing;
      globe::bat_sty = "pk";
      globe::zt = "";
      CanvasGroup_dis(arry_but2[slot::but2::opponent_panel], 0);
      CanvasGroup_dis(arry_but2[slot::but2::gushen_panel], 0);
      break;
    case globe::pk_reply_jieguo_pk:
      CanvasGroup_dis(arry_but2[slot::but2::opponent_panel], 0);
      CanvasGroup_dis(arry_but2[slot::but2::gushen_panel], 0);
      break;
    case globe::pk_reply_gushen_pk2:
      globe::pk_shuxing = reply.pk_shuxing;
      globe::xiwei = reply.xiwei;
      globe::bat_sty = "pk2";
      globe::zt = "";
      CanvasGroup_dis(arry_but2[slot::but2::seat_panel], 0);
      CanvasGroup_dis(arry_but2[slot::but2::gushen_panel], 0);
      break;
    case globe::pk_reply_xiwei:
      CanvasGroup_dis(arry_but2[slot::but2::seat_panel], 1);
      break;
    case globe::pk_reply_gushen_lq: {
      const std::int64_t now = d.time.time_sh;
      if (d.lq_zhanchang == "0") {
        d.lq_zhanchang = globe::longzstring(now);
      } else if (now - globe::zlong(d.lq_zhanchang) <= 18000) {
        text_dis_f("有点问题!");
        return false;
      }
      // A bad count from the server never takes stones away.
      const std::int64_t n = globe::zint(reply.lingqu_int);
      globe::add_wupin(globe::wupin_id::xuanshi, std::max<std::int64_t>(0, 100 - 5 * n), 0);
      text_dis_f("奖励领取成功!");
      d.lq_zhanchang = globe::longzstring(now);
      JsonSaveLoadModule::SaveData();
      break;
    }
    case globe::pk_reply_lixian: {
      const std::int64_t server_time = globe::zlong(reply.lixian_time);
      d.wupin.day = std::to_string(platform::clock::day_of_month(server_time));
      if (d.time.time_sh < server_clock_floor) {
        d.time.time_sh = server_time;  // a clock never set: no offline gains
      } else {
        const std::int64_t off =
            std::clamp<std::int64_t>(server_time - d.time.time_sh, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
        d.time.time_sh = server_time;
        if (off >= 30) lixian(static_cast<int>(off));
      }
      if (d.shijian == "0" && d.time.time_sh >= server_clock_floor)
        d.shijian = globe::longzstring(d.time.time_sh - d.time.time);
      JsonSaveLoadModule::SaveData();
      break;
    }
    case globe::pk_reply_wupin: {
      CanvasGroup_dis(arry_but2[slot::but2::item_list_panel], 1);
      std::string shown;
      for (std::size_t k = 0; k < reply.wupinff.size() && k < globe::wupin_gouzao_sz.size(); ++k)
        shown += globe::wupin_gouzao_sz[k].name + ":" + reply.wupinff[k] + (k % 2 == 1 ? "\n" : "    ");
      arry_text[slot::text::item_list]->value = shown;
      break;
    }
    default:
      platform::log::warning("unknown reply code " + std::to_string(reply.pk_start));
  }
  return true;
}

void zhuye::take_cloud_record() {
  std::optional<dang> record;
  {
    std::lock_guard lock(globe::handover_mutex);
    if (!globe::yundu_record) return;
    record.swap(globe::yundu_record);
  }
  // A save stored by an older build may be shorter than today's tables.
  globe::repair_save(*record);
  globe::cundang_data = std::move(*record);
  CanvasGroup_dis(arry_but[slot::but::equipment_detail], 0);  // an open item detail pointed into the old bag
  platform::log::info("the cloud save is in place");
}
