// Leveled log to standard error. Tests may capture the lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class level { info, warning, error };

void write(level lv, std::string_view message);
inline void info(std::string_view message) { write(level::info, message); }
inline void warning(std::string_view message) { write(level::warning, message); }
inline void error(std::string_view message) { write(level::error, message); }

// Replaces where lines go (nullptr restores standard error). Used by tests.
using sink = std::function<void(level, std::string_view)>;
void set_sink(sink s);

std::string_view name(level lv);

}  // namespace platform::log
