// The bottom menu and the page tabs: one feature page shown at a time over the
// battle view. Drawn here are the item bag with its item detail and the
// artifact rows; the other pages are drawn by their own features.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "content/artifacts.h"
#include "content/items.h"
#include "content/progression.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/progress.h"

namespace {

// The page images in page order: page k is arry_image[page_images[k]].
constexpr std::array<slot::image_slot, menu_page::count> page_images = {
    slot::image::page_equipment, slot::image::page_items,         slot::image::page_achievements,
    slot::image::page_guild,     slot::image::page_activities,    slot::image::page_artifacts,
    slot::image::page_pets,      slot::image::page_mine,          slot::image::page_divine_arts,
    slot::image::page_swords,    slot::image::page_reincarnation, slot::image::page_shop};

// The help panel each page opens over itself, if any.
constexpr std::optional<slot::but2_slot> none;
// clang-format off
constexpr std::array<std::optional<slot::but2_slot>, menu_page::count> page_help = {
    none,                         slot::but2::help_items,      slot::but2::help_achievements, slot::but2::help_guild,
    slot::but2::help_activities,  slot::but2::help_artifacts,  none,                          none,
    slot::but2::help_divine_arts, slot::but2::help_swords,     none,                          none};
// clang-format on

// A bag has at least this many slots, more when there are more item kinds.
constexpr std::size_t min_bag_slots = 16;

// A menu button: which page it opens and which bottom-menu button it marks.
struct page_button {
  slot::button control;
  int page;
  int mark;
};

// clang-format off
constexpr page_button page_buttons[] = {
  {slot::but::tab_pets,            menu_page::pets,          menu_mark::pets},
  {slot::but::tab_equipment,       menu_page::equipment,     menu_mark::equipment},
  {slot::but::tab_battle,          menu_page::none,          menu_mark::battle},
  {slot::but::tab_mine,            menu_page::mine,          menu_mark::mine},
  {slot::but2::tab_shop,           menu_page::shop,          menu_mark::shop},
  {slot::but::tab_items,           menu_page::items,         menu_mark::none},
  {slot::but::tab_achievements,    menu_page::achievements,  menu_mark::none},
  {slot::but::tab_activities,      menu_page::activities,    menu_mark::none},
  {slot::but::tab_artifacts,       menu_page::artifacts,     menu_mark::none},
  {slot::but::tab_divine_arts,     menu_page::divine_arts,   menu_mark::none},
  {slot::but2::tab_swords,         menu_page::swords,        menu_mark::none},
  {slot::but2::tab_reincarnation,  menu_page::reincarnation, menu_mark::none},
};
// clang-format on

}  // namespace

// Needs the item kinds built: the bag has a slot for every kind.
void zhuye::bind_menu() {
  caidan_down = {arry_but[slot::but::tab_pets], arry_but[slot::but::tab_equipment], arry_but[slot::but::tab_battle],
                 arry_but[slot::but::tab_mine], arry_but2[slot::but2::tab_shop]};
  image_caidan.clear();
  for (const slot::image_slot k : page_images) image_caidan.push_back(arry_image[k]);

  for (const page_button& p : page_buttons) {
    platform::button* b = button_of(p.control);
    b->add_listener([this, p] {
      anniu->play();
      caidan_dis(p.page);
      if (p.mark != menu_mark::none) candai_down(p.mark);
    });
  }
  // The guild tab opens the guild page only once there is a guild; before that,
  // the panel that founds one. It has no click sound of its own.
  arry_but[slot::but::tab_guild]->add_listener([this] {
    if (globe::cundang_data.gonghui.level != "0")
      caidan_dis(menu_page::guild);
    else
      CanvasGroup_dis(arry_but[slot::but::guild_create_panel], 1);
  });
  // The item detail and the page help panels close on a tap on themselves.
  for (platform::button* panel :
       {arry_but[slot::but::item_detail], arry_but2[slot::but2::help_guild], arry_but2[slot::but2::help_artifacts],
        arry_but2[slot::but2::help_divine_arts], arry_but2[slot::but2::help_items], arry_but2[slot::but2::help_swords],
        arry_but2[slot::but2::help_achievements], arry_but2[slot::but2::help_activities]})
    panel->add_listener([this, panel] {
      anniu->play();
      CanvasGroup_dis(panel, 0);
    });

  const std::size_t slots = std::max(min_bag_slots, globe::wupin_gouzao_sz.size());
  for (std::size_t i = 0; i < slots; ++i) {
    platform::node& clone = arry_but[slot::but::bag_slot]->owner().clone_under(*funqin_sz[slot::parent::bag_slots]);
    auto* slot = clone.get<platform::button>();
    slot->add_listener([this, i] {
      anniu->play();
      wupin_click(static_cast<int>(i));
    });
    list_button_wupin.push_back(slot);
  }
  for (std::size_t i = 0; i < globe::shenqi_name.size(); ++i)
    list_button_shenqi.push_back(arry_but[slot::but::artifact_row]
                                     ->owner()
                                     .clone_under(*funqin_sz[slot::parent::artifact_rows])
                                     .get<platform::button>());
}

void zhuye::caidan_dis(int sz) {
  for (std::size_t k = 0; k < image_caidan.size(); ++k)
    CanvasGroup_image_dis(image_caidan[k], static_cast<int>(k) == sz ? 1 : 0);
  if (sz < 0 || sz >= static_cast<int>(page_images.size())) return;
  switch (sz) {
    case menu_page::equipment:
      zhuangbei_dis();
      break;
    case menu_page::items:
      wupin_dis();
      break;
    case menu_page::achievements:
      chengjiu_dis();
      break;
    case menu_page::guild:
      gonghui_dis();
      // Opening the guild page is itself a task event, whether or not the task asks for it.
      globe::renwu_act(globe::renwu_event::guild_opened, -1);
      break;
    case menu_page::activities:
      huodong_dis();
      break;
    case menu_page::artifacts:
      shenqi_dis();
      break;
    case menu_page::pets:
      chongwu_dis();
      break;
    case menu_page::mine:
      fuben_dis();
      break;
    case menu_page::divine_arts:
      shentong_dis();
      break;
    case menu_page::swords:
      xianjian_dis();
      break;
    case menu_page::reincarnation:
      lunhui_dis();
      break;
    case menu_page::shop:
      shangdian_dis();
      break;
    default:
      break;
  }
  if (const auto help = page_help[static_cast<std::size_t>(sz)]) CanvasGroup_dis(arry_but2[*help], 1);
}

void zhuye::candai_down(int sz) {
  for (std::size_t k = 0; k < caidan_down.size(); ++k)
    caidan_down[k]->owner().get_in_children<platform::image>().at(0)->sprite =
        static_cast<int>(k) == sz ? "Button_Lgary01" : "Button_Lgary02";
}

void zhuye::wupin_dis() {
  const auto& counts = globe::cundang_data.wupin.wp_sz;
  list_int_wupin.clear();
  for (std::size_t k = 0; k < globe::wupin_gouzao_sz.size() && k < counts.size(); ++k)
    if (globe::zlong(counts[k].count) > 0) list_int_wupin.push_back(static_cast<int>(k));

  for (std::size_t a = 0; a < list_button_wupin.size(); ++a) {
    platform::node& slot = list_button_wupin[a]->owner();
    platform::image* icon = slot.get_in_children<platform::image>().at(2);
    platform::text* count = slot.get_in_children<platform::text>().at(0);
    if (a < list_int_wupin.size()) {
      const auto k = static_cast<std::size_t>(list_int_wupin[a]);
      icon->sprite = "wid" + std::to_string(k);
      count->value = "X" + counts[k].count;
      CanvasGroup_image_dis(icon, 1);
    } else {
      CanvasGroup_image_dis(icon, 0);
      count->value = "";
    }
  }
}

void zhuye::wupin_click(int sz) {
  if (sz < 0 || sz >= static_cast<int>(list_int_wupin.size())) return;
  const int k = list_int_wupin[static_cast<std::size_t>(sz)];
  const wupin_gouzao& item = globe::wupin_gouzao_sz.at(static_cast<std::size_t>(k));
  arry_text[slot::text::item_name]->value = item.name;
  arry_text[slot::text::item_description]->value = item.miaoshu;
  CanvasGroup_dis(arry_but[slot::but::item_detail], 1);
  // Only reincarnation fragments are forged into set pieces.
  CanvasGroup_dis(arry_but2[slot::but2::forge_set], k == globe::wupin_id::lunhui_suipian ? 1 : 0);
}

void zhuye::shenqi_dis() {
  const auto& levels = globe::cundang_data.juse.shenqi;
  for (std::size_t i = 0; i < list_button_shenqi.size() && i < levels.size(); ++i) {
    platform::node& row = list_button_shenqi[i]->owner();
    const auto texts = row.get_in_children<platform::text>();
    const std::string& sl = levels[i].sl;
    const std::int64_t L = globe::zint(sl);
    // The six artifacts raise attack, health, defence, speed, then attack and health again.
    const std::size_t j = i % 4;
    const std::int64_t bonus = std::int64_t{globe::zint(globe::xishu[j])} * static_cast<std::int64_t>(5 * i + 5) * L;
    texts.at(0)->value = std::string(globe::shenqi_name[i]);
    texts.at(1)->value = std::string(globe::xishu_name[j]) + ":+" + globe::longzstring(bonus);
    // Five percent more experience per three levels.
    texts.at(2)->value = "经验获取:+" + globe::longzstring(L / 3 * 5) + "%";
    texts.at(3)->value = "+" + sl;
    row.get_in_children<platform::image>().at(2)->sprite = "sq" + std::to_string(i);
  }
}
