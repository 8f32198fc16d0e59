// What the log's own files share among themselves and no caller sees: the
// line a sink or the outputs get, and the terminal's queue.
#pragma once

#include <string>
#include <string_view>

#include "platform/log.h"

namespace platform::log::detail {

// A test's sink takes the line as logged; false when none is set.
bool to_sink(level lv, std::string_view message);
// A line to the sink, else to the terminal and the file, escaped.
void emit(level lv, std::string_view raw, bool is_notice);
// An escaped line to the terminal (as `shown` says) and the log file.
void to_outputs(level lv, std::string_view message, bool is_notice);
// An escaped line queued for the terminal, if `shown` shows it.
void to_terminal(level lv, std::string_view message, bool is_notice, terminal shown);

}  // namespace platform::log::detail
