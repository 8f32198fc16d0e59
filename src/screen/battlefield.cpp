// The player's side of the battlefield, the duels and the rankings: every one
// is a request to the server, checked against the level gates first. The
// replies come back through the dispatch and are drawn and acted on by the
// main loop; nothing here waits for them.
#include <string>

#include "online/globe_online.h"
#include "online/link.h"
#include "platform/log.h"
#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/player_stats.h"
#include "state/stat_block.h"

namespace {

// Refused while the player is below the level and has never reincarnated.
bool below_level(int level) {
  const dang& d = globe::cundang_data;
  return globe::zint(d.juse.level) < level && d.lunhui_cs == "0";
}

// A search text travels as a field of a message, which these characters would
// cut or end early.
bool carries_separator(const std::string& text) { return text.find_first_of("|;[") != std::string::npos; }
constexpr const char* separator_refusal = "搜索内容不能含有 | ; [ 这些符号.";

}  // namespace

void zhuye::gushen_dis() {
  if (below_level(100)) return text_dis_f("100级才能进入古神战场!");
  globe::SendMessage("gushen|" + std::to_string(gushen_int));
  arry_text[slot::text::gushen_title]->value = "Boss战场 " + std::to_string(gushen_int + 1);
  CanvasGroup_dis(arry_but2[slot::but2::gushen_panel], 1);
}

void zhuye::pk_click(int sz) {
  globe::SendMessage("pk_click|" + std::to_string(gushen_int) + "|" + std::to_string(sz));
}

void zhuye::gushen_pk() { globe::SendMessage("gushen_pk|"); }

void zhuye::gushen_pk2() { globe::SendMessage("gushen_pk2|"); }

void zhuye::pk_faosng() {
  if (below_level(80)) return text_dis_f("Boss战场需要80级!");
  shuxing_obj snapshot;
  globe::chushihua_player(snapshot);
  const std::string json = to_compact_json(snapshot);
  platform::log::info("battlefield snapshot: " + json);
  globe::SendMessage("pk|" + globe::tapId + "|" + json);
}

void zhuye::paihang_open() {
  if (below_level(60)) return text_dis_f("60级才能查看排行!");
  if (chongshang == 0) return text_dis_f("重上一下!");
  CanvasGroup_dis(arry_but2[slot::but2::rankings_panel], 1);
  globe::paihang_style = 0;
  globe::SendMessage("paihang|" + globe::cundang_data.shijian);
}

void zhuye::paihang_search() {
  const std::string search = arry_Input[slot::input::ranking_search]->value;
  if (carries_separator(search)) return text_dis_f(separator_refusal);
  globe::paihang_style = 1;
  CanvasGroup_dis(arry_but2[slot::but2::rankings_panel], 1);
  globe::SendMessage("paihang2|" + search);
}

void zhuye::paihang_fenghao() {
  const std::string row = "|" + std::to_string(fenghao_int);
  if (globe::paihang_style == 0) return globe::SendMessage("fenghao|" + qu_int + row);
  const std::string search = arry_Input[slot::input::ranking_search]->value;
  if (carries_separator(search)) return text_dis_f(separator_refusal);
  globe::SendMessage("fenghao2|" + search + row);
}
