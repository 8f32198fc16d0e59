// The dispatch of server messages. Each message is parsed and checked whole
// first (online/protocol), so a malformed one changes nothing; then its writes
// to shared fields happen under one holding of the hand-over lock, and the
// sends it makes follow after the lock is released. Replies that need the save
// record (the item counts, the basic data) are composed on the main thread.
#include "online/dispatch.h"

#include <mutex>
#include <string>
#include <utility>

#include "content/items.h"
#include "online/globe_online.h"
#include "online/link.h"
#include "online/protocol.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace globe {

namespace {

namespace reply = online::protocol::reply;

template <class... F>
struct overloaded : F... {
  using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

// Writes of one message, under one holding of the lock.
template <class F>
void guarded(F&& write) {
  std::lock_guard lock(handover_mutex);
  write();
}

void post_reply(int code, auto&& fill) {
  guarded([&] {
    fill(mailbox);
    mailbox.pk_start = code;
  });
}

void cloud_chunk_acknowledged(int chunk) {
  std::string next;
  {
    std::lock_guard lock(handover_mutex);
    if (yuncun_list.empty()) return;
    yuncun_list.erase(yuncun_list.begin());
    if (yuncun_list.empty()) {
      next = "yun_ok|" + yuncun_str;
      queue_toast_locked("云存进度:完成");
    } else {
      next = "yun|" + std::to_string(static_cast<long long>(chunk) + 1) + "|" + yuncun_list.front();
      queue_toast_locked("云存进度:" + std::to_string(yuncun_list.size()));
    }
  }
  SendMessage(next);
}

void cloud_piece(const std::string& piece) {
  {
    std::lock_guard lock(handover_mutex);
    // A piece nobody asked for is not collected: only a load the player started
    // may replace the save.
    if (cundang_int == -1)
      return platform::log::info_limited("cloud piece ignored",
                                         "a cloud piece arrived with no load under way; ignored");
    yundu_list += piece;
    cundang_int += 1;
    queue_toast_locked("正在云读:" + std::to_string(cundang_int));
  }
  SendMessage("yun_du_next|");
}

void cloud_load_finished() {
  std::string text;
  {
    std::lock_guard lock(handover_mutex);
    if (cundang_int == -1)
      return platform::log::info_limited("cloud load end ignored",
                                         "a cloud load end arrived with no load under way; ignored");
    text = yundu_list;
  }
  std::optional<dang> record;
  if (const auto plain = JsonSaveLoadModule::Decrypt(text)) {
    try {
      record = platform::json::parse<dang>(*plain);
    } catch (const platform::json::load_error& e) {
      platform::log::warning(std::string("the cloud save is no save record: ") + platform::log::shortened(e.what()));
    }
  } else {
    platform::log::warning("the cloud save does not decipher");
  }
  if (!record) {
    guarded([] {
      cundang_int = -1;
      queue_toast_locked("云读档失败,存档无法读取!");
    });
    return;
  }
  const std::string played = std::to_string(record->time.time);
  guarded([&] {
    jiasu = jiasu_ok;
    yundu_record = std::move(*record);
    cundang_int = -1;
  });
  SendMessage("login2|" + tapId + "|" + played);
  queue_toast("云读档完成!");
}

void apply(const online::protocol::server_message& message) {
  std::visit(
      overloaded{
          [](const reply::banben&) { guarded([] { jiasu = jiasu_banben; }); },
          [](const reply::login& m) {
            guarded([&] {
              login_id = m.login_id;
              mima = m.mima;
            });
            run_on_main(Send_wupin_count);
          },
          [](const reply::jichu&) {
            SendMessage("lixian2|");
            run_on_main(send_jichu);
          },
          [](const reply::yun& m) { cloud_chunk_acknowledged(m.chunk); },
          [](const reply::yun_cun_ok&) { queue_toast("存档成功!"); },
          [](const reply::yun_err&) {
            guarded([] {
              queue_toast_locked("没有找到你的存档!");
              cundang_int = -1;
            });
          },
          [](const reply::yun_du& m) { cloud_piece(m.piece); },
          [](const reply::yun_du_ok&) { cloud_load_finished(); },
          [](const reply::err&) { guarded([] { jiasu = jiasu_err; }); },
          [](const reply::paihang& m) { guarded([&] { paihang_sz = m.entries; }); },
          [](const reply::fenghao&) { guarded([] { jiasu = jiasu_fenghao; }); },
          [](const reply::wupai& m) { guarded([&] { wopai = "我的战力:" + m.power + "  我的排名:" + m.rank; }); },
          [](const reply::gushen& m) { guarded([&] { pk_sz = m.entries; }); },
          [](const reply::pk_click& m) {
            if (!m.name) return queue_toast("这不是你的组!");
            post_reply(pk_reply_pk_click, [&](reply_mailbox& box) { box.pk_name = *m.name; });
          },
          [](const reply::gushen_pk& m) {
            post_reply(pk_reply_gushen_pk, [&](reply_mailbox& box) { box.pk_shuxing = m.stats; });
          },
          [](const reply::gushen_pk2& m) {
            post_reply(pk_reply_gushen_pk2, [&](reply_mailbox& box) {
              box.pk_shuxing = m.stats;
              box.xiwei = m.seat;
            });
          },
          [](const reply::jieguo_pk&) {
            guarded([] {
              mailbox.pk_start = pk_reply_jieguo_pk;
              queue_toast_locked("胜利,获得3积分!");
            });
          },
          [](const reply::xinxi& m) { queue_toast(m.text); },
          [](const reply::xiwei&) { guarded([] { mailbox.pk_start = pk_reply_xiwei; }); },
          [](const reply::gushen_lq& m) {
            post_reply(pk_reply_gushen_lq, [&](reply_mailbox& box) { box.lingqu_int = std::to_string(m.n); });
          },
          [](const reply::lixian& m) {
            post_reply(pk_reply_lixian, [&](reply_mailbox& box) { box.lixian_time = std::to_string(m.server_time); });
          },
          [](const reply::wupin& m) {
            post_reply(pk_reply_wupin, [&](reply_mailbox& box) { box.wupinff = m.counts; });
          },
      },
      message);
}

}  // namespace

void message_fenxi(std::string_view str) {
  // Bytes that are no UTF-8 are decoded as a decoder would, with U+FFFD.
  const std::string text = platform::utf8::sanitized(str);
  auto parsed = online::protocol::parse(text, wupin_gouzao_sz.size());
  if (!parsed.message) {
    // A server may send nothing else, as fast as it likes: bounded lines.
    platform::log::info_limited("server message dropped",
                                "server message dropped (" + parsed.why + "): " + platform::log::shortened(text));
    return;
  }
  apply(*parsed.message);
}

void Send_wupin_count() {
  const dang& d = cundang_data;
  std::string message = "wupin|" + std::to_string(d.time.time);
  for (const auto& item : d.wupin.wp_sz) message += "|" + item.count;
  SendMessage(message);
}

void send_jichu() {
  const dang& d = cundang_data;
  SendMessage("jichu|" + d.juse.name + "|" + d.juse.level + "|" + d.gonghui.pz + "|" + d.shijian + "|" +
              std::to_string(gzhanli));
}

void yuncun_act() {
  std::string first;
  {
    std::lock_guard lock(handover_mutex);
    if (yuncun_list.empty()) return;
    first = yuncun_list.front();
  }
  SendMessage("yun|0|" + first);
}

void yundu_act() {
  std::string code;
  {
    std::lock_guard lock(handover_mutex);
    code = yuncun_str;
  }
  SendMessage("yun_du|" + code);
}

}  // namespace globe
