// The game store's SDK as this machine offers it: a local stand-in for the
// login service, the identity and minor-protection kit, the review page and
// the store analytics. The login remembers a local open id in the data folder;
// the kit answers with the result code of the settings. Every answer is handed
// to the main thread through the poster the game sets, so an answer never
// arrives inside the call that asked for it. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct store_settings {
  std::string client_id = "xlqmvtrbnkfhzdwcpa";                   // 18 letters; the login, the kit and the analytics
  std::string channel = "official";                               // the store channel the analytics report
  std::string review_app_id = "218736";                           // the game's review page in the store
  std::string review_page = "https://store.xianlu.example/app/";  // + app id + "/review"
  int identity_result = 500;  // what the kit reports after its start (500: may play)
  int age_limit = 18;         // the kit's age limit of the current user
  // Test switches: the interactive login fails with a store error; the profile cannot be had.
  bool fail_login = false;
  bool fail_profile = false;
};

namespace store {

// Runs a job on the main thread later (the engine's post).
using poster = std::function<void(std::function<void()>)>;

// Called by the game before anything asks the store; the remembered login lives in data_folder.
void configure(const store_settings& settings, poster post, const std::filesystem::path& data_folder);
// Forgets the game: later answers are dropped and every service is uninitialised again.
void reset();
const store_settings& settings();

// What the store reports with a failure.
struct store_error {
  int code = 0;
  std::string message;
};

// The outcome of an asynchronous call: a value, or a failure that may carry a store error.
template <class T>
struct answer {
  std::optional<T> value;
  std::optional<store_error> error;
  bool ok() const { return value.has_value(); }
};

namespace login {

struct profile {
  std::string open_id;
};

void initialise(const std::string& client_id);
// The access token of the remembered login; fails when nobody is logged in.
void current_access_token(std::function<void(const answer<std::string>&)> done);
// The store's own login: makes a new open id and remembers it (fails by the test switch).
void log_in(std::function<void(const answer<std::string>&)> done);
// The profile of the logged-in player, from the store's cache and fetched afresh.
void get_profile(std::function<void(const answer<profile>&)> done);
void fetch_profile(std::function<void(const answer<profile>&)> done);

// Name of the file in the data folder that remembers the login.
inline constexpr const char* remembered_file = "store_login.json";

}  // namespace login

namespace kit {

void initialise(const std::string& client_id, bool daily_time_limit, bool payment_limit, bool switch_account_button,
                std::function<void(int code)> on_result, std::function<void(const std::string&)> on_exception);
// Runs the check for the local user and reports its result code.
void start_up(bool use_store_login, const std::string& local_user_id);
void enter_game();
int age_limit();

}  // namespace kit

namespace review {

// Opens the store's review page of the app; done tells whether it opened.
void open(const std::string& app_id, std::function<void(bool)> done);

}  // namespace review

namespace analytics {

void initialise(const std::string& client_id, const std::string& channel, const std::string& game_version,
                bool china_region);
void set_user(const std::string& user_id);
void set_name(const std::string& name);
void set_level(int level);
void set_server(const std::string& server);

}  // namespace analytics

}  // namespace store
}  // namespace platform
