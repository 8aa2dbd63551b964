// The browser calls the web platform makes (web_platform.js implements them). Texts are UTF-8;
// a returned char* is malloc'ed by the script and freed by the caller.
#pragma once

extern "C" {
char* diner_storage_get(const char* key);
int diner_storage_set(const char* key, const char* value);
void diner_storage_remove(const char* key);
/// The keys starting with `prefix`, each followed by '\n'.
char* diner_storage_keys(const char* prefix);
/// A file of the data folder as written (`name` relative to it), kept in the browser for later visits.
void diner_data_keep(const char* name, const char* bytes, int length);
/// A deleted file of the data folder, no longer kept.
void diner_data_forget(const char* name);
/// Local time: year, month (1-12), day, hour, minute, second.
void diner_local_time(int* out6);
void diner_console(int level, const char* text);
void diner_fetch(int id, const char* url);
void diner_ping(int id, const char* host);
int diner_online();
int diner_memory_mb();
void diner_open_url(const char* url);
void diner_vibrate(int milliseconds);
void diner_toast(const char* text);
/// Shows the placeholder ad over the page; `diner_web_ad_finished(token, ranToEnd)` follows.
void diner_show_ad(int token, int rewarded, double rewardedSeconds);
/// The page asked the browser to share a text (or logged it where there is no share sheet).
void diner_share(const char* subject, const char* text);
}
