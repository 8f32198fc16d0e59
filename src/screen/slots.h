// The slots of the scene's control arrays by name. The screen code, the scene
// rows and the tests reach arry_text, arry_but, ... through these names; the
// numbers are the scene's own and never change. One namespace per array
// (slot::text for arry_text, slot::but2 for arry_but2, slot::parent for
// funqin_sz, slot::figure for arry_Skelet), the names grouped by feature, each
// with its number and the row's label. A new control takes a free number, a
// name here, its row in its feature's app/rows/<feature>.cpp and its pin in tests/slots_test.cpp.
#pragma once

#include <array>
#include <cstddef>

namespace slot {
using index = std::size_t;
}  // namespace slot

// clang-format off

// The main screen: the head-up display, the battle view and its figures, the toasts, the first-start notice
// (startup.cpp, main_loop.cpp).
namespace slot::text {
inline constexpr index played_time            = 0;    // 游戏时间
inline constexpr index potion_count           = 8;    // 血瓶
inline constexpr index gold_count             = 9;    // 金币
inline constexpr index crystal_count          = 44;   // 水晶
inline constexpr index message_log            = 10;   // 系统信息
inline constexpr index task_detail            = 11;   // 任务详情
inline constexpr index main_task              = 12;   // 主线任务
inline constexpr index map_position           = 15;   // 当前坐标
inline constexpr index map_monster            = 16;   // 当前怪物
inline constexpr index own_ranking            = 58;   // 我的排名
inline constexpr index toast_template         = 7;    // 提示
inline constexpr index battle_number_template = 73;   // 战斗数字
}  // namespace slot::text
namespace slot::image {
inline constexpr index experience_bar = 0;    // 经验
inline constexpr index stats_panel    = 1;    // 属性
inline constexpr index projectiles    = 21;   // 飞剑
inline constexpr index player_health  = 23;   // 我方血量
inline constexpr index enemy_health   = 24;   // 敌方血量
inline constexpr index hit_effect     = 32;   // 打击
}  // namespace slot::image
namespace slot::but {
inline constexpr index first_start = 56;   // 新手提示
}  // namespace slot::but
namespace slot::parent {
inline constexpr index toast_layer    = 2;    // 提示
inline constexpr index battle_numbers = 15;   // 战斗数字
}  // namespace slot::parent
namespace slot::figure {
inline constexpr index player_figure = 0;    // 角色
inline constexpr index enemy_figure  = 1;    // 怪物
}  // namespace slot::figure

// The map, walking and the places reached from the battle view: boss, crystal mine, temple, ruins, mist forest,
// reincarnation battlefield (map_travel.cpp).
namespace slot::text {
inline constexpr index map_header              = 1;    // 当前地图
inline constexpr index map_name                = 2;    // 地名
inline constexpr index boss_info               = 24;   // Boss信息
inline constexpr index boss_place              = 25;   // Boss所在地
inline constexpr index mine_fight_floor        = 46;   // 晶矿层数
inline constexpr index ruins_floor             = 68;   // 遗迹层数
inline constexpr index mist_floor              = 72;   // 迷雾层数
inline constexpr index battlefield_fights_left = 77;   // 剩余战斗次数
}  // namespace slot::text
namespace slot::image {
inline constexpr index battlefield_floor_template = 26;   // 战场层
}  // namespace slot::image
namespace slot::but {
inline constexpr index go_up      = 2;    // 向上走
inline constexpr index go_down    = 3;    // 向下走
inline constexpr index go_left    = 4;    // 向左走
inline constexpr index go_right   = 5;    // 向右走
inline constexpr std::array<index, 4> go = {go_up, go_down, go_left, go_right};
inline constexpr index boss_panel = 41;   // Boss
inline constexpr index boss_fight = 42;   // 挑战Boss
inline constexpr index mine_panel = 73;   // 晶矿挑战
inline constexpr index mine_open  = 74;   // 晶矿
inline constexpr index mine_fight = 75;   // 挑战晶矿
}  // namespace slot::but
namespace slot::but2 {
inline constexpr index temple_row_template = 35;   // 神庙
inline constexpr index temple_panel        = 36;   // 神庙
inline constexpr index temple_open         = 37;   // 神庙
inline constexpr index temple_close        = 38;   // 关闭神庙
inline constexpr index ruins_open          = 52;   // 古神遗迹
inline constexpr index ruins_panel         = 53;   // 古神遗迹入口
inline constexpr index ruins_fight         = 54;   // 挑战遗迹
inline constexpr index mist_open           = 60;   // 迷雾森林
inline constexpr index mist_panel          = 61;   // 迷雾森林入口
inline constexpr index mist_fight          = 62;   // 挑战迷雾
inline constexpr index battlefield_open    = 67;   // 轮回战场
inline constexpr index battlefield_panel   = 68;   // 轮回战场
}  // namespace slot::but2
namespace slot::parent {
inline constexpr index temple_rows        = 13;   // 神庙列表
inline constexpr index battlefield_floors = 16;   // 战场层数
}  // namespace slot::parent

// The bottom menu, the page tabs, the pages with their help panels; the item bag and the artifacts (menu.cpp).
namespace slot::text {
inline constexpr index item_name        = 13;   // 物品名称
inline constexpr index item_description = 14;   // 物品说明
}  // namespace slot::text
namespace slot::image {
inline constexpr index page_equipment     = 2;    // 装备
inline constexpr index page_items         = 3;    // 物品
inline constexpr index page_achievements  = 4;    // 成就
inline constexpr index page_guild         = 7;    // 公会
inline constexpr index page_activities    = 8;    // 活动
inline constexpr index page_artifacts     = 9;    // 神器
inline constexpr index page_pets          = 10;   // 宠物
inline constexpr index page_mine          = 12;   // 水晶矿
inline constexpr index page_divine_arts   = 13;   // 神通
inline constexpr index page_swords        = 22;   // 仙剑
inline constexpr index page_reincarnation = 25;   // 轮回
inline constexpr index page_shop          = 35;   // 商店
}  // namespace slot::image
namespace slot::but {
inline constexpr index tab_battle       = 7;    // 战斗
inline constexpr index tab_equipment    = 8;    // 角色
inline constexpr index tab_pets         = 58;   // 宠物
inline constexpr index tab_mine         = 72;   // 水晶矿
inline constexpr index tab_items        = 9;    // 物品
inline constexpr index tab_achievements = 28;   // 成就
inline constexpr index tab_guild        = 30;   // 公会
inline constexpr index tab_activities   = 43;   // 活动
inline constexpr index tab_artifacts    = 50;   // 神器
inline constexpr index tab_divine_arts  = 84;   // 神通
inline constexpr index bag_slot         = 18;   // 物品格
inline constexpr index item_detail      = 26;   // 物品详情
inline constexpr index artifact_row     = 51;   // 神器
}  // namespace slot::but
namespace slot::but2 {
inline constexpr index tab_shop          = 72;   // 商店
inline constexpr index tab_swords        = 40;   // 仙剑
inline constexpr index tab_reincarnation = 50;   // 轮回
inline constexpr index help_guild        = 75;   // 公会说明
inline constexpr index help_artifacts    = 76;   // 神器说明
inline constexpr index help_divine_arts  = 77;   // 神通说明
inline constexpr index help_items        = 78;   // 物品说明
inline constexpr index help_swords       = 79;   // 仙剑说明
inline constexpr index help_achievements = 80;   // 成就说明
inline constexpr index help_activities   = 87;   // 活动说明
inline constexpr index forge_set         = 63;   // 锻造套装
}  // namespace slot::but2
namespace slot::parent {
inline constexpr index bag_slots     = 1;    // 背包
inline constexpr index artifact_rows = 5;    // 神器列表
}  // namespace slot::parent

// Equipment: the bag, the worn slots, the detail panel, the sale, the strengthening, the reincarnation set
// (equipment.cpp).
namespace slot::text {
inline constexpr index equipment_title         = 5;    // 装备名称
inline constexpr index equipment_selected_card = 4;    // 所选装备
inline constexpr index equipment_worn_card     = 3;    // 已穿装备
inline constexpr index set_level               = 76;   // 套装等级
inline constexpr index set_health              = 74;   // 轮回之血
inline constexpr index set_power               = 75;   // 轮回之力
}  // namespace slot::text
namespace slot::but {
inline constexpr index equipment_entry       = 10;   // 装备
inline constexpr index worn_weapon           = 14;   // 武器栏
inline constexpr index worn_helm             = 15;   // 战盔栏
inline constexpr index worn_armour           = 16;   // 战甲栏
inline constexpr index worn_boots            = 17;   // 战靴栏
inline constexpr std::array<index, 4> worn = {worn_weapon, worn_helm, worn_armour, worn_boots};
inline constexpr index equipment_detail      = 12;   // 装备详情
inline constexpr index wear_or_remove        = 13;   // 穿戴/卸下
inline constexpr index strengthen            = 40;   // 强化
inline constexpr index lock_toggle           = 52;   // 锁定/解锁
inline constexpr index reroll                = 93;   // 洗练
inline constexpr index bulk_sale             = 19;   // 批量出售
inline constexpr index bulk_sale_panel       = 20;   // 批量出售面板
inline constexpr index sell_unlocked         = 21;   // 出售全部未锁装备
inline constexpr index strengthen_help       = 23;   // 强化说明
inline constexpr index strengthen_help_panel = 24;   // 强化说明面板
}  // namespace slot::but
namespace slot::but2 {
inline constexpr index reincarnation_set = 64;   // 轮回套装
inline constexpr index set_upgrade       = 65;   // 套装升级
}  // namespace slot::but2
namespace slot::parent {
inline constexpr index equipment_bag = 0;    // 装备背包
}  // namespace slot::parent

// Achievements and tasks (achievements.cpp).
namespace slot::text {
inline constexpr index elite_time_left = 67;   // 精英模式时间
}  // namespace slot::text
namespace slot::image {
inline constexpr index achievement_detail_header = 5;    // 成就目标
inline constexpr index achievement_detail_tiers  = 6;    // 成就奖励
}  // namespace slot::image
namespace slot::but {
inline constexpr index achievement_entry  = 27;   // 成就
inline constexpr index achievement_detail = 29;   // 成就详情
inline constexpr index task_claim         = 25;   // 领取任务奖励
}  // namespace slot::but
namespace slot::parent {
inline constexpr index achievement_rows = 3;    // 成就
}  // namespace slot::parent

// The guild (guild.cpp).
namespace slot::text {
inline constexpr index guild_name         = 17;   // 公会名称
inline constexpr index guild_level        = 18;   // 公会等级
inline constexpr index guild_leader       = 19;   // 会长
inline constexpr index guild_member_count = 20;   // 成员数
inline constexpr index guild_grade        = 21;   // 品级
inline constexpr index guild_experience   = 80;   // 公会经验
inline constexpr index guild_grade_cost   = 22;   // 升阶花费
}  // namespace slot::text
namespace slot::but {
inline constexpr index guild_member_entry    = 33;   // 成员
inline constexpr index guild_summon          = 34;   // 召唤成员
inline constexpr index guild_promote         = 35;   // 公会升阶
inline constexpr index guild_promote_panel   = 36;   // 公会升阶面板
inline constexpr index guild_promote_confirm = 37;   // 提升公会品阶
inline constexpr index guild_create_panel    = 31;   // 创建公会面板
inline constexpr index guild_create          = 32;   // 创建公会
}  // namespace slot::but
namespace slot::input {
inline constexpr index guild_name_input = 0;    // 公会名称
}  // namespace slot::input
namespace slot::parent {
inline constexpr index guild_members = 4;    // 公会成员
}  // namespace slot::parent

// The activities page: sign-in, ads, the offline rate, the online mark, the player's code (offline_signin.cpp,
// ads.cpp, settings.cpp).
namespace slot::text {
inline constexpr index sign_in_line     = 26;   // 签到
inline constexpr index ad_line          = 27;   // 广告
inline constexpr index offline_rate     = 23;   // 离线效率
inline constexpr index player_code_line = 31;   // 玩家编号
}  // namespace slot::text
namespace slot::image {
inline constexpr index online_mark = 15;   // 在线
}  // namespace slot::image
namespace slot::but {
inline constexpr index sign_in             = 44;   // 签到
inline constexpr index watch_ad            = 45;   // 看广告
inline constexpr index offline_rate        = 38;   // 离线效率
inline constexpr index offline_rate_notice = 39;   // 离线效率说明
}  // namespace slot::but

// The identity notice of the store login (store_login.cpp).
namespace slot::text {
inline constexpr index identity_message = 30;   // 实名认证
}  // namespace slot::text
namespace slot::but {
inline constexpr index identity_notice = 53;   // 实名认证提示
}  // namespace slot::but

// The attribute sheet of the player and of the enemy (attribute_sheet.cpp).
namespace slot::text {
inline constexpr index attributes_left  = 28;   // 属性左栏
inline constexpr index attributes_right = 29;   // 属性右栏
}  // namespace slot::text
namespace slot::but {
inline constexpr index player_stats     = 48;   // 角色属性
inline constexpr index enemy_stats      = 90;   // 敌方属性
inline constexpr index attributes_panel = 49;   // 属性面板
}  // namespace slot::but

// Settings: the player's name, gift codes, music, the backup save, the pictures (settings.cpp, code_box.cpp,
// save_load.cpp).
namespace slot::image {
inline constexpr index picture_one   = 28;   // 图片一
inline constexpr index picture_two   = 29;   // 图片二
inline constexpr index picture_three = 30;   // 图片三
inline constexpr std::array<index, 3> pictures = {picture_one, picture_two, picture_three};
}  // namespace slot::image
namespace slot::but {
inline constexpr index rename     = 46;   // 改名
inline constexpr index gift_code  = 54;   // 礼包码
inline constexpr index join_group = 47;   // 加入玩家群
inline constexpr index copy_code  = 57;   // 复制编号
inline constexpr index review     = 80;   // 去商店评价
inline constexpr index quit       = 55;   // 退出
}  // namespace slot::but
namespace slot::but2 {
inline constexpr index music_switch       = 39;   // 音乐开关
inline constexpr index restore_backup     = 49;   // 恢复备份存档
inline constexpr index pictures_panel     = 70;   // 图片面板
inline constexpr index show_picture_two   = 74;   // 切换图片一
inline constexpr index show_picture_three = 69;   // 切换图片二
}  // namespace slot::but2
namespace slot::input {
inline constexpr index name_input      = 1;    // 新名字
inline constexpr index gift_code_input = 2;    // 礼包码
}  // namespace slot::input

// Pets and the pet chest (pets.cpp, pet_chest.cpp).
namespace slot::text {
inline constexpr index pet_chest_level      = 32;   // 宝箱等级
inline constexpr index pet_chest_experience = 79;   // 宝箱经验
inline constexpr index pet_odds_0           = 33;   // 普通几率
inline constexpr index pet_odds_1           = 34;   // 稀有几率
inline constexpr index pet_odds_2           = 35;   // 史诗几率
inline constexpr index pet_odds_3           = 36;   // 传说几率
inline constexpr index pet_odds_4           = 37;   // 极品几率
inline constexpr index pet_odds_5           = 38;   // 仙品几率
inline constexpr index pet_odds_6           = 39;   // 完美几率
inline constexpr index pet_odds_7           = 40;   // 无暇几率
inline constexpr index pet_odds_8           = 41;   // 至宝几率
inline constexpr std::array<index, 9> pet_odds = {pet_odds_0, pet_odds_1, pet_odds_2, pet_odds_3, pet_odds_4, pet_odds_5, pet_odds_6, pet_odds_7, pet_odds_8};
inline constexpr index pet_odds_now         = 42;   // 当前等级
inline constexpr index pet_odds_next        = 43;   // 下一等级
}  // namespace slot::text
namespace slot::image {
inline constexpr index pet_chest_bar = 11;   // 宝箱经验条
}  // namespace slot::image
namespace slot::but {
inline constexpr index pet_entry         = 59;   // 宠物
inline constexpr index pet_totals        = 68;   // 宠物总属性
inline constexpr index pet_totals_detail = 69;   // 宠物属性详情
inline constexpr index pet_detail        = 71;   // 宠物详情
inline constexpr index pet_detail_card   = 70;   // 宠物
inline constexpr index pet_chest_open    = 60;   // 宠物蛋
inline constexpr index pet_choice        = 61;   // 待选宠物
inline constexpr index pet_owned_card    = 62;   // 已有宠物
inline constexpr index pet_pending_card  = 63;   // 新宠物
inline constexpr index pet_give_up       = 64;   // 放弃宠物
inline constexpr index pet_accept        = 65;   // 收下宠物
inline constexpr index pet_odds          = 67;   // 宠物蛋几率
inline constexpr index pet_odds_panel    = 66;   // 宠物蛋几率面板
}  // namespace slot::but
namespace slot::but2 {
inline constexpr index pet_chest_panel   = 0;    // 宠物蛋面板
inline constexpr index pet_chest_one     = 1;    // 单抽宠物蛋
inline constexpr index pet_chest_ten     = 2;    // 十连宠物蛋
inline constexpr index pet_level_refresh = 66;   // 刷新宠物等级
}  // namespace slot::but2
namespace slot::parent {
inline constexpr index pet_rows = 6;    // 宠物
}  // namespace slot::parent

// Shops: potions, the mystic shop, elite time, the resource goods (shops.cpp).
namespace slot::text {
inline constexpr index mystic_good_line          = 61;   // 兑换比例
inline constexpr index resource_good_name        = 81;   // 商品名称
inline constexpr index resource_good_description = 82;   // 商品说明
}  // namespace slot::text
namespace slot::image {
inline constexpr index resource_goods = 34;   // 资源商店
}  // namespace slot::image
namespace slot::but {
inline constexpr index potion_shop       = 77;   // 血瓶商店
inline constexpr index potion_shop_panel = 78;   // 血瓶商店面板
inline constexpr index potion_buy        = 79;   // 购买血瓶
}  // namespace slot::but
namespace slot::but2 {
inline constexpr index mystic_shop         = 32;   // 神秘商店
inline constexpr index mystic_shop_panel   = 30;   // 神秘商店面板
inline constexpr index mystic_good_entry   = 31;   // 商品
inline constexpr index mystic_good_detail  = 34;   // 商品详情
inline constexpr index mystic_buy          = 33;   // 购买
inline constexpr index elite_time_buy      = 51;   // 购买精英时间
inline constexpr index resource_good_panel = 88;   // 商品详情面板
inline constexpr index resource_good_buy   = 71;   // 购买商品
}  // namespace slot::but2
namespace slot::input {
inline constexpr index potion_count_input  = 3;    // 血瓶数量
inline constexpr index mystic_stones_input = 8;    // 玄石数量
inline constexpr index elite_seconds_input = 9;    // 精英时间(秒)
}  // namespace slot::input
namespace slot::parent {
inline constexpr index mystic_goods = 12;   // 商品
}  // namespace slot::parent

// Divine arts (divine_arts.cpp).
namespace slot::text {
inline constexpr index divine_art_detail = 47;   // 神通
}  // namespace slot::text
namespace slot::image {
inline constexpr index set_bonus = 14;   // 神通套装
}  // namespace slot::image
namespace slot::but {
inline constexpr index divine_art_entry      = 85;   // 神通
inline constexpr index draw_five             = 82;   // 五连抽
inline constexpr index draw_results          = 83;   // 抽取结果
inline constexpr index divine_art_panel      = 86;   // 神通详情
inline constexpr index divine_art_equip      = 87;   // 装配/卸下神通
inline constexpr index divine_art_break_down = 88;   // 分解神通
inline constexpr index divine_art_star_up    = 89;   // 神通升星
inline constexpr index merit_reroll          = 96;   // 功德洗练
}  // namespace slot::but
namespace slot::input {
inline constexpr index reroll_position = 5;    // 洗练位置
}  // namespace slot::input
namespace slot::parent {
inline constexpr index divine_art_rows = 8;    // 神通
}  // namespace slot::parent

// Cloud saves (cloud.cpp).
namespace slot::but {
inline constexpr index cloud_open  = 91;   // 云存档
inline constexpr index cloud_panel = 94;   // 云存档面板
inline constexpr index cloud_save  = 95;   // 云存档上传
inline constexpr index cloud_load  = 92;   // 云读档
}  // namespace slot::but
namespace slot::input {
inline constexpr index cloud_code_input = 4;    // 云存档码
}  // namespace slot::input

// The soul hall and the crystal mine (soul_hall_mine.cpp).
namespace slot::text {
inline constexpr index soul_stones       = 48;   // 魂石
inline constexpr index soul_bonus_detail = 49;   // 武魂加成详情
inline constexpr index soul_bonus_cost   = 50;   // 升级花费
inline constexpr index mine_floor        = 45;   // 晶矿层数
inline constexpr index mine_sweep_offer  = 51;   // 扫荡
}  // namespace slot::text
namespace slot::image {
inline constexpr index soul_bonuses = 16;   // 武魂加成
}  // namespace slot::image
namespace slot::but {
inline constexpr index soul_hall_open  = 97;   // 武魂殿
inline constexpr index soul_hall_panel = 98;   // 武魂殿面板
inline constexpr index soul_upgrade    = 100;  // 武魂升级
inline constexpr index mine_sweep      = 101;  // 晶矿扫荡
}  // namespace slot::but

// Rankings, duels and the gushen battlefield (battlefield.cpp, online.cpp, server_replies.cpp).
namespace slot::text {
inline constexpr index ranking_title = 52;   // 排行标题
inline constexpr index gushen_title  = 62;   // 战场标题
inline constexpr index gushen_footer = 60;   // 战场信息
inline constexpr index opponent_line = 59;   // 对手
inline constexpr index item_list     = 84;   // 物品列表
}  // namespace slot::text
namespace slot::but2 {
inline constexpr index rankings_open    = 3;    // 排行榜
inline constexpr index rankings_panel   = 4;    // 排行榜面板
inline constexpr index ranking_entry    = 5;    // 排名
inline constexpr index ranking_search   = 91;   // 搜索排行
inline constexpr index report           = 92;   // 举报
inline constexpr index upload_battle    = 18;   // 上传战斗数据
inline constexpr index gushen_open      = 20;   // 古神战场
inline constexpr index gushen_panel     = 19;   // 战场面板
inline constexpr index gushen_zone_prev = 22;   // 上一区
inline constexpr index gushen_zone_next = 23;   // 下一区
inline constexpr index gushen_fight     = 25;   // 挑战
inline constexpr index gushen_close     = 26;   // 关闭战场
inline constexpr index gushen_claim     = 29;   // 领取战场奖励
inline constexpr index duel_slot_entry  = 21;   // 对手
inline constexpr index opponent_panel   = 24;   // 对手面板
inline constexpr index seat_panel       = 27;   // 席位面板
inline constexpr index seat_fight       = 28;   // 席位挑战
inline constexpr index item_list_panel  = 90;   // 物品列表
}  // namespace slot::but2
namespace slot::input {
inline constexpr index ranking_search = 10;   // 搜索玩家
}  // namespace slot::input
namespace slot::parent {
inline constexpr index ranking_rows = 9;    // 排行
inline constexpr index duel_slots   = 11;   // 对手
}  // namespace slot::parent

// Fishing: the pond, the catch, the fish tank, the sale (fishing.cpp).
namespace slot::text {
inline constexpr index fishing_line_length = 53;   // 鱼线长度
inline constexpr index fishing_rod         = 56;   // 鱼竿
inline constexpr index fishing_energy      = 57;   // 精力
inline constexpr index fishing_catches     = 55;   // 钓获
inline constexpr index fish_bonus_detail   = 54;   // 鱼缸加成详情
}  // namespace slot::text
namespace slot::image {
inline constexpr index fishing_float     = 17;   // 鱼漂
inline constexpr index fishing_catch_bar = 18;   // 上钩几率
inline constexpr index fishing_deep_bar  = 19;   // 深水
inline constexpr index fish_bonuses      = 20;   // 鱼缸加成
}  // namespace slot::image
namespace slot::but2 {
inline constexpr index fish_pond_open      = 12;   // 鱼塘
inline constexpr index fish_pond_panel     = 13;   // 鱼塘面板
inline constexpr index fish_pond_close     = 14;   // 关闭鱼塘
inline constexpr index fishing_cast        = 6;    // 抛竿/收竿
inline constexpr index fishing_catch_panel = 11;   // 钓获
inline constexpr index fish_tank_open      = 10;   // 鱼缸
inline constexpr index fish_tank_panel     = 8;    // 鱼缸面板
inline constexpr index fish_tank_entry     = 9;    // 鱼缸
inline constexpr index fish_tank_upgrade   = 15;   // 鱼缸升级
inline constexpr index fish_sale_panel     = 17;   // 卖鱼面板
inline constexpr index fish_sell           = 16;   // 卖鱼
}  // namespace slot::but2
namespace slot::input {
inline constexpr index fishing_energy_input = 6;    // 消耗精力
inline constexpr index fish_sale_amount     = 7;    // 出售数量
}  // namespace slot::input
namespace slot::parent {
inline constexpr index fish_tank_rows = 10;   // 鱼缸
}  // namespace slot::parent

// Immortal swords (cloned_lists.cpp, reincarnation.cpp).
namespace slot::text {
inline constexpr index sword_name   = 63;   // 仙剑名
inline constexpr index sword_detail = 64;   // 仙剑属性
}  // namespace slot::text
namespace slot::but2 {
inline constexpr index sword_0       = 41;   // 仙剑
inline constexpr index sword_1       = 42;   // 仙剑
inline constexpr index sword_2       = 43;   // 仙剑
inline constexpr index sword_3       = 44;   // 仙剑
inline constexpr index sword_4       = 45;   // 仙剑
inline constexpr std::array<index, 5> swords = {sword_0, sword_1, sword_2, sword_3, sword_4};
inline constexpr index sword_panel   = 46;   // 仙剑详情
inline constexpr index sword_upgrade = 47;   // 仙剑升级
}  // namespace slot::but2

// Reincarnation and skills (reincarnation.cpp).
namespace slot::text {
inline constexpr index reincarnation_count = 66;   // 轮回次数
inline constexpr index skill_points        = 71;   // 技能点
inline constexpr index skill_name          = 69;   // 技能名
inline constexpr index skill_effect        = 70;   // 技能效果
}  // namespace slot::text
namespace slot::but2 {
inline constexpr index reincarnate = 59;   // 轮回
inline constexpr index skill_entry = 55;   // 技能
inline constexpr index skill_panel = 56;   // 技能详情
inline constexpr index skill_learn = 57;   // 学习技能
inline constexpr index skill_reset = 58;   // 重置技能
}  // namespace slot::but2
namespace slot::parent {
inline constexpr index skill_buttons = 14;   // 技能
}  // namespace slot::parent

// Wenyao (wenyao.cpp).
namespace slot::text {
inline constexpr index wenyao_coins = 78;   // 文耀币
}  // namespace slot::text
namespace slot::image {
inline constexpr index wenyao_level = 31;   // 连抽等级
}  // namespace slot::image
namespace slot::but2 {
inline constexpr index wenyao_open       = 81;   // 问妖
inline constexpr index wenyao_panel      = 83;   // 问妖面板
inline constexpr index wenyao_card_entry = 82;   // 问妖牌
inline constexpr index wenyao_ten        = 84;   // 问妖十连
inline constexpr index wenyao_results    = 85;   // 问妖结果
inline constexpr index wenyao_detail     = 86;   // 问妖详情
}  // namespace slot::but2
namespace slot::parent {
inline constexpr index wenyao_cards = 17;   // 问妖牌
}  // namespace slot::parent
// clang-format on
