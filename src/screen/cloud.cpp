// The player's side of the cloud save and load: the checks on the typed cloud
// code, the upload cut into chunks and the load request. The server's answers
// are handled by the dispatch on the receive thread; the hand-over lock is held
// here only to fill the shared transfer state, never while sending.
#include "screen/cloud.h"

#include <mutex>
#include <string>
#include <utility>

#include "online/dispatch.h"
#include "online/globe_online.h"
#include "platform/log.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace cloud {

std::vector<std::string> upload_chunks(std::string_view text) {
  std::vector<std::string> chunks;
  const std::size_t whole = text.size() / chunk_length;
  for (std::size_t k = 0; k < whole; ++k) chunks.emplace_back(text.substr(k * chunk_length, chunk_length));
  chunks.emplace_back(text.substr(whole * chunk_length));
  return chunks;
}

}  // namespace cloud

namespace {

constexpr std::size_t longest_code = 10;
constexpr std::size_t shortest_save_code = 5;

// The code travels inside "yun_ok|" and "yun_du|" messages, which these
// characters would cut or extend.
bool carries_separator(const std::string& code) { return code.find_first_of("|;[") != std::string::npos; }
constexpr const char* separator_refusal = "云存码不能含有 | ; [ 这些符号.";

}  // namespace

void zhuye::yuncun() {
  dang& d = globe::cundang_data;
  if (globe::zint(d.yundang_cs) <= 0) return text_dis_f("没有存档次次数哦!");
  const std::string code = arry_Input[slot::input::cloud_code_input]->value;
  if (code.empty()) return text_dis_f("云存码不能为空");
  const std::size_t units = globe::utf16_length(code);
  if (units > longest_code) return text_dis_f("云存码太长啦!");
  if (units < shortest_save_code) return text_dis_f("云存码太短啦!");
  if (carries_separator(code)) return text_dis_f(separator_refusal);

  // The stored copy keeps the allowance it had; the one-second save writes the spent one.
  const std::string upload = JsonSaveLoadModule::Encrypt(JsonSaveLoadModule::to_save_text(d));
  d.yundang_cs = "0";
  platform::log::info("cloud upload: " + upload);
  auto chunks = cloud::upload_chunks(upload);
  {
    std::lock_guard lock(globe::handover_mutex);
    globe::yuncun_list = std::move(chunks);
    globe::yuncun_str = code;
  }
  globe::yuncun_act();
  d.yundang_ma = code;
}

void zhuye::yundu() {
  int progress = 0;
  {
    std::lock_guard lock(globe::handover_mutex);
    progress = globe::cundang_int;
  }
  if (progress != -1) return text_dis_f("正在云读,等等;");
  const std::string code = arry_Input[slot::input::cloud_code_input]->value;
  if (code.empty()) return text_dis_f("云存码不能为空");
  if (globe::utf16_length(code) > longest_code) return text_dis_f("云存码太长啦!");
  if (carries_separator(code)) return text_dis_f(separator_refusal);

  {
    std::lock_guard lock(globe::handover_mutex);
    globe::cundang_int = 0;
    globe::yundu_list.clear();
    globe::yuncun_str = code;
  }
  globe::yundu_act();
}
